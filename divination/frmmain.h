#pragma once

#include <QMainWindow>

#include "ui/imagelist.h"
#include "ui_frmMain.h"

class Runtime;

// The main window, the one the user works with. Its look is entirely the
// layout file; this class holds the behaviour: a click on the crystal ball
// draws a reading, Refresh puts the ball back, the menus and link labels
// open the maker's pages, and closing the window starts the way out.
//
// How the program hangs together: every service from the outside world
// (message boxes, the browser, settings, clock, random values, the process
// end) comes through the Runtime passed in, so the same window runs for real
// and under the tests' recording fake. A window is "loaded" while it is in
// runtime.forms(); it leaves that collection when it closes, and its closing
// handler runs only then, once.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(Runtime &runtime, QWidget *parent = nullptr);
    ~frmMain() override;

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

    Ui::frmMain ui;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showBall();
    void setCrystalName(const QString &name);

    Runtime &m_runtime;
    ImageList m_img;
    int m_nameCentreX = 0;
};
