#include "outreach/frmnagscreen2.h"

#include "outreach/modhelp.h"
#include "outreach/promptedfield.h"
#include "ui/legibility.h"
#include "ui/pictures.h"
#include "ui/program.h"
#include "ui/runtime.h"
#include "ui/windowgeometry.h"

frmNagScreen2::frmNagScreen2(Program &program, QWidget *parent)
    : QWidget(parent)
    , m_program(program)
    , m_runtime(program.runtime())
{
    ui.setupUi(this);
    prepareWindow(this, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    // Colours the layout names by their desktop role rather than by value.
    ui.Check1->setBackgroundRole(QPalette::Button);
    ui.Check1->setAutoFillBackground(true);
    ui.picNagscreen2Icon->setBackgroundRole(QPalette::Base);
    ui.picNagscreen2Icon->setAutoFillBackground(true);
    ui.Label2->setForegroundRole(QPalette::ButtonText);
    ui.lblNagScreen2Caption->setForegroundRole(QPalette::ButtonText);
    // Those desktop colours meet fixed ones; a dark theme must not make
    // them unreadable.
    Legibility::keepReadable(ui.Label2, QPalette::ButtonText, Qt::white, Qt::black);
    Legibility::keepReadable(ui.lblNagScreen2Caption, QPalette::ButtonText, Qt::white, Qt::black);
    Legibility::keepReadable(ui.Check1, QPalette::Button,
                             ui.Check1->palette().color(QPalette::WindowText), QColor(240, 240, 240));

    const QCursor hand = Pictures::handCursor();
    ui.Check1->setCursor(hand);
    ui.lblGoToHome->setCursor(hand);
    ui.lblGoToHome->adjustSize();
    // The stand-in bold face runs wider than the design's and would push the
    // link out of its panel; the semi-condensed cut of the same face at the
    // same size keeps it whole.
    const int room = ui.Frame6->width() - 2 * ui.lblGoToHome->x();
    if (ui.lblGoToHome->width() > room) {
        QFont narrow = ui.lblGoToHome->font();
        narrow.setStretch(QFont::SemiCondensed);
        ui.lblGoToHome->setFont(narrow);
        ui.lblGoToHome->adjustSize();
    }

    using namespace modTellAFriend;
    new PromptedField(m_runtime, ui.txtName, namePrompt());
    new PromptedField(m_runtime, ui.txtEmail, emailPrompt(), PromptedField::RefusesTypedSpace);
    new PromptedField(m_runtime, ui.txtFriendName, friendNamePrompt());
    new PromptedField(m_runtime, ui.txtFriendEmail, friendEmailPrompt(),
                      PromptedField::RefusesTypedSpace);
    new PromptedField(m_runtime, ui.txtMessage, messagePrompt());

    // The box's click event is its change of value, however it comes about:
    // mouse, Space, or a screen reader's toggle action.
    connect(ui.Check1, &QCheckBox::toggled, this, &frmNagScreen2::Check1_Click);
    connect(ui.lblGoToHome, &LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);
    connect(ui.cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
    connect(ui.cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);

    // However the screen is closed, the program ends.
    new FormLifetime(m_program, this, [this] { Form_Unload(); });
    Form_Load();
}

QString frmNagScreen2::appeal(int index)
{
    static const char *const appeals[] = {
        "Velmora Softwares, such as this can be created and maintained only with your support. "
        "The best way to support Velmora is to visit Velmora regularly and take part in the "
        "discussions and other activities on the board.",
        "Visit Velmora regularly. Support Velmora by taking part in the discussions and other "
        "activities. These softwares cannot be supported and maintained, without you regularly "
        "visiting Velmora",
        "Velmora is a FREE online discussion forum for all things velmora. To help Velmora "
        "develop and maintain this software visit Velmora regularly.",
        "Velmora needs your help. All you need to do is visit Velmora regularly and take part "
        "in the various discussions and activites to help us maintain and develop more Velmora "
        "Softwares.",
    };
    return QString::fromLatin1(appeals[index >= 0 && index < 3 ? index : 3]);
}

void frmNagScreen2::Form_Load()
{
    const QString caption = QString::fromLatin1(BuildFacts::Caption);
    setWindowTitle(caption);
    ui.lblNagScreen2Caption->setText(caption);
    ui.lblNagScreen2Caption->adjustSize();

    const QPixmap icon = Pictures::programIconPixmap();
    setWindowIcon(QIcon(icon));
    ui.picNagscreen2Icon->setPixmap(icon);

    m_runtime.reseedRandom();
    const float r = m_runtime.nextRandom();
    ui.Label2->setText(appeal(qBound(0, int(r * 4.0f), 3)));

    // Keeps the designed size and stays above other windows (the hint was
    // set with the window flags); the first focus goes to Exit.
    WindowGeometry::centreOnScreen(this);
    ui.cmdClose->setFocus();
    show();
}

void frmNagScreen2::Check1_Click()
{
    if (!ui.Check1->isChecked())
        return;
    // The box is a link, not a setting: it never stays ticked. Unticking
    // runs this handler once more, which then finds nothing to do.
    ui.Check1->setChecked(false);
    modHelp::OpenHomePage(m_runtime);
}

void frmNagScreen2::lblGoToHome_Click()
{
    modHelp::OpenSoftwaresPage(m_runtime);
}

void frmNagScreen2::cmdSubmit_Click()
{
    // The record is written on every click, before any test, and the
    // tests leave the form exactly as it is.
    const auto fieldText = [](const QWidget *field) {
        return modTellAFriend::trimSpaces(PromptedField::text(field));
    };
    m_record.Name = fieldText(ui.txtName);
    m_record.Email = fieldText(ui.txtEmail);
    m_record.Message = fieldText(ui.txtMessage);
    m_record.FriendName = fieldText(ui.txtFriendName);
    m_record.FriendEmail = fieldText(ui.txtFriendEmail);

    const QString problem = modTellAFriend::emailAddressesMessage(m_record.Email, m_record.FriendEmail);
    if (!problem.isEmpty()) {
        modTellAFriend::showFormMessage(m_runtime, problem, this);
        return;
    }
    modTellAFriend::SubmitReferral(m_runtime, m_record, &m_referralAddress, this);
}

void frmNagScreen2::cmdClose_Click()
{
    ExitProgram(m_program);
}

void frmNagScreen2::Form_Unload()
{
    ExitProgram(m_program);
}
