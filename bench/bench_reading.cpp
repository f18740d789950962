// bench_reading [ROUNDS]
//
// Times what a user waits for in the main window: from the click on the ball
// to the window repainted with the reading, and from Refresh to the window
// repainted with the ball. Each round draws one reading and refreshes once,
// on the offscreen platform, through the real frmMain with the tests' fake
// services. The random values cover the whole catalogue, so every picture is
// decoded once on its first draw, as in a real run; the median shows the
// common case and the slowest round the first decoding.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>

#include "divination/frmmain.h"
#include "fakeprogram.h"

namespace {

void report(const char *what, QList<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const qsizetype n = nanoseconds.size();
    const double median = n % 2 ? double(nanoseconds.at(n / 2))
                                : (double(nanoseconds.at(n / 2 - 1)) + double(nanoseconds.at(n / 2))) / 2.0;
    std::printf("%s: median %.3f ms, 90th percentile %.3f ms, slowest %.3f ms (%lld rounds)\n",
                what, median / 1.0e6, double(nanoseconds.at(n * 9 / 10)) / 1.0e6,
                double(nanoseconds.constLast()) / 1.0e6, static_cast<long long>(n));
}

// Counts the paint events a widget receives, so a round that repainted
// nothing (a window never exposed, a repaint optimised away) cannot pass for
// a fast one.
[[noreturn]] void fail(const char *message)
{
    std::fprintf(stderr, "bench_reading: %s\n", message);
    std::exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (rounds < 1)
        fail("the number of rounds must be positive");

    FakeRuntime runtime;
    Program program(runtime);
    std::mt19937 generator(20261212);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (int i = 0; i < rounds; ++i)
        runtime.randomValues.append(uniform(generator));

    auto *window = new frmMain(program);
    window->show();
    QCoreApplication::processEvents();
    PaintCounter picturePaints;
    PaintCounter textPaints;
    control<PictureBox>(window, "picCrystal")->installEventFilter(&picturePaints);
    control<QLabel>(window, "lblCrystalDesc")->installEventFilter(&textPaints);

    QList<qint64> readings;
    QList<qint64> refreshes;
    readings.reserve(rounds);
    refreshes.reserve(rounds);
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        int paints = picturePaints.paints + textPaints.paints;
        timer.start();
        window->picCrystal_Click();
        window->repaint();
        readings.append(timer.nsecsElapsed());
        if (control<QLabel>(window, "lblCrystalName")->text().isEmpty() || control<PictureBox>(window, "picCrystal")->isEnabled())
            fail("a click on the ball drew no reading");
        if (picturePaints.paints + textPaints.paints < paints + 2)
            fail("the reading was not painted");

        paints = picturePaints.paints + textPaints.paints;
        timer.start();
        window->cmdRefresh_Click();
        window->repaint();
        refreshes.append(timer.nsecsElapsed());
        if (!control<QLabel>(window, "lblCrystalName")->text().isEmpty() || !control<PictureBox>(window, "picCrystal")->isEnabled())
            fail("Refresh did not bring the ball back");
        if (picturePaints.paints + textPaints.paints < paints + 2)
            fail("the ball was not painted");

        // What the event loop would do between two clicks, outside the clock.
        QCoreApplication::processEvents();
    }

    report("reading", readings);
    report("refresh", refreshes);
    delete window;
    return 0;
}
