#include "app/program.h"

#include <QApplication>

#include "app/exitprogram.h"
#include "app/frmstartup.h"
#include "ui/accessibility.h"
#include "ui/designfonts.h"
#include "ui/runtime.h"
#include "ui/terminationwatcher.h"

int runProgram(Runtime &runtime)
{
    // Only the exit sequence ends the program; the main window closing while
    // the exit screen is not yet up must not quit behind its back.
    QApplication::setQuitOnLastWindowClosed(false);
    DesignFonts::install();
    Accessibility::install();

    // The desktop ending the session closes the program the ordinary way:
    // every loaded window's closing handler once, then the end.
    TerminationWatcher termination;
    QObject::connect(&termination, &TerminationWatcher::terminationRequested, [&runtime] {
        if (!runtime.processEnding())
            ExitProgram(runtime);
    });

    auto *startup = new frmStartup(runtime);
    startup->Form_Load();
    const int status = runtime.processEnding() ? runtime.exitStatus() : QApplication::exec();

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QWidget *> leftovers = runtime.forms().loaded();
    qDeleteAll(leftovers);
    return status;
}
