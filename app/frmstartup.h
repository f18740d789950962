#pragma once

#include <QPointer>
#include <QWidget>

#include "divination/frmmain.h"
#include "ui/imagelist.h"

class Program;
class Runtime;

// The window the user never sees. Loading it runs the start-up sequence
// (turn away a second copy, seed the random generator, the update reminder,
// show the main window, hide itself, pick the promotional label), and it
// stays loaded and hidden for the whole run: closing it ends the program.
class frmStartup : public QWidget
{
    Q_OBJECT

public:
    explicit frmStartup(Program &program);

    void Form_Load();
    void Form_Unload();
    void CoBrand_Randomize();

    // Picture 1 is the program icon.
    const ImageList &IMGIcon() const { return m_imgIcon; }
    qint16 intCoBrandRandomNumber = 0;

    frmMain *mainWindow() const { return m_main; }

private:
    Program &m_program;
    ImageList m_imgIcon;
    QPointer<frmMain> m_main;
};

// Runs Gemscry inside an existing QApplication: loads the start-up window,
// lives on the event loop until the exit sequence ends it, and returns the
// exit status. Windows still loaded at the end are discarded without their
// closing handlers, as the exit sequence promises.
int runProgram(Runtime &runtime);
