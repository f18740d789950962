#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QtTest>

#include "divination/crystalcatalogue.h"

namespace {

struct ExpectedRow
{
    int position;
    const char *name;
    const char *pictureKey;
    int targetLength;
};

// Written out independently of the catalogue source: the order here is the
// binding between positions, names and picture keys, so a swapped or renamed
// row must show up as a failure rather than be read back from the code under
// test. The gaps in the key numbers (no 20, no 25) are deliberate.
const ExpectedRow Expected[] = {
    {0, "Red Jasper", "01 red jasper", 338},
    {1, "Green Aventurine", "02 green aventurine", 312},
    {2, "Sodalite", "03 sodalite", 412},
    {3, "Hematite", "04 hematite", 424},
    {4, "Moonstone", "05 moonstone", 338},
    {5, "Tiger Eye", "06 tiger eye", 377},
    {6, "Rose Quartz", "07 rose quartz", 431},
    {7, "Carnelian", "08 carnelian", 349},
    {8, "Jade", "09 jade", 512},
    {9, "Amethyst", "10 amethyst", 481},
    {10, "Bloodstone", "11 bloodstone", 559},
    {11, "Emerald", "12 emerald", 492},
    {12, "Ruby", "13 ruby", 507},
    {13, "Sapphire", "14 sapphire", 586},
    {14, "Diamond", "15 diamond", 517},
    {15, "Pearl", "16 pearl", 592},
    {16, "Coral", "17 coral", 724},
    {17, "Turquoise", "18 turquoise", 494},
    {18, "Peridot", "19 peridot", 508},
    {19, "Topaz", "21 topaz", 573},
    {20, "Garnet", "22 garnet", 483},
    {21, "Azurite", "23 azurite", 419},
    {22, "Cat's Eye", "24 cat's eye", 526},
    {23, "Malachite", "26 malachite", 537},
    {24, "Quartz", "27 quartz", 531},
    {25, "Selenite", "28 selenite", 583},
    {26, "Lapis Lazuli", "29 lapiz lazuli", 637},
    {27, "Celestite", "30 celestite", 649},
    {28, "Citrine", "31 citrine", 576},
    {29, "Chrysocolla", "32 chrysocolla", 564},
    {30, "Aquamarine", "33 aquamarine", 710},
};

void addExpectedRows()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("pictureKey");
    QTest::addColumn<int>("targetLength");
    for (const ExpectedRow &row : Expected) {
        QTest::addRow("%d %s", row.position, row.name)
            << row.position << QByteArray(row.name) << QByteArray(row.pictureKey)
            << row.targetLength;
    }
}

QString readingText(int position)
{
    return QString::fromLatin1(CrystalCatalogue::entry(position).description);
}

QString lastSentence(const QString &text)
{
    static const QRegularExpression sentenceBreak(QStringLiteral("(?<=[.?!]) "));
    return text.split(sentenceBreak).constLast();
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbering();
    void firstAndLastRows();
    void rowsMatchBindingTable_data();
    void rowsMatchBindingTable();
    void descriptionIsCleanReading_data();
    void descriptionIsCleanReading();
    void namesAreShortAndDistinct();
    void fewReadingsOpenWithTheirName();
    void fewReadingsCloseOnAShortSaying();
    void fewReadingsLeanOnAndLetIt();
    void picturePath_data();
    void picturePath();
    void everyPicturePathIsDistinctAndClean();
};

void TestCatalogue::numbering()
{
    QCOMPARE(CrystalCatalogue::Count, 31);
    QCOMPARE(int(sizeof(Expected) / sizeof(Expected[0])), CrystalCatalogue::Count);
    for (int i = 0; i < CrystalCatalogue::Count; ++i) {
        const CrystalEntry &e = CrystalCatalogue::entry(i);
        QCOMPARE(e.position, i);
        QCOMPARE(e.picture(), i + 1);
        // Picture 32 is the crystal ball; no reading may ever show it.
        QVERIFY2(e.picture() != CrystalCatalogue::CrystalBallPicture, e.name);
    }
}

void TestCatalogue::firstAndLastRows()
{
    const CrystalEntry &first = CrystalCatalogue::entry(0);
    QCOMPARE(QByteArray(first.name), QByteArray("Red Jasper"));
    QCOMPARE(first.picture(), 1);

    const CrystalEntry &last = CrystalCatalogue::entry(CrystalCatalogue::Count - 1);
    QCOMPARE(last.position, 30);
    QCOMPARE(QByteArray(last.name), QByteArray("Aquamarine"));
    QCOMPARE(last.picture(), 31);
}

void TestCatalogue::rowsMatchBindingTable_data()
{
    addExpectedRows();
}

void TestCatalogue::rowsMatchBindingTable()
{
    QFETCH(int, position);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, pictureKey);

    const CrystalEntry &e = CrystalCatalogue::entry(position);
    QCOMPARE(e.position, position);
    QCOMPARE(QByteArray(e.name), name);
    QCOMPARE(QByteArray(e.pictureKey), pictureKey);
}

void TestCatalogue::descriptionIsCleanReading_data()
{
    addExpectedRows();
}

