#include "divination/frmmain.h"

#include <QTextDocument>
#include <QTimer>

#include "divination/crystalcatalogue.h"
#include "outreach/frmabout.h"
#include "outreach/frmnagscreen2.h"
#include "outreach/modhelp.h"
#include "ui/pictures.h"
#include "ui/program.h"
#include "ui/runtime.h"
#include "ui/windowgeometry.h"

namespace {

// What QLabel::sizeHint() comes to for a label of one line of plain text
// with no frame, margin, indent or minimum size, measured once: Qt works out
// the minimum size along with the hint and measures the text three times,
// shaping it anew each time, which at start-up is most of the cost of the
// instruction lines. A label set up any other way gets Qt's own answer.
QSize oneLineTextSize(const QLabel *label)
{
    const bool plainText = label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    const bool bare = plainText && !label->wordWrap() && label->margin() == 0 && label->indent() <= 0
        && label->frameWidth() == 0 && label->contentsMargins().isNull() && label->minimumSize().isNull()
        && !label->buddy() && label->focusPolicy() == Qt::NoFocus
        && !(label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    if (!bare)
        return label->sizeHint();
    // Centring is left out as QLabel leaves it out: only the size counts.
    const int flags = int(label->alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    return label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, label->text()).size();
}

// An auto-sized label takes the size of its text on one line. The designed
// labels are centred on a vertical line, so the label grows and shrinks
// around centreX rather than its left edge.
void autoSizeCentred(QLabel *label, int centreX)
{
    const QSize hint = label->text().isEmpty() ? QSize(0, label->height()) : oneLineTextSize(label);
    label->setGeometry(centreX - hint.width() / 2, label->y(), hint.width(), hint.height());
}

int centreLine(const QWidget *widget)
{
    return widget->x() + widget->width() / 2;
}

} // namespace

frmMain::frmMain(Program &program, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
    , m_runtime(program.runtime())
{
    ui.setupUi(this);
    m_announcer = new Announcer(ui.centralwidget);
    prepareWindow(this, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                            | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(BuildFacts::Caption));
    setWindowIcon(Pictures::programIcon());

    for (int position = 0; position < CrystalCatalogue::Count; ++position)
        m_img.add(CrystalCatalogue::picturePath(CrystalCatalogue::entry(position).pictureKey));
    m_img.add(CrystalCatalogue::picturePath(CrystalCatalogue::CrystalBallKey));

    // The instruction lines are sized to their text in whatever font stands
    // in for the design's, keeping the centre line they were laid out on.
    for (QLabel *label : {ui.lblLabel_0, ui.lblLabel_1, ui.lblLabel_2})
        autoSizeCentred(label, centreLine(label));
    m_nameCentreX = centreLine(ui.lblCrystalName);

    connect(ui.picCrystal, &PictureBox::clicked, this, &frmMain::picCrystal_Click);
    connect(ui.cmdRefresh, &QPushButton::clicked, this, &frmMain::cmdRefresh_Click);
    connect(ui.Label14, &LinkLabel::clicked, this, &frmMain::Label14_Click);
    connect(ui.lblCobrand, &LinkLabel::clicked, this, &frmMain::lblCobrand_Click);
    connect(ui.lblFullBrand, &LinkLabel::clicked, this, &frmMain::lblFullBrand_Click);
    connect(ui.mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(ui.mnuOnline, &QAction::triggered, this, &frmMain::mnuOnline_Click);
    connect(ui.mnuVisit, &QAction::triggered, this, &frmMain::mnuVisit_Click);
    connect(ui.mnuUpdate, &QAction::triggered, this, &frmMain::mnuUpdate_Click);
    connect(ui.mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(ui.mnuDonate, &QAction::triggered, this, &frmMain::mnuDonate_Click);
    connect(ui.mnuMakeMoney, &QAction::triggered, this, &frmMain::mnuMakeMoney_Click);
    // "Make Money Online" is switched off by being hidden. A hidden entry
    // cannot be chosen, yet the accessibility bus lists it with a working
    // action; only a disabled one stays shut, so it is available exactly
    // while it is shown.
    ui.mnuMakeMoney->setEnabled(ui.mnuMakeMoney->isVisible());
    connect(ui.mnuMakeMoney, &QAction::visibleChanged, this,
            [this] { ui.mnuMakeMoney->setEnabled(ui.mnuMakeMoney->isVisible()); });

    // The ball has the lowest tab index of the window, so the window opens
    // with the focus on it. The focus chain alone does not say so: Refresh
    // is made first (it lies below the ball), and the tab order only makes
    // the two alternate, so a window left to Qt would open on Refresh.
    ui.picCrystal->setFocus(Qt::OtherFocusReason);

    new FormLifetime(m_program, this, [this] { Form_Unload(); });
    Form_Load();
    WindowGeometry::centreOnScreen(this);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Nobody can point at the window before it is on the screen, so the
    // pointers are decoded once it is on its way there, not before.
    if (!m_handPointersSet) {
        m_handPointersSet = true;
        QTimer::singleShot(0, this, &frmMain::setHandPointers);
    }
}

void frmMain::setHandPointers()
{
    const QCursor hand = Pictures::handCursor();
    ui.Label14->setCursor(hand);
    ui.lblFullBrand->setCursor(hand);
    ui.picCrystal->setCursor(hand);
    ui.lblCobrand->setCursor(Pictures::monochromeHandCursor());
}

void frmMain::Form_Load()
{
    // A window just made shows the ball, as Refresh leaves it.
    showBall();
}

void frmMain::setCrystalName(const QString &name)
{
    ui.lblCrystalName->setText(name);
    autoSizeCentred(ui.lblCrystalName, m_nameCentreX);
}

void frmMain::picCrystal_Click()
{
    // PictureBox only reports clicks while enabled, but a queued click must
    // not draw a second reading over the first either.
    if (!ui.picCrystal->isEnabled())
        return;
    m_runtime.reseedRandom();
    const CrystalEntry &crystal = CrystalCatalogue::entry(CrystalDraw::position(m_runtime.nextRandom()));
    setCrystalName(QString::fromLatin1(crystal.name));
    ui.lblCrystalDesc->setText(QString::fromLatin1(crystal.description));
    ui.picCrystal->setPicture(m_img.picture(crystal.picture()));
    ui.picCrystal->setAccessibleName(QString::fromLatin1(crystal.name));
    // Disabling the ball hands the focus on to Refresh, which a screen
    // reader speaks first; the reading is told after it, not cut off by it.
    ui.picCrystal->setEnabled(false);
    m_announcer->announce(QString::fromLatin1(crystal.name) + QStringLiteral(". ")
                          + QString::fromLatin1(crystal.description));
}

void frmMain::cmdRefresh_Click()
{
    showBall();
    // Refresh keeps the focus, so nothing else would tell a blind user
    // that the ball is there again.
    m_announcer->announce(QStringLiteral("The crystal ball is back."));
}

void frmMain::showBall()
{
    setCrystalName(QString());
    ui.lblCrystalDesc->setText(QStringLiteral(
        "Gemscry generates a crystal based reading for your day-to-day problems. This will "
        "guide you to find solutions for your problems and help you attain your goals."));
    ui.picCrystal->setPicture(m_img.picture(CrystalCatalogue::CrystalBallPicture));
    // What a screen reader calls the picture while the ball is shown.
    ui.picCrystal->setAccessibleName(QStringLiteral("Crystal ball"));
    ui.picCrystal->setEnabled(true);
}

void frmMain::Label14_Click() { modHelp::OpenHomePage(m_runtime); }
void frmMain::lblCobrand_Click() { modHelp::OpenCoBrandPage(m_runtime); }
void frmMain::lblFullBrand_Click() { modHelp::OpenFullBrandPage(m_runtime); }

void frmMain::mnuExit_Click() { close(); }
void frmMain::mnuOnline_Click() { modHelp::OpenHelpPage(m_runtime); }
void frmMain::mnuVisit_Click() { modHelp::OpenHomePage(m_runtime); }
void frmMain::mnuUpdate_Click() { modHelp::OpenDownloadPage(m_runtime); }
void frmMain::mnuDonate_Click() { modHelp::OpenDonatePage(m_runtime); }
void frmMain::mnuMakeMoney_Click() { modHelp::OpenFullBrandPage(m_runtime); }

void frmMain::mnuAbout_Click()
{
    // A fresh box each time, so every opening shows its designed state; it
    // deletes itself when it closes.
    auto *about = new frmAbout(m_program, this);
    about->exec();
}

void frmMain::Form_Unload()
{
    // When the program is already ending this window is only being
    // discarded; the exit screen is for a user who closed it.
    if (m_program.ending())
        return;
    // The exit screen shows itself, centred and on top, and from now on it
    // alone ends the program. The start-up window stays loaded and hidden
    // to keep the run going.
    new frmNagScreen2(m_program);
    if (QWidget *startup = m_program.find(QStringLiteral("frmStartup")))
        startup->hide();
}

void frmMain::bringPromotionToFront(bool coBrand)
{
    LinkLabel *front = coBrand ? ui.lblCobrand : ui.lblFullBrand;
    LinkLabel *back = coBrand ? ui.lblFullBrand : ui.lblCobrand;
    front->raise();
    front->show();
    back->hide();
}
