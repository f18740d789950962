/*
 * Checks, row by row, the platform string PlatformChoice::platformFor returns for a requested
 * platform, an X display and a Wayland display. The rows show an X display alone giving "xcb",
 * both displays giving "xcb;wayland", and no X display or any non-empty request giving an empty
 * result.
 */
#include <QtTest>

#include "app/platformchoice.h"

// Which platform the program asks Qt for, from the three variables that
// decide it. The program's runs on real desktops are in
// realbinary/xwayland.sh and its neighbours.
class TestPlatformChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void platformFor_data();
    void platformFor();
};

void TestPlatformChoice::platformFor_data()
{
    QTest::addColumn<QByteArray>("requested");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb");
    QTest::newRow("Wayland with XWayland")
        << QByteArray() << QByteArray(":1") << QByteArray("wayland-0") << QByteArray("xcb;wayland");
    QTest::newRow("Wayland only") << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray();
    QTest::newRow("no display at all") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    // A non-empty request wins over both displays: the result is empty even where the displays
    // alone would give "xcb;wayland".
    QTest::newRow("user chose Wayland")
        << QByteArray("wayland") << QByteArray(":1") << QByteArray("wayland-0") << QByteArray();
    QTest::newRow("user chose offscreen")
        << QByteArray("offscreen") << QByteArray(":0") << QByteArray() << QByteArray();
    // Qt reads an empty QT_QPA_PLATFORM as none.
    QTest::newRow("empty choice") << QByteArray("") << QByteArray(":1") << QByteArray("wayland-0")
                                  << QByteArray("xcb;wayland");
}

void TestPlatformChoice::platformFor()
{
    QFETCH(QByteArray, requested);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, expected);
    // QByteArray comparison treats null and empty as equal, so an expected QByteArray() also
    // matches an empty non-null result.
    QCOMPARE(PlatformChoice::platformFor(requested, display, waylandDisplay), expected);
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
