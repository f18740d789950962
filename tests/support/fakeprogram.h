#pragma once

#include <QEvent>
#include <QWidget>

#include "fakeruntime.h"
#include "ui/program.h"

// The program as a test runs its windows: recorded services and the
// program state they are handed. Made afresh for every test.
struct FakeProgram
{
    FakeRuntime runtime;
    Program program{runtime};
};

// A further loaded window that counts how often its closing handler ran
// and, like the exit screen's, may end the program from it; it shows that
// every way out runs each handler once.
class CountingWindow : public QWidget
{
public:
    CountingWindow(Program &program, bool exitsOnClose = false)
    {
        new FormLifetime(program, this, [this, &program, exitsOnClose] {
            ++unloads;
            if (exitsOnClose)
                ExitProgram(program);
        });
    }
    int unloads = 0;
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A window's control by its designed name, the way the tests reach every
// control they touch.
template <typename T = QWidget>
T *control(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(found, "control", name);
    return found;
}
