#include "app/exitprogram.h"

#include <QWidget>

#include "ui/runtime.h"

void ExitProgram(Runtime &runtime)
{
    FormCollection &forms = runtime.forms();
    forms.beginClosingAll();
    const QList<QWidget *> windows = forms.loaded();
    for (QWidget *window : windows) {
        // A nested run started by an earlier window's handler may have
        // closed this one already.
        if (forms.isLoaded(window))
            window->close();
    }
    // A nested run has already ended the process; say it once.
    if (!runtime.processEnding())
        runtime.endProcess(0);
}
