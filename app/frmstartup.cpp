#include "app/frmstartup.h"

#include "app/updatereminder.h"
#include "divination/frmmain.h"
#include "outreach/cobrand.h"
#include "ui/pictures.h"
#include "ui/program.h"
#include "ui/runtime.h"
#include "ui/windowgeometry.h"

frmStartup::frmStartup(Program &program)
    : m_program(program)
{
    setObjectName(QStringLiteral("frmStartup"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_imgIcon.add(Pictures::programIconPath());
    new FormLifetime(m_program, this, [this] { Form_Unload(); });
}

void frmStartup::Form_Load()
{
    Runtime &runtime = m_program.runtime();
    if (runtime.otherInstanceRunning()) {
        runtime.messageBox({.text = QStringLiteral("Application is already running"),
                            .buttons = OkButton,
                            .icon = MessageIcon::Information,
                            .defaultButton = OkButton});
        ExitProgram(m_program);
        return;
    }

    runtime.reseedRandom();

    // The main window waits for the reminder's question and any page it
    // opens; whatever the reminder makes of the store, start-up goes on.
    UpdateReminder::RunUpdateReminder(runtime);
    if (m_program.ending())
        return; // the session ended while the question was open

    m_main = new frmMain(m_program);
    WindowGeometry::centreOnScreen(m_main);
    m_main->show();

    hide();
    CoBrand_Randomize();
}

void frmStartup::CoBrand_Randomize()
{
    if (!m_main)
        return;
    intCoBrandRandomNumber = CoBrand::number(m_program.runtime().nextRandom());
    m_main->bringPromotionToFront(CoBrand::coBrandInFront(intCoBrandRandomNumber));
}

void frmStartup::Form_Unload()
{
    ExitProgram(m_program);
}
