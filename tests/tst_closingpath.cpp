/*
 * Drives the program's closing sequence through the real start-up and main windows on a
 * FakeRuntime. Each test gets a fresh runtime, Program and start-up window whose Form_Load opens
 * the main window. The test then closes the main window by menu or by close box, leaves the exit
 * screen by button or by close box, or closes the start-up window. It then reads the runtime's
 * recorded endings and boxes and the Program's loaded list. The exit screen is found among
 * top-level widgets, and cleanup flushes deferred deletes so QPointers to unloaded windows read
 * null.
 */
#include <QApplication>
#include <QTest>

#include "app/frmstartup.h"
#include "divination/frmmain.h"
#include "fakeprogram.h"
#include "outreach/frmnagscreen2.h"
#include "ui/designfonts.h"

namespace {

// Searches top-level widgets rather than going through a parent, so it still finds the exit screen
// once the main window is gone; an empty list means no exit screen exists.
QList<frmNagScreen2 *> exitScreens()
{
    QList<frmNagScreen2 *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *screen = qobject_cast<frmNagScreen2 *>(w))
            found << screen;
    }
    return found;
}

} // namespace

class TestClosingPath : public QObject
{
    Q_OBJECT

private:
    FakeRuntime m_runtime;
    std::unique_ptr<Program> m_program;
    QPointer<frmStartup> m_startup;
    QPointer<frmMain> m_main;

    // Both routes must lead to the same closing path: triggering the E&xit action, or closing the
    // window as its close box would.
    void closeMainWindow(bool byMenu)
    {
        if (byMenu)
            control<QAction>(m_main, "mnuExit")->trigger();
        else
            m_main->close();
    }

private Q_SLOTS:
    void initTestCase() { DesignFonts::install(); }

    void init()
    {
        // A fresh runtime per test, so endings and boxes recorded by one row never carry into the
        // next.
        m_runtime = FakeRuntime();
        m_program = std::make_unique<Program>(m_runtime);
        m_startup = new frmStartup(*m_program);
        // Form_Load creates the main window; waiting for it to be exposed means the close acts on
        // a window really shown.
        m_startup->Form_Load();
        m_main = m_startup->mainWindow();
        QVERIFY(m_main);
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanup()
    {
        // Deferred deletes run first so windows the program unloaded are gone and their QPointers
        // null; deleting a null QPointer then does nothing, and an exit screen still open is
        // deleted directly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(exitScreens());
        delete m_main;
        delete m_startup;
    }

    void closingTheMainWindowOpensTheExitScreen_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("E&xit") << true;
        QTest::newRow("close box") << false;
    }

    void closingTheMainWindowOpensTheExitScreen()
    {
        QFETCH(bool, byMenu);
        closeMainWindow(byMenu);

        const QList<frmNagScreen2 *> screens = exitScreens();
        QCOMPARE(screens.size(), 1);
        frmNagScreen2 *exitScreen = screens.constFirst();
        QVERIFY(exitScreen->isVisible());
        QVERIFY(!exitScreen->isModal());
        QCOMPARE(exitScreen->windowTitle(), QStringLiteral("Gemscry v1.10"));

        // The main window is unloaded and gone; start-up stays, hidden.
        QVERIFY(!m_main->isVisible());
        // Order matters here: start-up first, then the exit screen, and the main window no longer
        // in the list.
        QCOMPARE(m_program->loaded(), (QList<QWidget *>{m_startup, exitScreen}));
        QVERIFY(!m_startup->isVisible());
        // Closing the main window alone must not end the program: no ending recorded and ending()
        // still false.
        QVERIFY(m_runtime.endings.isEmpty());
        QVERIFY(!m_program->ending());
        // Unloading schedules the deletion, so the main window's QPointer reads null only after
        // deferred deletes run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_main.isNull());

        // The exit screen shows the program icon, the start-up window's picture 1.
        QCOMPARE(control<QLabel>(exitScreen, "picNagscreen2Icon")->pixmap().toImage(),
                 m_startup->IMGIcon().picture(1).toImage());
    }

    void leavingTheExitScreenEndsTheProgram_data()
    {
        QTest::addColumn<bool>("mainByMenu");
        QTest::addColumn<bool>("exitButton");
        QTest::newRow("E&xit, then Exit") << true << true;
        QTest::newRow("E&xit, then close box") << true << false;
        QTest::newRow("close box, then Exit") << false << true;
        QTest::newRow("close box, then close box") << false << false;
    }

    void leavingTheExitScreenEndsTheProgram()
    {
        QFETCH(bool, mainByMenu);
        QFETCH(bool, exitButton);
        // A further loaded window whose unload count shows that ending the program unloads it
        // exactly once, even when it is closed again later.
        auto *other = new CountingWindow(*m_program);
        closeMainWindow(mainByMenu);
        QCOMPARE(exitScreens().size(), 1);
        QPointer<frmNagScreen2> exitScreen = exitScreens().constFirst();
        // The click on cmdClose and the close both act on a shown, active exit screen.
        QVERIFY(QTest::qWaitForWindowActive(exitScreen));

        if (exitButton)
            QTest::mouseClick(control<QPushButton>(exitScreen, "cmdClose"), Qt::LeftButton);
        else
            exitScreen->close();

        // Either way out ends the program once, with code 0, and leaves nothing loaded and no
        // message box shown.
        QCOMPARE(m_runtime.endings, QList<int>{0});
        QVERIFY(m_program->loaded().isEmpty());
        QCOMPARE(other->unloads, 1);
        QVERIFY(m_runtime.boxes.isEmpty());
        // Nothing reopens on the way out.
        QCOMPARE(exitScreens().size(), 1);

        // Closing again afterwards runs nothing more.
        if (exitScreen)
            exitScreen->close();
        // Closing the other window after the end must neither unload it a second time nor record
        // another ending.
        other->close();
        QCOMPARE(other->unloads, 1);
        QCOMPARE(m_runtime.endings, QList<int>{0});

        // Once deferred deletes run, the exit screen, the start-up window and the main window are
        // all destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(exitScreen.isNull());
        QVERIFY(m_startup.isNull());
        QVERIFY(m_main.isNull());
        delete other;
    }

    void endingFromElsewhereShowsNoExitScreen()
    {
        // The program ending while the main window is open (the desktop's
        // session end, say) closes it without offering the exit screen.
        m_startup->close();
        // Closing the start-up window ends the program directly, so the exit screen never appears
        // and nothing stays loaded.
        QCOMPARE(m_runtime.endings, QList<int>{0});
        QVERIFY(exitScreens().isEmpty());
        QVERIFY(m_program->loaded().isEmpty());
    }
};

QTEST_MAIN(TestClosingPath)
#include "tst_closingpath.moc"
