#include <QApplication>

#include "app/platformchoice.h"
#include "app/program.h"
#include "ui/qtruntime.h"

int main(int argc, char *argv[])
{
    PlatformChoice::apply();
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("com.velmora.Gemscry"));
    QtRuntime runtime;
    return runProgram(runtime);
}
