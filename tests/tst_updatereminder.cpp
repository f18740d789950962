/*
 * Runs RunUpdateReminder against a FakeRuntime whose store, clock, locale and queued box answers
 * are set per test. Each test checks both the returned ReminderOutcome and the ordered event log
 * of boxes, writes and page openings. The helpers read and seed the fake store directly under the
 * same encoded key and value the settings code uses, so a test can plant a Duration and Install
 * and inspect them as plain text. FillingRuntime accepts a set number of writes and then refuses,
 * covering each point where a write can fail. The cases pin the fourteen-day window, how each
 * answer changes the store, how the Install count is written back and how unreadable dates are
 * replaced.
 */
#include <QtTest>

#include "app/datetext.h"
#include "app/settings.h"
#include "app/updatereminder.h"
#include "fakeruntime.h"
#include "outreach/modhelp.h"

using UpdateReminder::ReminderOutcome;
using UpdateReminder::RunUpdateReminder;

namespace {

const QString Duration = QStringLiteral("Duration");
const QString Install = QStringLiteral("Install");

// Builds the store key from the executable name, the Settings section and the encoded key, so the
// tests read and seed exactly the entry the reminder uses.
QString address(const FakeRuntime &runtime, const QString &plainKey)
{
    return FakeRuntime::storeKey(runtime.exeName, QStringLiteral("Settings"),
                                 Settings::EncodeSettingText(plainKey));
}

bool has(const FakeRuntime &runtime, const QString &plainKey)
{
    return runtime.store.contains(address(runtime, plainKey));
}

QString stored(const FakeRuntime &runtime, const QString &plainKey)
{
    return Settings::DecodeSettingText(runtime.store.value(address(runtime, plainKey)));
}

// Inserts straight into the store without going through writeSetting, so seeding logs no event and
// does not use up FillingRuntime's allowance.
void put(FakeRuntime &runtime, const QString &plainKey, const QString &plainValue)
{
    runtime.store.insert(address(runtime, plainKey), Settings::EncodeSettingText(plainValue));
}

// Builds the expected log entry for a write with both key and value in encoded form, matching what
// the runtime records.
QString writeEvent(const QString &plainKey, const QString &plainValue)
{
    return QStringLiteral("write: ") + Settings::EncodeSettingText(plainKey) + QLatin1Char('=')
        + Settings::EncodeSettingText(plainValue);
}

// The expected address comes from modHelp::pageAddress, so these expectations follow whatever that
// function builds.
QString downloadEvent()
{
    return QStringLiteral("open: ") + modHelp::pageAddress(QStringLiteral("download-web-page"));
}

// A store that takes a given number of writes and refuses every one after.
class FillingRuntime : public FakeRuntime
{
public:
    // Counts down on each accepted write. At zero every later write returns false before reaching
    // the base store, so a refused write logs no write event. A negative start never reaches zero
    // and lets every write through.
    int writesLeft = 0;

    bool writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override
    {
        if (writesLeft == 0)
            return false;
        --writesLeft;
        return FakeRuntime::writeSetting(application, section, key, value);
    }
};

} // namespace

class TestUpdateReminder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartRecordsSilently();
    void askedOnlyBeyondFourteenDays_data();
    void askedOnlyBeyondFourteenDays();
    void answerNoRestartsTheInterval();
    void answerYesOpensPageAfterBothWrites();
    void unansweredQuestionChangesNothing();
    void installWrittenBack_data();
    void installWrittenBack();
    void unreadableDateStartsAfresh_data();
    void unreadableDateStartsAfresh();
    void refusedWriteStopsQuietly_data();
    void refusedWriteStopsQuietly();
    void messageBoxAsks();
    void dateStoredUnderGermanLocaleReadsSameDay();
};

void TestUpdateReminder::firstStartRecordsSilently()
{
    FakeRuntime runtime;
    // Nothing is stored, so this is a first start: Install is set to 1 and Duration to today's
    // text, in that order, and no box is shown.
    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::FirstStart);

    QVERIFY(runtime.boxes.isEmpty());
    QVERIFY(runtime.opened.isEmpty());
    QCOMPARE(stored(runtime, Install), QStringLiteral("1"));
    QCOMPARE(stored(runtime, Duration), QStringLiteral("12/12/2026"));
    QCOMPARE(runtime.events, QStringList({ writeEvent(Install, QStringLiteral("1")),
                                           writeEvent(Duration, QStringLiteral("12/12/2026")) }));

    // The next start on the same day finds the interval running.
    runtime.events.clear();
    // Zero days have passed, well inside the fourteen.
    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::NotDue);
    QVERIFY(runtime.events.isEmpty());
}

