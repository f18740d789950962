/*
 * Tests DateText, which writes a date as text for a given QLocale and reads text back against a
 * reference day, together with the settings codec that stores that text. Rows cover the written
 * form in chosen locales and a round trip through Settings::EncodeSettingText and
 * DecodeSettingText. A sweep covers all locales QLocale::matchingLocales returns. Other rows read
 * locales' own short forms with two-digit years, reject malformed text, and count days between a
 * stored date and today. A fixed Today makes every century guess repeatable.
 */
#include <QtTest>

#include "app/datetext.h"
#include "app/settings.h"

namespace {

// A fixed reference day, so a two-digit year resolves the same way on every run: 26 reads as 2026.
const QDate Today(2026, 12, 12);

// The locales tried in the codec round trip, each paired with every date in the list below.
QStringList testedLocales()
{
    return { QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("en_GB"),
             QStringLiteral("ja_JP"), QStringLiteral("C"),     QStringLiteral("ar_EG"),
             QStringLiteral("fa_IR") };
}

} // namespace

class TestDateText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenForm_data();
    void writtenForm();
    void roundTripThroughCodec_data();
    void roundTripThroughCodec();
    void everyLocaleReadsBackWhatItWrote_data();
    void everyLocaleReadsBackWhatItWrote();
    void localeShortFormReadsInNearestCentury_data();
    void localeShortFormReadsInNearestCentury();
    void notADate_data();
    void notADate();
    void daysBetweenStoredAndToday_data();
    void daysBetweenStoredAndToday();
};

void TestDateText::writtenForm_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expected");

    // 8 December 2026: a one-digit day shows whether the locale pads it.
    QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("12/8/2026");
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringLiteral("08.12.2026");
    QTest::newRow("en_GB") << QStringLiteral("en_GB") << QStringLiteral("08/12/2026");
    QTest::newRow("ja_JP") << QStringLiteral("ja_JP") << QStringLiteral("2026/12/08");
    // C writes the month as a number, not its name, and separates the fields with spaces.
    QTest::newRow("C, month name as number") << QStringLiteral("C") << QStringLiteral("8 12 2026");
    // ar_EG and fa_IR come out with ASCII digits and no direction marks, which keeps the text
    // within the character range the round trip checks.
    QTest::newRow("ar_EG, no direction marks") << QStringLiteral("ar_EG") << QStringLiteral("8/12/2026");
    QTest::newRow("fa_IR, ASCII digits") << QStringLiteral("fa_IR") << QStringLiteral("2026/12/8");
    // hu_HU's written form ends with a dot, which the writer keeps rather than trims.
    QTest::newRow("hu_HU keeps its trailing dot")
        << QStringLiteral("hu_HU") << QStringLiteral("2026. 12. 08.");
}

void TestDateText::writtenForm()
{
    QFETCH(QString, localeName);
    QFETCH(QString, expected);

    QCOMPARE(DateText::toText(QDate(2026, 12, 8), QLocale(localeName)), expected);
}

void TestDateText::roundTripThroughCodec_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDate>("date");

    // Year boundaries, a leap day of a century year, and 2088 and 1926, 62 and 100 years from
    // Today, where a two-digit year would be in doubt.
    const QList<QDate> dates = { QDate(2026, 12, 8),  QDate(2026, 12, 31), QDate(2027, 1, 1),
                                 QDate(1999, 12, 31), QDate(2000, 2, 29),  QDate(2088, 8, 18),
                                 QDate(1926, 12, 12) };
    for (const QString &name : testedLocales()) {
        for (const QDate &date : dates) {
            QTest::addRow("%s %s", qPrintable(name), qPrintable(date.toString(Qt::ISODate)))
                << name << date;
        }
    }
}

void TestDateText::roundTripThroughCodec()
{
    QFETCH(QString, localeName);
    QFETCH(QDate, date);
    const QLocale locale(localeName);

    const QString text = DateText::toText(date, locale);
    QVERIFY(!text.isEmpty());
    // Each character must be at most 170; a native digit or a direction mark would fail here.
    for (const QChar c : text)
        QVERIFY2(c.unicode() <= 170, qPrintable(text));
    // The full four-digit year is written, so reading back never needs a century guess.
    QVERIFY2(text.contains(QString::number(date.year())), qPrintable(text));

    const QString stored = Settings::EncodeSettingText(text);
    // The codec maps one character to one character, so the stored length equals the written
    // length.
    QCOMPARE(stored.size(), text.size());
    const QString back = Settings::DecodeSettingText(stored);
    QCOMPARE(back, text);
    QCOMPARE(DateText::fromText(back, locale, Today), date);
}

