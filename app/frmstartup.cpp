#include "app/frmstartup.h"

#include <QApplication>

#include "app/updatereminder.h"
#include "outreach/cobrand.h"
#include "ui/accessibility.h"
#include "ui/designfonts.h"
#include "ui/pictures.h"
#include "ui/program.h"
#include "ui/runtime.h"
#include "ui/terminationwatcher.h"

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

int runProgram(Runtime &runtime)
{
    // Only the exit sequence ends the program; the main window closing while
    // the exit screen is not yet up must not quit behind its back.
    QApplication::setQuitOnLastWindowClosed(false);
    DesignFonts::install();
    Accessibility::install();
    Program program(runtime);

    // The desktop ending the session closes the program the ordinary way:
    // every loaded window's closing handler once, then the end.
    TerminationWatcher termination;
    QObject::connect(&termination, &TerminationWatcher::terminationRequested, [&program] {
        if (!program.ending())
            ExitProgram(program);
    });

    auto *startup = new frmStartup(program);
    startup->Form_Load();
    const int status = program.ending() ? 0 : QApplication::exec();

    // Windows still loaded are discarded without their closing handlers;
    // deleting one takes its child windows along.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (!program.loaded().isEmpty())
        delete program.loaded().constFirst();
    return status;
}