// Stored dates are built relative to the fake's today in the en_US form. The window is symmetric:
// 14 days either side is not due and 15 either side asks, so a future date also triggers the
// question once it is more than 14 days away.
void TestUpdateReminder::askedOnlyBeyondFourteenDays_data()
{
    QTest::addColumn<QString>("storedDate"); // plain
    QTest::addColumn<bool>("asks");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDate today(2026, 12, 12);
    auto text = [&](int days) { return DateText::toText(today.addDays(days), us); };

    QTest::newRow("today") << text(0) << false;
    QTest::newRow("14 days ago") << text(-14) << false;
    QTest::newRow("15 days ago") << text(-15) << true;
    QTest::newRow("14 days ahead") << text(14) << false;
    QTest::newRow("15 days ahead") << text(15) << true;
    QTest::newRow("over a year ago") << text(-400) << true;
    // The locale's own form with its two-digit year, as an older run may
    // have left it: read as 1926 it would ask at every start.
    QTest::newRow("own short form, 14 days ago") << QStringLiteral("11/28/26") << false;
    QTest::newRow("own short form, 15 days ago") << QStringLiteral("11/27/26") << true;
}

void TestUpdateReminder::askedOnlyBeyondFourteenDays()
{
    QFETCH(QString, storedDate);
    QFETCH(bool, asks);

    FakeRuntime runtime;
    put(runtime, Duration, storedDate);
    // Install is seeded to 4 and checked at the end, because whether the question is asked or not,
    // the count written back stays 4.
    put(runtime, Install, QStringLiteral("4"));
    runtime.answers = { NoAnswerButton };

    const ReminderOutcome outcome = RunUpdateReminder(runtime);
    QCOMPARE(runtime.boxes.size(), asks ? 1 : 0);
    QVERIFY(runtime.opened.isEmpty());
    if (asks) {
        QCOMPARE(outcome, ReminderOutcome::AnsweredNo);
        QCOMPARE(stored(runtime, Duration), QStringLiteral("12/12/2026"));
    } else {
        QCOMPARE(outcome, ReminderOutcome::NotDue);
        // When the question is not due nothing is written, so the stored text stays exactly as
        // seeded, short year included.
        QVERIFY(runtime.events.isEmpty());
        QCOMPARE(stored(runtime, Duration), storedDate);
    }
    QCOMPARE(stored(runtime, Install), QStringLiteral("4"));
}

void TestUpdateReminder::answerNoRestartsTheInterval()
{
    FakeRuntime runtime;
    put(runtime, Duration, QStringLiteral("11/1/2026"));
    put(runtime, Install, QStringLiteral("6"));
    runtime.answers = { NoAnswerButton };

    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::AnsweredNo);
    // A No answer still writes Install back and then sets Duration to today, both after the box.
    QCOMPARE(runtime.events,
             QStringList({ QStringLiteral("box: ") + UpdateReminder::updateReminderText(),
                           writeEvent(Install, QStringLiteral("6")),
                           writeEvent(Duration, QStringLiteral("12/12/2026")) }));

    runtime.events.clear();
    // Fourteen days after the No the interval has not yet run out, which shows the answer
    // restarted it from that day.
    runtime.fixedToday = runtime.fixedToday.addDays(14);
    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::NotDue);
    QVERIFY(runtime.events.isEmpty());
}

void TestUpdateReminder::answerYesOpensPageAfterBothWrites()
{
    FakeRuntime runtime;
    put(runtime, Duration, QStringLiteral("11/1/2026"));
    put(runtime, Install, QStringLiteral("2"));
    // No answer queued: the box's default button, which must be Yes.

    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::AnsweredYes);
    // Both writes come before the page opening, which is why a refused date write in
    // refusedWriteStopsQuietly leaves nothing opened.
    QCOMPARE(runtime.events,
             QStringList({ QStringLiteral("box: ") + UpdateReminder::updateReminderText(),
                           writeEvent(Install, QStringLiteral("2")),
                           writeEvent(Duration, QStringLiteral("12/12/2026")), downloadEvent() }));
    QCOMPARE(runtime.opened.size(), 1);
}

void TestUpdateReminder::unansweredQuestionChangesNothing()
{
    // The session ended while the box was open: the box answers NoButton.
    FakeRuntime runtime;
    put(runtime, Duration, QStringLiteral("11/1/2026"));
    put(runtime, Install, QStringLiteral("-3"));
    const auto before = runtime.store;
    // Unlike the NoAnswerButton queued elsewhere, NoButton yields Unanswered: only the box is
    // logged, and the store compares equal to the snapshot, negative count included.
    runtime.answers = { NoButton };

    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::Unanswered);
    QCOMPARE(runtime.events, QStringList{ QStringLiteral("box: ") + UpdateReminder::updateReminderText() });
    QCOMPARE(runtime.store, before);
    QVERIFY(runtime.opened.isEmpty());
}

