#include <QTest>

#include "divination/frmmain.h"
#include "fakeprogram.h"
#include "ui/designfonts.h"
#include "ui/pictures.h"

// Run with the screen scaled by two (see CMakeLists): the window keeps its
// designed size in device-independent pixels, while pictures are the
// double-size drawings rather than blown-up small ones.
class TestHiDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowKeepsItsDesignWithSharpPictures()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        DesignFonts::install();
        FakeRuntime runtime;
        Program program(runtime);
        frmMain window(program);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.centralWidget()->size(), QSize(608, 365));
        auto *picture = window.findChild<PictureBox *>(QStringLiteral("picCrystal"));
        QCOMPARE(picture->size(), QSize(123, 133));
        QCOMPARE(picture->picture().devicePixelRatio(), 2.0);
        QCOMPARE(picture->picture().size(), QSize(242, 262));

        runtime.randomValues = {std::nextafter(1.0f, 0.0f)};
        window.picCrystal_Click();
        QCOMPARE(picture->size(), QSize(117, 117));
        QCOMPARE(picture->picture().size(), QSize(230, 230));

        const QImage shot = window.centralWidget()->grab().toImage();
        QCOMPARE(shot.size(), QSize(1216, 730));

        // The window icon offers a drawing made for the larger size.
        const QPixmap icon = Pictures::programIcon().pixmap(QSize(32, 32), 2.0);
        QCOMPARE(icon.size(), QSize(64, 64));
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
