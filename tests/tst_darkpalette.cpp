/*
 * Checks text contrast on the main window, the exit screen and the about box, both under the
 * application's own palette and under a dark one set application-wide. checkWindow measures each
 * text label's foreground against the colour really painted behind it. That colour comes from
 * walking up to the first widget that fills its background. It also measures each Check1 button's
 * text against its button colour, all through Legibility::contrast.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "divination/frmmain.h"
#include "fakeprogram.h"
#include "outreach/frmabout.h"
#include "outreach/frmnagscreen2.h"
#include "ui/designfonts.h"
#include "ui/legibility.h"

namespace {

// The same colours go into the Active, Inactive and Disabled groups, so a window reads the same
// whether focused or not.
QPalette darkDesktop()
{
    QPalette p;
    const QColor window(45, 45, 48), text(230, 230, 230), base(30, 30, 30), button(60, 60, 64);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, text);
    }
    return p;
}

// The colour a widget's background shows: its own if it fills it, else that
// of the nearest parent that does.
QColor backgroundBehind(const QWidget *widget)
{
    // A window always paints its own background, so the walk stops there at the latest; white is
    // returned only if it ends without one, as for a null widget.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return Qt::white;
}

} // namespace

// Every text of every window read against what is really behind it, under
// a dark desktop theme and a light one.
class TestDarkPalette : public QObject
{
    Q_OBJECT

private:
    void checkWindow(QWidget *window)
    {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            // Empty labels and picture labels have no text to read, so they are skipped.
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const QColor text = label->palette().color(label->foregroundRole());
            const double ratio = Legibility::contrast(text, backgroundBehind(label));
            // The design's own faintest pair, olive on light blue, is 2.9:1.
            QVERIFY2(ratio >= 2.8, qPrintable(label->objectName() + QStringLiteral(": ")
                                              + QString::number(ratio)));
        }
        // Check1 is held to 4.5:1, stricter than labels, and read against its own Button colour
        // rather than a parent's background.
        for (QAbstractButton *check : window->findChildren<QAbstractButton *>(QStringLiteral("Check1"))) {
            const double ratio = Legibility::contrast(check->palette().color(QPalette::WindowText),
                                                      check->palette().color(QPalette::Button));
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        }
    }

private Q_SLOTS:
    void initTestCase() { DesignFonts::install(); }

    void everyTextStaysLegible_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light desktop") << false;
        QTest::newRow("dark desktop") << true;
    }

    void everyTextStaysLegible()
    {
        QFETCH(bool, dark);
        // The application palette is saved before the dark row replaces it and restored at the
        // end, so later rows and tests start from the original.
        const QPalette original = QApplication::palette();
        if (dark)
            QApplication::setPalette(darkDesktop());

        FakeRuntime runtime;
        Program program(runtime);
        frmMain main(program);
        checkWindow(&main);
        // The exit screen is made on the heap and deleted before the palette is restored; main and
        // the about box, parented to main, live on the stack.
        auto *exitScreen = new frmNagScreen2(program);
        checkWindow(exitScreen);
        auto *label2 = exitScreen->findChild<QLabel *>(QStringLiteral("Label2"));
        // Label2 must also read against plain white at the normal 4.5:1.
        QVERIFY(Legibility::contrast(label2->palette().color(label2->foregroundRole()), Qt::white) >= 4.5);
        if (!dark) // the desktop's own colour is kept where it reads well
            QCOMPARE(label2->palette().color(label2->foregroundRole()),
                     QApplication::palette().color(QPalette::ButtonText));
        frmAbout about(program, &main);
        checkWindow(&about);

        delete exitScreen;
        QApplication::setPalette(original);
    }
};

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