// The count is written back as the magnitude of a whole number in int range, with sign and leading
// zeros dropped: "-3" becomes 3 and "008" becomes 8. "-2147483648" fits in an int, but its
// magnitude 2147483648 does not, so it falls back to 1 like the other unreadable text.
void TestUpdateReminder::installWrittenBack_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("install");
    QTest::addColumn<QString>("expected");

    QTest::newRow("negative") << true << QStringLiteral("-3") << QStringLiteral("3");
    QTest::newRow("zero") << true << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("leading zeros") << true << QStringLiteral("008") << QStringLiteral("8");
    QTest::newRow("plus sign") << true << QStringLiteral("+5") << QStringLiteral("5");
    QTest::newRow("largest") << true << QStringLiteral("2147483647") << QStringLiteral("2147483647");
    QTest::newRow("most negative that has a magnitude")
        << true << QStringLiteral("-2147483647") << QStringLiteral("2147483647");

    // A count that cannot be read is taken as 1 rather than voiding the answer.
    QTest::newRow("missing") << false << QString() << QStringLiteral("1");
    QTest::newRow("empty") << true << QString() << QStringLiteral("1");
    QTest::newRow("word") << true << QStringLiteral("abc") << QStringLiteral("1");
    QTest::newRow("fraction") << true << QStringLiteral("1.5") << QStringLiteral("1");
    QTest::newRow("sign only") << true << QStringLiteral("-") << QStringLiteral("1");
    QTest::newRow("too large") << true << QStringLiteral("99999999999") << QStringLiteral("1");
    QTest::newRow("magnitude too large") << true << QStringLiteral("-2147483648") << QStringLiteral("1");
}

void TestUpdateReminder::installWrittenBack()
{
    QFETCH(bool, present);
    QFETCH(QString, install);
    QFETCH(QString, expected);

    FakeRuntime runtime;
    // The stored date is 20 days before the default today, so the question is due in every row.
    put(runtime, Duration, QStringLiteral("11/22/2026"));
    if (present)
        put(runtime, Install, install);
    runtime.answers = { YesButton };

    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::AnsweredYes);
    QCOMPARE(stored(runtime, Install), expected);
    QCOMPARE(stored(runtime, Duration), QStringLiteral("12/12/2026"));
    QCOMPARE(runtime.opened.size(), 1);
    // Opening the page is the last event, after the Install and Duration writes.
    QCOMPARE(runtime.events.last(), downloadEvent());
}

void TestUpdateReminder::unreadableDateStartsAfresh_data()
{
    // Each row stores a Duration that cannot be read as a date in the runtime's locale.
    // expectedInstall shows that a whole-number count is kept, even a negative one, and anything
    // else becomes 1.
    QTest::addColumn<QString>("duration");
    QTest::addColumn<bool>("installPresent");
    QTest::addColumn<QString>("install");
    QTest::addColumn<QString>("expectedInstall");

    QTest::newRow("word, count kept") << QStringLiteral("someday") << true << QStringLiteral("7")
                                      << QStringLiteral("7");
    QTest::newRow("German date under en_US")
        << QStringLiteral("20.11.2026") << true << QStringLiteral("3") << QStringLiteral("3");
    QTest::newRow("impossible date") << QStringLiteral("2/30/2026") << true << QStringLiteral("2")
                                     << QStringLiteral("2");
    QTest::newRow("negative count is still a whole number")
        << QStringLiteral("someday") << true << QStringLiteral("-3") << QStringLiteral("-3");
    QTest::newRow("count missing") << QStringLiteral("someday") << false << QString()
                                   << QStringLiteral("1");
    QTest::newRow("count not a number") << QStringLiteral("x") << true << QStringLiteral("many")
                                        << QStringLiteral("1");
}

void TestUpdateReminder::unreadableDateStartsAfresh()
{
    QFETCH(QString, duration);
    QFETCH(bool, installPresent);
    QFETCH(QString, install);
    QFETCH(QString, expectedInstall);

    FakeRuntime runtime;
    put(runtime, Duration, duration);
    if (installPresent)
        put(runtime, Install, install);

    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::Restarted);
    QVERIFY(runtime.boxes.isEmpty());
    QVERIFY(runtime.opened.isEmpty());
    QCOMPARE(stored(runtime, Duration), QStringLiteral("12/12/2026"));
    QCOMPARE(stored(runtime, Install), expectedInstall);
    // Install is written as 1 exactly when it was absent or not a whole number; a readable count
    // is not rewritten at all.
    const bool installRewritten = runtime.events.contains(writeEvent(Install, QStringLiteral("1")));
    QCOMPARE(installRewritten, !installPresent || expectedInstall != install);

    // From here on the reminder counts from today again.
    runtime.events.clear();
    // Fifteen days after the restart the question is due again, so the restart recorded today as
    // the new starting day.
    runtime.fixedToday = runtime.fixedToday.addDays(15);
    runtime.answers = { NoAnswerButton };
    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::AnsweredNo);
}