void TestCatalogue::descriptionIsCleanReading()
{
    QFETCH(int, position);
    QFETCH(int, targetLength);

    const QByteArray text(CrystalCatalogue::entry(position).description);

    // The reading box renders raw bytes from the binary; anything outside
    // printable ASCII (curly quotes, dashes, line breaks, tabs) would show up
    // as garbage or break the layout.
    for (int i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text.at(i));
        QVERIFY2(c >= 0x20 && c <= 0x7e,
                 qPrintable(QStringLiteral("byte 0x%1 at offset %2")
                                .arg(int(c), 2, 16, QLatin1Char('0'))
                                .arg(i)));
    }
    QVERIFY2(!text.contains("  "), "double space, likely a bad literal split");
    QVERIFY(!text.startsWith(' '));
    QVERIFY(!text.endsWith(' '));

    const int length = int(text.size());
    QVERIFY2(length >= 312 && length <= 724, qPrintable(QString::number(length)));
    QVERIFY2(qAbs(length - targetLength) * 20 <= targetLength,
             qPrintable(QStringLiteral("%1 characters, target %2")
                            .arg(length)
                            .arg(targetLength)));

    // Readings speak to the person asking.
    QVERIFY(QString::fromLatin1(text).contains(QLatin1String("you"), Qt::CaseInsensitive));
}

void TestCatalogue::namesAreShortAndDistinct()
{
    QSet<QByteArray> seen;
    for (int i = 0; i < CrystalCatalogue::Count; ++i) {
        const QByteArray name(CrystalCatalogue::entry(i).name);
        QVERIFY2(name.size() >= 4 && name.size() <= 16, name.constData());
        QVERIFY2(!seen.contains(name), name.constData());
        seen.insert(name);
    }
}

// Someone who draws a reading a day sees the paragraphs side by side, so a
// shared mould shows. The three checks below count the habits that made the
// readings look stamped from one template: opening on the stone's own name
// ("Jade is a ... stone"), a tacked-on one-line saying at the end, and "keep it
// close and let it ..." as the stock piece of advice. Each habit is fine now
// and then; the bounds only stop it from becoming the rule again.

void TestCatalogue::fewReadingsOpenWithTheirName()
{
    QStringList opening;
    for (int i = 0; i < CrystalCatalogue::Count; ++i) {
        const QLatin1String name(CrystalCatalogue::entry(i).name);
        QString text = readingText(i);
        if (text.startsWith(QLatin1String("The ")))
            text.remove(0, 4);
        if (text.startsWith(name, Qt::CaseInsensitive))
            opening << name;
    }
    QVERIFY2(opening.size() <= CrystalCatalogue::Count / 3,
             qPrintable(opening.join(QLatin1String(", "))));
}

void TestCatalogue::fewReadingsCloseOnAShortSaying()
{
    QStringList shortClosings;
    for (int i = 0; i < CrystalCatalogue::Count; ++i) {
        const QString closing = lastSentence(readingText(i));
        if (closing.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() <= 6)
            shortClosings << closing;
    }
    QVERIFY2(shortClosings.size() <= 3, qPrintable(shortClosings.join(QLatin1String(" | "))));
}

void TestCatalogue::fewReadingsLeanOnAndLetIt()
{
    static const QRegularExpression andLet(QStringLiteral("\\band let (it|its|them)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList leaning;
    for (int i = 0; i < CrystalCatalogue::Count; ++i) {
        if (andLet.match(readingText(i)).hasMatch())
            leaning << QLatin1String(CrystalCatalogue::entry(i).name);
    }
    QVERIFY2(leaning.size() <= CrystalCatalogue::Count / 6,
             qPrintable(leaning.join(QLatin1String(", "))));
}

void TestCatalogue::picturePath_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("crystal ball") << QByteArray(CrystalCatalogue::CrystalBallKey)
                                  << QStringLiteral(":/assets/pictures/main.jpg");
    QTest::newRow("apostrophe dropped") << QByteArray("24 cat's eye")
                                        << QStringLiteral(":/assets/pictures/24-cats-eye.jpg");
    QTest::newRow("odd spelling kept") << QByteArray("29 lapiz lazuli")
                                       << QStringLiteral(":/assets/pictures/29-lapiz-lazuli.jpg");
    QTest::newRow("upper case lowered") << QByteArray("07 Rose Quartz")
                                        << QStringLiteral(":/assets/pictures/07-rose-quartz.jpg");
}

void TestCatalogue::picturePath()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, expected);
    QCOMPARE(CrystalCatalogue::picturePath(key.constData()), expected);
}

void TestCatalogue::everyPicturePathIsDistinctAndClean()
{
    // Two rows sharing a file would show the wrong crystal for one of them.
    QSet<QString> paths{CrystalCatalogue::picturePath(CrystalCatalogue::CrystalBallKey)};
    for (int i = 0; i < CrystalCatalogue::Count; ++i) {
        const QString path = CrystalCatalogue::picturePath(CrystalCatalogue::entry(i).pictureKey);
        QVERIFY2(path.startsWith(QLatin1String(":/assets/pictures/")), qPrintable(path));
        QVERIFY2(path.endsWith(QLatin1String(".jpg")), qPrintable(path));
        QVERIFY2(!path.contains(QLatin1Char(' ')) && !path.contains(QLatin1Char('\''))
                     && path == path.toLower(),
                 qPrintable(path));
        QVERIFY2(!paths.contains(path), qPrintable(path));
        paths.insert(path);
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
