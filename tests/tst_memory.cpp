#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <malloc.h>

#include "divination/frmmain.h"
#include "fakeprogram.h"
#include "ui/designfonts.h"
#include "ui/picturebox.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GEMSCRY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GEMSCRY_ASAN 1
#endif

namespace {

constexpr int WarmUpRounds = 500;
constexpr int Rounds = 10000;
// What a user may leave running all day must not creep upwards. Resident
// size is what the user sees, but it moves in pages and allocator chunks, so
// it gets room for noise; the bytes the heap hands out are exact, and their
// bound lets no leak of even a few bytes a reading through.
constexpr qint64 AllowedResidentGrowthKiB = 2048;
constexpr qint64 AllowedHeapGrowthBytes = 64 * 1024;

// Bytes handed out by malloc and still held, large blocks included.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// VmRSS of this process in KiB, or -1 when /proc does not say.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            bool ok = false;
            const qint64 value = line.mid(6).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? value : -1;
        }
    }
    return -1;
}

} // namespace

class TestMemory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DesignFonts::install(); }
    void readingsAndRefreshesKeepMemoryFlat();
};

void TestMemory::readingsAndRefreshesKeepMemoryFlat()
{
#ifdef GEMSCRY_ASAN
    QSKIP("AddressSanitizer holds freed memory in quarantine, so the resident size grows whatever "
          "the program does; in that build its leak checker watches for leaks instead.");
#endif
    FakeRuntime runtime;
    Program program(runtime);
    auto *window = new frmMain(program);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *ball = window->findChild<PictureBox *>(QStringLiteral("picCrystal"));
    auto *refresh = window->findChild<QPushButton *>(QStringLiteral("cmdRefresh"));
    auto *name = window->findChild<QLabel *>(QStringLiteral("lblCrystalName"));
    QVERIFY(ball && refresh && name);
    PaintCounter ballPaints;
    ball->installEventFilter(&ballPaints);

    // Through the same clicks a user makes, painting each state; stepping by
    // 7 through the 31 crystals shows every one of them during the warm-up.
    int readingsShown = 0;
    auto round = [&](int index) {
        runtime.randomValues = { (float((index * 7) % 31) + 0.5f) / 31.0f };
        QTest::mouseClick(ball, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (!name->text().isEmpty())
            ++readingsShown;
        QTest::mouseClick(refresh, Qt::LeftButton);
        QCoreApplication::processEvents();
    };

    for (int index = 0; index < WarmUpRounds; ++index)
        round(index);
    const qint64 before = residentKiB();
    const qint64 heapBefore = heapInUse();
    QVERIFY2(before > 0, "VmRSS not found in /proc/self/status");
    for (int index = WarmUpRounds; index < Rounds; ++index)
        round(index);
    const qint64 after = residentKiB();
    const qint64 heapAfter = heapInUse();

    // Had the clicks stopped drawing, the memory would prove nothing.
    QCOMPARE(readingsShown, Rounds);
    QCOMPARE(runtime.reseeds, Rounds);
    QVERIFY2(ballPaints.paints >= 2 * Rounds, qPrintable(QString::number(ballPaints.paints)));
    QVERIFY(name->text().isEmpty());
    const QString growth = QStringLiteral("over %1 readings and Refreshes, resident memory went from "
                                          "%2 to %3 KiB, the heap in use from %4 to %5 bytes")
                               .arg(Rounds - WarmUpRounds)
                               .arg(before)
                               .arg(after)
                               .arg(heapBefore)
                               .arg(heapAfter);
    qInfo("%s", qPrintable(growth));
    QVERIFY2(after - before <= AllowedResidentGrowthKiB, qPrintable(growth));
    QVERIFY2(heapAfter - heapBefore <= AllowedHeapGrowthBytes, qPrintable(growth));
    delete window;
}

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
