#pragma once

#include <QMainWindow>

#include "ui/announcer.h"
#include "ui/imagelist.h"
#include "ui_frmMain.h"

class Program;
class Runtime;

// The main window, the one the user works with. Its look is entirely the
// layout file; this class holds the behaviour: a click on the crystal ball
// draws a reading, Refresh puts the ball back, the menus and link labels
// open the maker's pages, and closing the window starts the way out.
//
// How the program hangs together: every service from the outside world
// (message boxes, the browser, settings, clock, random values, the process
// end) comes through the Runtime of the Program passed in, so the same window
// runs for real and under the tests' recording fake. Each window's life in
// the program (loaded while it exists, its closing handler run once, at its
// first close) is a FormLifetime. Layers depend one way: app/ (start-up and
// the run) uses divination/ (this window, the catalogue), which uses
// outreach/ (the site, the exit screen, the About box), which uses ui/ (the
// floor: layouts, pictures, the Runtime seam, Program). Logic that needs no
// widget lives in the gemscry_logic library, which links Qt Core alone.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(Program &program, QWidget *parent = nullptr);

    // The 32 pictures: 1 to 31 the crystals in catalogue order, 32 the ball.
    const ImageList &IMG() const { return m_img; }

    void Form_Load();
    void Form_Unload();

    void picCrystal_Click();
    void cmdRefresh_Click();
    void Label14_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

    void mnuExit_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void mnuMakeMoney_Click();

    // Puts one promotional label in front and takes the other, which it
    // covers completely, out of reach of every input and of screen readers.
    void bringPromotionToFront(bool coBrand);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setCrystalName(const QString &name);
    void setHandPointers();
    void showBall();

    Ui::frmMain ui;
    Program &m_program;
    Runtime &m_runtime;
    ImageList m_img;
    Announcer *m_announcer;
    int m_nameCentreX = 0;
    bool m_handPointersSet = false;
};
