#include <QApplication>

#include "app/frmstartup.h"
#include "app/platformchoice.h"
#include "ui/buildfacts.h"
#include "ui/qtruntime.h"

int main(int argc, char *argv[])
{
    PlatformChoice::apply();
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QString::fromLatin1(BuildFacts::DesktopId));
    QtRuntime runtime;
    return runProgram(runtime);
}