void TestUpdateReminder::refusedWriteStopsQuietly_data()
{
    QTest::addColumn<QString>("duration"); // empty: first start
    // writesTaken is how many writes FillingRuntime accepts before refusing. On a first start the
    // writes are Install then Duration, so taking one means Duration is refused. On a due date the
    // question comes first, then Install, then Duration.
    QTest::addColumn<int>("writesTaken");
    QTest::addColumn<int>("boxes");

    QTest::newRow("first start, nothing taken") << QString() << 0 << 0;
    QTest::newRow("first start, date refused") << QString() << 1 << 0;
    QTest::newRow("due, nothing taken") << QStringLiteral("11/1/2026") << 0 << 1;
    QTest::newRow("due, date refused after the count") << QStringLiteral("11/1/2026") << 1 << 1;
    QTest::newRow("unreadable date refused") << QStringLiteral("someday") << 0 << 0;
}

void TestUpdateReminder::refusedWriteStopsQuietly()
{
    QFETCH(QString, duration);
    QFETCH(int, writesTaken);
    QFETCH(int, boxes);

    FillingRuntime runtime;
    runtime.writesLeft = writesTaken;
    if (!duration.isEmpty()) {
        put(runtime, Duration, duration);
        put(runtime, Install, QStringLiteral("1"));
    }
    runtime.answers = { YesButton };

    // Whichever write is refused, the outcome is WriteRefused, no page is opened and the program
    // is not ended.
    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::WriteRefused);
    QCOMPARE(runtime.boxes.size(), boxes); // only the question, never an error message
    QVERIFY(runtime.opened.isEmpty());
    // Refused writes return before the base store logs them, so the write events equal the
    // accepted count.
    QCOMPARE(runtime.events.filter(QStringLiteral("write: ")).size(), writesTaken);
    QVERIFY(runtime.endings.isEmpty());
}

void TestUpdateReminder::messageBoxAsks()
{
    FakeRuntime runtime;
    put(runtime, Duration, QStringLiteral("1/1/2026"));
    put(runtime, Install, QStringLiteral("1"));
    runtime.answers = { NoAnswerButton };
    RunUpdateReminder(runtime);

    QCOMPARE(runtime.boxes.size(), 1);
    const MessageRequest &box = runtime.boxes.first();
    QCOMPARE(box.text.split(QLatin1Char('\n')),
             QStringList({ QStringLiteral("There maybe an update to this software available"),
                           QStringLiteral("Do you want to check for an update?") }));
    // The two lines are separated by a bare newline only.
    QVERIFY(!box.text.contains(QLatin1Char('\r')));
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, int(YesButton | NoAnswerButton));
    // Yes is both offered and the default, which answerYesOpensPageAfterBothWrites relies on when
    // no answer is queued.
    QCOMPARE(box.defaultButton, YesButton);
}

void TestUpdateReminder::dateStoredUnderGermanLocaleReadsSameDay()
{
    FakeRuntime runtime;
    runtime.fixedLocale = QLocale(QLocale::German, QLocale::Germany);
    runtime.fixedToday = QDate(2026, 12, 8);
    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::FirstStart);
    // Under the German locale the date is stored in that locale's own day.month.year form, as the
    // stored text shows.
    QCOMPARE(stored(runtime, Duration), QStringLiteral("08.12.2026"));

    // Each later run reads the stored text afresh; the boundary lands on the
    // same calendar day only if it was read as 8 December 2026.
    runtime.fixedToday = QDate(2026, 12, 22);
    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::NotDue);
    runtime.fixedToday = QDate(2026, 11, 24);
    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::NotDue);
    runtime.fixedToday = QDate(2026, 12, 23);
    runtime.answers = { NoAnswerButton };
    // The runs fall 14 days after, 14 days before and 15 days after the stored day, and only the
    // last asks; its No writes the new day back in the same German form.
    QCOMPARE(RunUpdateReminder(runtime), ReminderOutcome::AnsweredNo);
    QCOMPARE(stored(runtime, Duration), QStringLiteral("23.12.2026"));
}

QTEST_GUILESS_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