void TestDateText::everyLocaleReadsBackWhatItWrote_data()
{
    QTest::addColumn<QDate>("date");
    // A one-digit day and month, a two-digit one, a leap day, and a year
    // far enough off that a two-digit year is in doubt.
    QTest::newRow("8 December 2026") << QDate(2026, 12, 8);
    QTest::newRow("1 January 2027") << QDate(2027, 1, 1);
    QTest::newRow("29 February 2000") << QDate(2000, 2, 29);
    QTest::newRow("31 October 1926") << QDate(1926, 10, 31);
}

void TestDateText::everyLocaleReadsBackWhatItWrote()
{
    // The settings store keeps the date in the user's locale, whichever of
    // the locales Qt knows that is: a date it cannot read back would mean
    // the reminder never comes again.
    QFETCH(QDate, date);
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // A guard that the sweep really covers Qt's locale set rather than a handful.
    QVERIFY(locales.size() > 300);
    QStringList failures;
    for (const QLocale &locale : locales) {
        const QString text = DateText::toText(date, locale);
        const QString stored = Settings::EncodeSettingText(text);
        // Each locale records only its first failure, checked in order: nothing written, changed
        // by the codec, then read back as another date.
        QString failure;
        if (text.isEmpty())
            failure = QStringLiteral("nothing written");
        else if (Settings::DecodeSettingText(stored) != text || stored.size() != text.size())
            failure = QStringLiteral("lost in the codec");
        else if (DateText::fromText(text, locale, Today) != date)
            failure = QStringLiteral("read back as ")
                + DateText::fromText(text, locale, Today).toString(Qt::ISODate);
        // The locale's own short form, where its year is not in doubt.
        const QString own = locale.toString(date, QLocale::ShortFormat);
        // fullYear is true where the locale's short format spells the year as yyyy.
        const bool fullYear = locale.dateFormat(QLocale::ShortFormat).contains(QStringLiteral("yyyy"));
        // The own short form is checked only where its year is not in doubt: a full year, or
        // within 50 years of Today. For 1926, 100 years back, a two-digit 26 would read as 2026,
        // so that form is skipped unless it writes yyyy.
        if (failure.isEmpty() && (fullYear || qAbs(date.year() - Today.year()) < 50)
            && DateText::fromText(own, locale, Today) != date)
            failure = QStringLiteral("own form \"") + own + QStringLiteral("\" not read back");
        if (!failure.isEmpty())
            failures << locale.name() + QStringLiteral(" \"") + text + QStringLiteral("\": ") + failure;
    }
    // All failures are counted, but only the first five are printed to keep the message short.
    QVERIFY2(failures.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 locales: ").arg(failures.size()).arg(locales.size())
                        + failures.mid(0, 5).join(QStringLiteral("; "))));
}

void TestDateText::localeShortFormReadsInNearestCentury_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("reference");

    QTest::newRow("en_US this year") << QStringLiteral("en_US") << Today << Today;
    QTest::newRow("de_DE this year") << QStringLiteral("de_DE") << Today << Today;
    // With a two-digit year, 80 read against 2026 gives 1980, 46 years back, rather than 2080, 54
    // ahead: the nearer century wins.
    QTest::newRow("en_US last century") << QStringLiteral("en_US") << QDate(1980, 5, 8) << Today;
    // Likewise 70 gives 2070, 44 years ahead, rather than 1970, 56 back.
    QTest::newRow("de_DE decades ahead") << QStringLiteral("de_DE") << QDate(2070, 1, 1) << Today;
    QTest::newRow("en_US leap day of 2000")
        << QStringLiteral("en_US") << QDate(2000, 2, 29) << Today;
    // Against 30 December 2099 the year 01 is nearest as 2101, 2 years ahead, not 2001, 98 years
    // back.
    QTest::newRow("de_DE across the next century")
        << QStringLiteral("de_DE") << QDate(2101, 1, 3) << QDate(2099, 12, 30);
    QTest::newRow("ko_KR") << QStringLiteral("ko_KR") << QDate(2026, 8, 28) << Today;
    QTest::newRow("bn_BD native digits, two-digit year")
        << QStringLiteral("bn_BD") << QDate(2026, 8, 8) << Today;
    QTest::newRow("en_GB four-digit year") << QStringLiteral("en_GB") << QDate(1926, 12, 12) << Today;
    QTest::newRow("ja_JP") << QStringLiteral("ja_JP") << QDate(2026, 8, 8) << Today;
    QTest::newRow("C with month name") << QStringLiteral("C") << QDate(2026, 8, 8) << Today;
    QTest::newRow("ar_EG native digits and marks")
        << QStringLiteral("ar_EG") << QDate(2026, 8, 18) << Today;
    QTest::newRow("fa_IR native digits") << QStringLiteral("fa_IR") << QDate(2026, 8, 18) << Today;
}

