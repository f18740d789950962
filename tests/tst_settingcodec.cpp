/*
 * Tests the reversible text shift that Settings uses for stored names and values. Characters are
 * taken as Windows-1252 codes, and pageCharacter, fromCodes and codesOf convert between codes and
 * QChars independently of the code under test. Encoding adds 85 to each code and decoding
 * subtracts it, skipping any character whose result would leave 0..255 or that has no code, so
 * only codes 0 to 170 survive an encode and only 85 to 255 a decode. Fixed examples, an exhaustive
 * sweep, seeded random texts and edge rows check this from both sides.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "app/settings.h"

using Settings::DecodeSettingText;
using Settings::EncodeSettingText;

namespace {

// Windows-1252 between 0x80 and 0x9F, written out from the published code
// page rather than taken from the codec, with the five undefined codes kept
// as their C1 controls. Everything else in 0..255 is Latin-1.
const char16_t HighCodes[] = u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021"
                             u"\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F"
                             u"\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014"
                             u"\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";

// Codes in 0x80..0x9F come from the table; every other code is the same Unicode value, so the
// mapping is one-to-one over 0..255.
QChar pageCharacter(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(HighCodes[code - 0x80]);
    return QChar(char16_t(code));
}

QString fromCodes(const QList<int> &codes)
{
    QString text;
    for (const int code : codes)
        text.append(pageCharacter(code));
    return text;
}

// Searches all 256 codes for each character and yields -1 where none matches, as for U+0080 or
// U+0100, so a stray character shows up in a comparison instead of being dropped.
QList<int> codesOf(const QString &text)
{
    QList<int> codes;
    for (const QChar c : text) {
        int found = -1;
        for (int code = 0; code <= 255; ++code) {
            if (pageCharacter(code) == c)
                found = code;
        }
        codes.append(found);
    }
    return codes;
}

} // namespace

class TestSettingCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void examples_data();
    void examples();
    void everyCodeUpTo170RoundTrips();
    void randomTextsRoundTrip();
    void outOfRangeCharactersAreSkipped_data();
    void outOfRangeCharactersAreSkipped();
    void undefinedCodesSurvive_data();
    void undefinedCodesSurvive();
};

void TestSettingCodec::examples_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QList<int>>("encodedCodes");

    QTest::newRow("empty") << QString() << QList<int>{};
    // 'a' is code 97, and 97 + 85 = 182.
    QTest::newRow("abc") << QStringLiteral("abc") << QList<int>{ 182, 183, 184 };
    QTest::newRow("digits") << QStringLiteral("0123456789")
                            << QList<int>{ 133, 134, 135, 136, 137, 138, 139, 140, 141, 142 };
    QTest::newRow("slash dot dash space")
        << QStringLiteral("/.- ") << QList<int>{ 132, 131, 130, 117 };
    QTest::newRow("one") << QStringLiteral("1") << QList<int>{ 134 };
    // '8' is code 56 and 56 + 85 = 141, which is 0x8D, one of the five undefined codes kept as a
    // C1 control.
    QTest::newRow("date with an eight")
        << QStringLiteral("12/8/2026") << QList<int>{ 134, 135, 132, 141, 132, 135, 133, 135, 139 };
    QTest::newRow("key name") << QStringLiteral("Install")
                              << QList<int>{ 158, 195, 200, 201, 182, 193, 193 };
}

void TestSettingCodec::examples()
{
    QFETCH(QString, plain);
    QFETCH(QList<int>, encodedCodes);

    const QString encoded = EncodeSettingText(plain);
    QCOMPARE(codesOf(encoded), encodedCodes);
    QCOMPARE(encoded, fromCodes(encodedCodes));
    QCOMPARE(DecodeSettingText(encoded), plain);
}

void TestSettingCodec::everyCodeUpTo170RoundTrips()
{
    QString all;
    for (int code = 0; code <= 170; ++code) {
        const QString single(pageCharacter(code));
        const QString encoded = EncodeSettingText(single);
        // Code 170 encodes to 255, the top of the page; 171 would need 256 and is skipped instead.
        QCOMPARE(codesOf(encoded), QList<int>{ code + 85 });
        QCOMPARE(DecodeSettingText(encoded), single);
        all.append(single);
    }
    QCOMPARE(DecodeSettingText(EncodeSettingText(all)), all);
}

void TestSettingCodec::randomTextsRoundTrip()
{
    // A fixed seed makes every run draw the same texts. Lengths are 0..59 and codes 0..255, since
    // bounded excludes its upper end.
    QRandomGenerator random(20261212);
    for (int round = 0; round < 2000; ++round) {
        const int length = random.bounded(0, 60);
        QString text;
        QString carried; // the characters that can pass, in order
        for (int i = 0; i < length; ++i) {
            const int code = random.bounded(0, 256);
            text.append(pageCharacter(code));
            // Only codes up to 170 are expected through, so the encoded length equals the count of
            // those and decoding gives them back in order.
            if (code <= 170)
                carried.append(pageCharacter(code));
        }
        const QString encoded = EncodeSettingText(text);
        QCOMPARE(encoded.size(), carried.size());
        QCOMPARE(DecodeSettingText(encoded), carried);
    }
}

void TestSettingCodec::outOfRangeCharactersAreSkipped_data()
{
    QTest::addColumn<bool>("encode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("code 200 on encode")
        << true << QStringLiteral("a\u00C8b") << EncodeSettingText(QStringLiteral("ab"));
    QTest::newRow("code 171 on encode") << true << QStringLiteral("\u00AB") << QString();
    QTest::newRow("euro sign encodes, it is code 128")
        << true << QStringLiteral("\u20AC") << fromCodes({ 213 });
    QTest::newRow("U+0080 is not in the code page")
        << true << QStringLiteral("a\u0080b") << EncodeSettingText(QStringLiteral("ab"));
    QTest::newRow("letter outside the code page")
        << true << QStringLiteral("a\u0100\u4E2Db") << EncodeSettingText(QStringLiteral("ab"));
    QTest::newRow("character outside the basic plane")
        << true << QStringLiteral("a\U0001F48Eb") << EncodeSettingText(QStringLiteral("ab"));

    // '1' and '2' are codes 49 and 50, below 85, so decoding drops both; in "x12" only 'x', code
    // 120, survives, as 35, which is '#'.
    QTest::newRow("hand-written 12 decodes to nothing") << false << QStringLiteral("12") << QString();
    QTest::newRow("decode keeps what it can")
        << false << QStringLiteral("x12") << QStringLiteral("#");
    QTest::newRow("decode of code 85 is code 0")
        << false << QStringLiteral("U") << QString(QChar(u'\0'));
    QTest::newRow("decode outside the code page")
        << false << QStringLiteral("\u0100x") << QStringLiteral("#");
    // The euro sign is code 128, and 128 − 85 = 43, which is '+'.
    QTest::newRow("decode of the euro sign") << false << QStringLiteral("\u20AC") << QStringLiteral("+");
}

void TestSettingCodec::outOfRangeCharactersAreSkipped()
{
    QFETCH(bool, encode);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QCOMPARE(encode ? EncodeSettingText(input) : DecodeSettingText(input), expected);
}

void TestSettingCodec::undefinedCodesSurvive_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("plain");

    QTest::newRow("0x81") << 0x81 << QStringLiteral(",");
    QTest::newRow("0x8D is the digit 8") << 0x8D << QStringLiteral("8");
    QTest::newRow("0x8F") << 0x8F << QStringLiteral(":");
    QTest::newRow("0x90") << 0x90 << QStringLiteral(";");
    QTest::newRow("0x9D") << 0x9D << QStringLiteral("H");
}

void TestSettingCodec::undefinedCodesSurvive()
{
    QFETCH(int, code);
    QFETCH(QString, plain);

    // For these five codes the page character is the Unicode value itself, so the stored form can
    // be built straight from the code. 0x81 is 129, and 129 − 85 = 44, which is ','.
    const QString stored = QString(QChar(char16_t(code)));
    QCOMPARE(EncodeSettingText(plain), stored);
    QCOMPARE(DecodeSettingText(stored), plain);
    QCOMPARE(Settings::settingCodeOf(stored.at(0)), code);
    QCOMPARE(Settings::settingCharacterOf(code), stored.at(0));
}

QTEST_GUILESS_MAIN(TestSettingCodec)
#include "tst_settingcodec.moc"
