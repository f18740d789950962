#include <QApplication>

#include "app/frmstartup.h"
#include "app/platformchoice.h"
#include "ui/buildfacts.h"
#include "ui/qtruntime.h"
#include "ui/x11desktop.h"

int main(int argc, char *argv[])
{
    PlatformChoice::apply();
    QApplication app(argc, argv);
    // Qt names the desktop entry to a Wayland compositor only; an X window
    // manager is told on each window.
    QApplication::setDesktopFileName(QString::fromLatin1(BuildFacts::DesktopId));
    X11Desktop::nameDesktopEntryOnEveryWindow(BuildFacts::DesktopId);
    QtRuntime runtime;
    return runProgram(runtime);
}