void TestDateText::localeShortFormReadsInNearestCentury()
{
    QFETCH(QString, localeName);
    QFETCH(QDate, date);
    QFETCH(QDate, reference);
    const QLocale locale(localeName);

    const QString own = locale.toString(date, QLocale::ShortFormat);
    QCOMPARE(DateText::fromText(own, locale, reference), date);
}

void TestDateText::notADate_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QStringLiteral("en_US") << QString();
    QTest::newRow("blank") << QStringLiteral("en_US") << QStringLiteral("   ");
    QTest::newRow("word") << QStringLiteral("en_US") << QStringLiteral("tomorrow");
    QTest::newRow("two fields") << QStringLiteral("en_US") << QStringLiteral("12/8");
    QTest::newRow("month 13") << QStringLiteral("en_US") << QStringLiteral("13/8/2026");
    QTest::newRow("30 February") << QStringLiteral("en_US") << QStringLiteral("2/30/2026");
    QTest::newRow("29 February of a common year") << QStringLiteral("de_DE") << QStringLiteral("29.02.2027");
    // A year must have two or four digits; three or five are refused rather than padded or cut.
    QTest::newRow("three-digit year") << QStringLiteral("en_US") << QStringLiteral("12/8/202");
    QTest::newRow("five-digit year") << QStringLiteral("en_US") << QStringLiteral("12/8/20266");
    // Anything after the date makes the whole text invalid.
    QTest::newRow("trailing text") << QStringLiteral("de_DE") << QStringLiteral("08.12.2026 x");
    QTest::newRow("four fields") << QStringLiteral("en_US") << QStringLiteral("1/2/3/4");
    QTest::newRow("day zero") << QStringLiteral("en_GB") << QStringLiteral("00/12/2026");
    // Text holding no digits at all, the kind a wrong decode leaves, must not read as a date.
    QTest::newRow("codec debris") << QStringLiteral("en_US") << QStringLiteral("\u2020\u2021\u201E");
}

void TestDateText::notADate()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);

    const QDate date = DateText::fromText(text, QLocale(localeName), Today);
    // On failure the message shows the date the text was wrongly read as.
    QVERIFY2(!date.isValid(), qPrintable(date.toString(Qt::ISODate)));
}

void TestDateText::daysBetweenStoredAndToday_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<qint64>("days");

    QTest::newRow("same day") << QStringLiteral("en_US") << QStringLiteral("12/12/2026") << Today
                              << qint64(0);
    // From 4 January 2027 back to 20 December 2026 is 4 days plus 11 left in December, 15 in all,
    // negative because the stored date is earlier.
    QTest::newRow("back over the new year")
        << QStringLiteral("de_DE") << QStringLiteral("20.12.2026") << QDate(2027, 1, 4) << qint64(-15);
    QTest::newRow("ahead over the new year")
        << QStringLiteral("de_DE") << QStringLiteral("04.01.2027") << QDate(2026, 12, 20) << qint64(15);
    // From 15 to 29 February 2028 is 14 days and 1 March makes 15, so the leap day is counted.
    QTest::newRow("over a leap day")
        << QStringLiteral("en_GB") << QStringLiteral("01/03/2028") << QDate(2028, 2, 15) << qint64(15);
    // 11/27/26 against 12 December 2026 reads as 2026-11-27, 15 days back: 3 left in November plus
    // 12.
    QTest::newRow("two-digit year is this century, not the last")
        << QStringLiteral("en_US") << QStringLiteral("11/27/26") << Today << qint64(-15);
}

void TestDateText::daysBetweenStoredAndToday()
{
    QFETCH(QString, localeName);
    QFETCH(QString, stored);
    QFETCH(QDate, today);
    QFETCH(qint64, days);

    const QDate date = DateText::fromText(stored, QLocale(localeName), today);
    QVERIFY(date.isValid());
    QCOMPARE(DateText::daysFromTo(today, date), days);
    // Swapping the arguments flips the sign: daysFromTo gives the second date minus the first.
    QCOMPARE(DateText::daysFromTo(date, today), -days);
}

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"
