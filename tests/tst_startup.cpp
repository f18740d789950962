/*
 * Drives the start-up form through Form_Load against a FakeRuntime and checks what it leaves
 * behind: which windows are loaded and visible, how often the random generator was reseeded or
 * drawn from, and what boxes, page openings and endings were recorded. It also checks how the
 * co-brand rotation stacks the two brand labels on the main window. OrderRecordingRuntime wraps
 * the fake so the reminder's question and page opening can be timed against the main window's
 * creation. The ExitProgram cases build CountingWindow instances on the same Program and check
 * that each is unloaded once, whether the exit starts outside or inside a closing handler.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <cmath>

#include "app/datetext.h"
#include "app/frmstartup.h"
#include "app/settings.h"
#include "divination/frmmain.h"
#include "fakeprogram.h"
#include "ui/accessibility.h"

namespace {

// Notes whether the main window existed when the reminder asked and when it
// opened its page.
class OrderRecordingRuntime : public FakeRuntime
{
public:
    // Gets one entry per message box or page opening, in call order, saying whether a frmMain was
    // among the loaded windows at that moment.
    QStringList mainWindowAt;
    // Must be set before Form_Load runs, because mainWindowLoaded dereferences it without a null
    // check.
    Program *program = nullptr;

    // Any loaded frmMain counts, whichever form created it, since every loaded widget is tried
    // with qobject_cast.
    bool mainWindowLoaded()
    {
        for (QWidget *w : program->loaded()) {
            if (qobject_cast<frmMain *>(w))
                return true;
        }
        return false;
    }
    // Records before handing on to the base fake, so the entry reflects the state when the
    // question was asked, not after it was answered.
    MessageButton messageBox(const MessageRequest &request) override
    {
        mainWindowAt << (mainWindowLoaded() ? QStringLiteral("box: main") : QStringLiteral("box: none"));
        return FakeRuntime::messageBox(request);
    }
    void openAddress(const QString &address) override
    {
        mainWindowAt << (mainWindowLoaded() ? QStringLiteral("open: main") : QStringLiteral("open: none"));
        FakeRuntime::openAddress(address);
    }
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Accessibility::install(); }

    void startsWithMainWindowShownAndItselfHidden()
    {
        FakeRuntime runtime;
        Program program(runtime);
        runtime.randomValues = {std::nextafter(1.0f / 12.0f, 1.0f)}; // co-brand number 2
        auto *startup = new frmStartup(program);
        startup->Form_Load();

        frmMain *main = startup->mainWindow();
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QVERIFY(!startup->isVisible());
        // The start-up form stays loaded though hidden, and the loaded list holds exactly it and
        // the main window, in that order.
        QVERIFY(program.isLoaded(startup));
        QCOMPARE(program.loaded(), (QList<QWidget *>{startup, main}));
        QCOMPARE(runtime.reseeds, 1);
        QVERIFY(runtime.boxes.isEmpty());
        QVERIFY(runtime.endings.isEmpty());
        QVERIFY(!startup->IMGIcon().picture(1).isNull());
        QCOMPARE(startup->IMGIcon().count(), 1);

        // The rotation ran after the main window existed and drew from the
        // generator once, without reseeding it.
        QCOMPARE(int(startup->intCoBrandRandomNumber), 2);
        // The single queued value was consumed, so exactly one draw happened, and the one reseed
        // above came before it.
        QVERIFY(runtime.randomValues.isEmpty());
        // Qt keeps sibling widgets stacked in child-list order, later ones over earlier ones, so a
        // higher index for lblFullBrand means it is in front; for number 2 the full brand label is
        // raised.
        const QObjectList stack = control<LinkLabel>(main, "lblCobrand")->parent()->children();
        QVERIFY(stack.indexOf(control<LinkLabel>(main, "lblFullBrand")) > stack.indexOf(control<LinkLabel>(main, "lblCobrand")));

        delete main;
        delete startup;
    }

    // Each row sets the one random value drawn at start-up. Rows 1, 2 and 7 sit at zero, one float
    // step above 1/12 and one step below 1, probing the edges of their bands. In these rows, odd
    // numbers keep the co-brand label in front and even numbers put the full brand label there.
    void coBrandRotation_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("cobrandInFront");
        QTest::newRow("1") << 0.0f << 1 << true;
        QTest::newRow("2") << std::nextafter(1.0f / 12.0f, 1.0f) << 2 << false;
        QTest::newRow("3") << 0.3f << 3 << true;
        QTest::newRow("4") << 0.5f << 4 << false;
        QTest::newRow("5") << 0.7f << 5 << true;
        QTest::newRow("6") << 0.85f << 6 << false;
        QTest::newRow("7 leaves the stacking as built") << std::nextafter(1.0f, 0.0f) << 7 << true;
    }

    void coBrandRotation()
    {
        QFETCH(float, r);
        QFETCH(int, number);
        QFETCH(bool, cobrandInFront);
        FakeRuntime runtime;
        Program program(runtime);
        runtime.randomValues = {r};
        auto *startup = new frmStartup(program);
        startup->Form_Load();
        frmMain *main = startup->mainWindow();
        QCOMPARE(int(startup->intCoBrandRandomNumber), number);
        QLabel *front = cobrandInFront ? control<LinkLabel>(main, "lblCobrand") : control<LinkLabel>(main, "lblFullBrand");
        QLabel *back = cobrandInFront ? control<LinkLabel>(main, "lblFullBrand") : control<LinkLabel>(main, "lblCobrand");
        // childAt returns the visible child under the centre point, so the check fails if the
        // other label covers the front one.
        const QPoint centre = front->geometry().center();
        QCOMPARE(front->parentWidget()->childAt(centre), front);

        // Only the label in front can be reached, by a screen reader too.
        QVERIFY(front->isVisible());
        QVERIFY(back->isHidden());
        // The strip is the labels' common parent, and its accessible tree must list only the front
        // label; the hidden one is neither a child nor offers an action.
        QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(front->parentWidget());
        QCOMPARE(strip->childCount(), 1);
        QCOMPARE(strip->child(0)->object(), front);
        QVERIFY(strip->indexOfChild(QAccessible::queryAccessibleInterface(back)) < 0);
        QVERIFY(QAccessible::queryAccessibleInterface(back)->actionInterface()->actionNames().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(front)->actionInterface()->actionNames().size(), 1);

        // A reading and Refresh leave the promotional strip alone.
        main->picCrystal_Click();
        main->cmdRefresh_Click();
        QCOMPARE(front->parentWidget()->childAt(centre), front);
        delete main;
        delete startup;
    }

    void mainWindowWaitsForTheReminder()
    {
        OrderRecordingRuntime runtime;
        Program program(runtime);
        runtime.program = &program;
        // Install present and a Duration 20 days back, beyond the 14 days the reminder allows,
        // make the question due at start-up; the queued Yes then opens the download page.
        Settings::WriteSetting(runtime, QStringLiteral("Install"), QStringLiteral("1"));
        Settings::WriteSetting(runtime, QStringLiteral("Duration"),
                              DateText::toText(runtime.fixedToday.addDays(-20), runtime.fixedLocale));
        runtime.answers = {YesButton};
        auto *startup = new frmStartup(program);
        startup->Form_Load();

        // Both the question and the page opening happened while no frmMain was loaded, so the main
        // window is created only after the reminder finishes.
        QCOMPARE(runtime.mainWindowAt, (QStringList{"box: none", "open: none"}));
        QVERIFY(runtime.opened.value(0).endsWith(QStringLiteral("?page=download-web-page")));
        QVERIFY(startup->mainWindow() && startup->mainWindow()->isVisible());
        // The Yes answer rewrote Duration to today, restarting the interval.
        QCOMPARE(Settings::ReadSetting(runtime, QStringLiteral("Duration")),
                 DateText::toText(runtime.fixedToday, runtime.fixedLocale));
        delete startup->mainWindow();
        delete startup;
    }

    void firstStartAsksNothingAndRecordsTheDate()
    {
        FakeRuntime runtime;
        Program program(runtime);
        auto *startup = new frmStartup(program);
        startup->Form_Load();
        QVERIFY(runtime.boxes.isEmpty());
        QCOMPARE(Settings::ReadSetting(runtime, QStringLiteral("Install")), QStringLiteral("1"));
        QCOMPARE(Settings::ReadSetting(runtime, QStringLiteral("Duration")),
                 DateText::toText(runtime.fixedToday, runtime.fixedLocale));
        QVERIFY(startup->mainWindow() && startup->mainWindow()->isVisible());
        delete startup->mainWindow();
        delete startup;
    }

    void aStoreThatRefusesWritesDoesNotStopStartUp()
    {
        FakeRuntime runtime;
        Program program(runtime);
        // Every write to the store fails, yet start-up shows no error box and does not end the
        // program.
        runtime.refuseWrites = true;
        auto *startup = new frmStartup(program);
        startup->Form_Load();
        QVERIFY(runtime.boxes.isEmpty());
        QVERIFY(startup->mainWindow() && startup->mainWindow()->isVisible());
        QVERIFY(runtime.endings.isEmpty());
        delete startup->mainWindow();
        delete startup;
    }

    void secondCopyShowsMessageAndEnds()
    {
        FakeRuntime runtime;
        Program program(runtime);
        runtime.otherInstance = true;
        auto *startup = new frmStartup(program);
        // The QPointer clears itself when the form is deleted, which is how its release is
        // observed below.
        QPointer<frmStartup> guard(startup);
        startup->Form_Load();

        QCOMPARE(runtime.boxes.size(), 1);
        const MessageRequest &box = runtime.boxes.first();
        QCOMPARE(box.text, QStringLiteral("Application is already running"));
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.buttons, int(OkButton));
        QCOMPARE(Runtime::applicationTitle(), QStringLiteral("Gemscry"));
        // After OK: the exit sequence, and nothing else of start-up.
        QCOMPARE(runtime.events, (QStringList{"box: Application is already running", "end: 0"}));
        // No reseed and no loaded windows: the already-running path skips the rest of start-up.
        QCOMPARE(runtime.reseeds, 0);
        QVERIFY(program.loaded().isEmpty());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), w->metaObject()->className());
        // Delivers pending deferred deletions before checking that the start-up form no longer
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    // The second row starts the exit from inside a window's closing handler, so ExitProgram runs
    // while a close is already under way and must still unload each window only once.
    void exitProgramClosesEveryWindowOnce_data()
    {
        QTest::addColumn<bool>("outerExits");
        QTest::newRow("called from outside") << false;
        QTest::newRow("called from a closing handler") << true;
    }

    void exitProgramClosesEveryWindowOnce()
    {
        QFETCH(bool, outerExits);
        FakeRuntime runtime;
        Program program(runtime);
        auto *startup = new frmStartup(program);
        startup->Form_Load();
        QPointer<frmMain> main = startup->mainWindow();
        auto *first = new CountingWindow(program, true);
        auto *second = new CountingWindow(program, true);
        // hidden is built with false and never shown here, yet it still has to be unloaded once.
        auto *hidden = new CountingWindow(program, false);
        second->show();

        if (outerExits)
            second->close(); // its handler starts the exit sequence
        else
            ExitProgram(program);

        QCOMPARE(first->unloads, 1);
        QCOMPARE(second->unloads, 1);
        QCOMPARE(hidden->unloads, 1);
        QVERIFY(program.loaded().isEmpty());
        // The exit may report more than one ending, but each must carry status 0.
        QVERIFY(!runtime.endings.isEmpty());
        for (int status : runtime.endings)
            QCOMPARE(status, 0);
        QVERIFY(program.ending());

        // Closing again after the end changes nothing.
        second->close();
        QCOMPARE(second->unloads, 1);
        // The main window is gone once deferred deletions are delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main.isNull());
        delete first;
        delete second;
        delete hidden;
    }

    void exitProgramWithOneWindowEnds()
    {
        FakeRuntime runtime;
        Program program(runtime);
        auto *only = new CountingWindow(program, true);
        ExitProgram(program);
        QCOMPARE(only->unloads, 1);
        // value(0, -1) yields -1 when no ending was recorded, so an empty list fails rather than
        // passing.
        QCOMPARE(runtime.endings.value(0, -1), 0);
        delete only;
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
