#pragma once

#include <QDialog>

#include "ui_frmAbout.h"

class Program;
class Runtime;

// The About box: the product, what it does, and two links to the maker's
// site. It shows its designed texts unchanged and remembers nothing, so
// every opening is a fresh instance that deletes itself when it closes.
// OK, Enter and Esc all close it through cmdOK; the close box closes it too.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(Program &program, QWidget *parent = nullptr);

    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCobrand_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui::frmAbout ui;
    Runtime &m_runtime;
};
