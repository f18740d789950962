#include "app/runprogram.h"

#include <QApplication>

#include "app/frmstartup.h"
#include "ui/accessibility.h"
#include "ui/designfonts.h"
#include "ui/program.h"
#include "ui/terminationwatcher.h"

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
