#include "app/frmstartup.h"

#include <QCloseEvent>

#include "app/exitprogram.h"
#include "app/updatereminder.h"
#include "divination/frmmain.h"
#include "outreach/cobrand.h"
#include "ui/pictures.h"
#include "ui/runtime.h"
#include "ui/windowgeometry.h"

frmStartup::frmStartup(Runtime &runtime)
    : m_runtime(runtime)
{
    setObjectName(QStringLiteral("frmStartup"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_imgIcon.add(QString(), Pictures::programIconPath());
    m_runtime.forms().load(this);
}

frmStartup::~frmStartup()
{
    m_runtime.forms().unload(this);
}

void frmStartup::Form_Load()
{
    if (m_runtime.otherInstanceRunning()) {
        MessageRequest message;
        message.text = QStringLiteral("Application is already running");
        message.buttons = OkButton;
        message.icon = MessageIcon::Information;
        message.defaultButton = OkButton;
        m_runtime.messageBox(message);
        ExitProgram(m_runtime);
        return;
    }

    m_runtime.reseedRandom();

    // The main window waits for the reminder's question and any page it
    // opens; whatever the reminder makes of the store, start-up goes on.
    modHelp::RunUpdateReminder(m_runtime);
    if (m_runtime.processEnding())
        return; // the session ended while the question was open

    m_main = new frmMain(m_runtime);
    WindowGeometry::centreOnScreen(m_main);
    m_main->show();

    hide();
    CoBrand_Randomize();
}

void frmStartup::CoBrand_Randomize()
{
    if (!m_main)
        return;
    intCoBrandRandomNumber = CoBrand::number(m_runtime.nextRandom());
    CoBrand::apply(intCoBrandRandomNumber, m_main->ui.lblCobrand, m_main->ui.lblFullBrand);
}

void frmStartup::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_runtime.forms().unload(this))
        Form_Unload();
}

void frmStartup::Form_Unload()
{
    ExitProgram(m_runtime);
}
