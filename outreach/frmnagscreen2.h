#pragma once

#include <QWidget>

#include "outreach/modtellafriend.h"
#include "ui_frmNagScreen2.h"

class Program;
class Runtime;

// The exit screen: the last window of a run, opened when the main window
// closes. It speaks for the maker's site (one of four support appeals, two
// links) and carries the refer-a-friend form. However it is left, by its
// Exit button or by closing the window, the program ends through
// ExitProgram. It is shown by its own load, centred and kept above other
// windows; it owns the run's ReferralRecord.
class frmNagScreen2 : public QWidget
{
    Q_OBJECT

public:
    explicit frmNagScreen2(Program &program, QWidget *parent = nullptr);

    void Form_Load();
    void Form_Unload();

    void Check1_Click();
    void lblGoToHome_Click();
    void cmdSubmit_Click();
    void cmdClose_Click();

    // The values as the last click of "Refer A Friend Now" read them, and
    // the address of the last successful submission.
    const ReferralRecord &referralRecord() const { return m_record; }
    QString referralAddress() const { return m_referralAddress; }

    static QString appeal(int index);

private:
    Ui::frmNagScreen2 ui;
    Program &m_program;
    Runtime &m_runtime;
    ReferralRecord m_record;
    QString m_referralAddress;
};
