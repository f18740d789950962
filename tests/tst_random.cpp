/*
 * Pins the two mappings from a random float in [0, 1) to a choice by checking values on each side
 * of their boundaries, built with std::nextafter, and then draws from the real QtRuntime generator
 * to check its range. CrystalDraw::position splits the interval into 31 equal slots, numbered 0 to
 * 30. CoBrand::number gives 1 to 7, and the rows fit rounding 1 + 6r to the nearest whole number
 * with halves going to even.
 */
#include <QTest>

#include <cmath>

#include "divination/crystalcatalogue.h"
#include "outreach/cobrand.h"
#include "ui/qtruntime.h"

// The two ways the program turns a random value into a choice, at their
// boundaries, and the real generator's promise that 1.0 never comes out.
class TestRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawPosition_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("position");
        QTest::newRow("0") << 0.0f << 0;
        // Slot k starts at k/31; since 1.0f/31.0f is itself rounded, the float just below it must
        // still land in slot 0. For 0.5, 0.5 × 31 = 15.5 gives slot 15.
        QTest::newRow("just below 1/31") << std::nextafter(1.0f / 31.0f, 0.0f) << 0;
        QTest::newRow("1/31 rounded up") << std::nextafter(1.0f / 31.0f, 1.0f) << 1;
        QTest::newRow("middle") << 0.5f << 15;
        QTest::newRow("just below 30/31") << std::nextafter(30.0f / 31.0f, 0.0f) << 29;
        QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << 30;
        // Never given by the generator; must still stay inside the table.
        QTest::newRow("1 itself") << 1.0f << 30;
    }

    void drawPosition()
    {
        QFETCH(float, r);
        QFETCH(int, position);
        QCOMPARE(CrystalDraw::position(r), position);
    }

    void coBrandNumber_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("number");
        const float twelfth = 1.0f / 12.0f;
        QTest::newRow("0") << 0.0f << 1;
        QTest::newRow("just below 1/12") << std::nextafter(twelfth, 0.0f) << 1;
        QTest::newRow("just above 1/12") << std::nextafter(twelfth, 1.0f) << 2;
        // At r = 0.25, 1 + 6 × 0.25 = 2.5, a tie that goes to 2; the float just above it gives 3.
        QTest::newRow("3/12: 2.5 goes to even 2") << 0.25f << 2;
        QTest::newRow("just above 3/12") << std::nextafter(0.25f, 1.0f) << 3;
        QTest::newRow("7/12: 4.5 goes to even 4") << (4.5f - 1.0f) / 6.0f << 4;
        QTest::newRow("just below 11/12") << std::nextafter(11.0f / 12.0f, 0.0f) << 6;
        QTest::newRow("just above 11/12") << std::nextafter(11.0f / 12.0f, 1.0f) << 7;
        QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << 7;
    }

    void coBrandNumber()
    {
        QFETCH(float, r);
        QFETCH(int, number);
        QCOMPARE(int(CoBrand::number(r)), number);
    }

    void generatorStaysBelowOne()
    {
        QtRuntime runtime;
        float lowest = 1.0f;
        float highest = 0.0f;
        // 200000 draws with a reseed before every thousandth, the first included, so 200 seeds are
        // covered; lowest and highest start at opposite ends so the first draw replaces both.
        for (int i = 0; i < 200000; ++i) {
            if (i % 1000 == 0)
                runtime.reseedRandom();
            const float r = runtime.nextRandom();
            QVERIFY(r >= 0.0f && r < 1.0f);
            QVERIFY(CrystalDraw::position(r) <= 30);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
        // Spread over the whole interval, not stuck in a corner of it.
        QVERIFY(lowest < 0.001f);
        QVERIFY(highest > 0.999f);
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
