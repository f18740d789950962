#include "outreach/frmabout.h"

#include <QKeyEvent>

#include "outreach/modhelp.h"
#include "ui/pictures.h"
#include "ui/program.h"
#include "ui/runtime.h"
#include "ui/windowgeometry.h"

frmAbout::frmAbout(Program &program, QWidget *parent)
    : QDialog(parent)
    , m_runtime(program.runtime())
{
    ui.setupUi(this);
    prepareWindow(this, Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(BuildFacts::Caption));
    setWindowIcon(Pictures::programIcon());
    ui.Label2->setText(QString::fromLatin1(BuildFacts::Caption));

    ui.picIcon->setPixmap(Pictures::programIconPixmap());
    ui.picIcon->setBackgroundRole(QPalette::Base);
    ui.picIcon->setAutoFillBackground(true);
    ui.picIcon->adjustSize();

    const QCursor hand = Pictures::handCursor();
    for (LinkLabel *link : {ui.lblHomePage, ui.lblCobrand}) {
        link->setCursor(hand);
        link->adjustSize();
    }
    ui.Label2->adjustSize();

    connect(ui.cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(ui.lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(ui.lblCobrand, &LinkLabel::clicked, this, &frmAbout::lblCobrand_Click);

    // The first focus goes to the lowest tab index, not the first control made.
    ui.cmdOK->setFocus();
    WindowGeometry::centreOnScreen(this);
    // However it closes (OK, the close box, the program ending) the box is
    // unloaded then, not only once its deferred deletion comes round.
    new FormLifetime(program, this);
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::lblHomePage_Click()
{
    modHelp::OpenHomePage(m_runtime);
}

void frmAbout::lblCobrand_Click()
{
    modHelp::OpenFullBrandPage(m_runtime);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Esc presses OK like Enter does, rather than QDialog's reject().
    if (event->matches(QKeySequence::Cancel)) {
        ui.cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
