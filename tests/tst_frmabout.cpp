/*
 * Tests the about box, frmAbout, against its design on a FakeRuntime: texts, fonts and colours,
 * size and window flags, focus and tab order, and the pixels of a grab. It also covers the two
 * link labels and six ways of closing the box. init makes a fresh Program and a shown, active box
 * for each test. Closing unloads the box and only schedules its deletion, so tests flush deferred
 * deletes before checking the QPointer. The last test opens the box twice from the main window's
 * menu and answers it from timers that fire inside its modal loop.
 */
#include <QApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "divination/frmmain.h"
#include "designtable.h"
#include "fakeprogram.h"
#include "outreach/frmabout.h"
#include "outreach/modhelp.h"
#include "ui/designfonts.h"
#include "ui/pictures.h"

namespace {

// The expected product and offer texts, also used later to tell a freshly built box from one whose
// text was changed.
const QString ProductText = QStringLiteral(
    "Gemscry generates a crystal based reading for your day-to-day problems. This will guide you "
    "to find solutions for your problems and help you attain your goals.");
const QString OfferText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this "
    "software fully branded for your website.");

} // namespace

class TestFrmAbout : public QObject
{
    Q_OBJECT

private:
    FakeRuntime m_runtime;
    std::unique_ptr<Program> m_program;
    QPointer<frmAbout> m_box;

    void checkDesignedTexts(frmAbout *box)
    {
        QCOMPARE(box->windowTitle(), QStringLiteral("Gemscry v1.10"));
        QCOMPARE(control<QLabel>(box, "Label2")->text(), QStringLiteral("Gemscry v1.10"));
        QCOMPARE(control<QLabel>(box, "Label1")->text(), ProductText);
        QCOMPARE(control<QLabel>(box, "Label3")->text(), OfferText);
        QCOMPARE(control<LinkLabel>(box, "lblHomePage")->text(), QStringLiteral("Click here to visit Velmora"));
        QCOMPARE(control<LinkLabel>(box, "lblCobrand")->text(), QStringLiteral("Click here for more details."));
        QCOMPARE(control<QPushButton>(box, "cmdOK")->text(), QStringLiteral("OK"));
    }

private Q_SLOTS:
    void initTestCase() { DesignFonts::install(); }

    void init()
    {
        // A fresh runtime per test, so pages opened and boxes shown in one row do not carry into
        // the next.
        m_runtime = FakeRuntime();
        m_program = std::make_unique<Program>(m_runtime);
        m_box = new frmAbout(*m_program);
        m_box->show();
        // Waiting until the box is active lets the focus checks find OK as the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(m_box));
    }

    void cleanup()
    {
        // Deleting through the QPointer does nothing if the box already closed and was deleted;
        // the flush then clears anything still pending.
        delete m_box;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fontsAndColoursAsDesigned_data()
    {
        // Design sizes at 96 dpi: 8.25 pt = 11 px, 14.25 pt = 19 px.
        DesignTable::addColumns();
        const QColor green(73, 240, 60);
        QTest::newRow("lblHomePage") << "lblHomePage" << 11 << false << true << green;
        QTest::newRow("Label3") << "Label3" << 11 << true << false << QColor(255, 128, 0);
        QTest::newRow("lblCobrand") << "lblCobrand" << 11 << false << true << green;
        QTest::newRow("Label2") << "Label2" << 19 << true << false << green;
        QTest::newRow("Label1") << "Label1" << 11 << false << false << QColor(206, 157, 219);
        QTest::newRow("cmdOK") << "cmdOK" << 11 << false << false << QColor();
    }

    void fontsAndColoursAsDesigned()
    {
        DesignTable::checkRow(m_box);
        // The box's window colour is black, the ground the coloured texts sit on.
        QCOMPARE(m_box->palette().color(QPalette::Window), QColor(0, 0, 0));
    }

    void showsItsDesignedState()
    {
        checkDesignedTexts(m_box);
        QVERIFY(m_program->isLoaded(m_box));
        QCOMPARE(m_box->size(), QSize(469, 217));
        // Equal minimum and maximum sizes keep the box at its fixed 469 by 217.
        QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
        const Qt::WindowFlags flags = m_box->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // A dialog with a close box only: no minimize or maximize button.
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(control<QPushButton>(m_box, "cmdOK")->isDefault());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(m_box, "cmdOK"));

        // Auto-sized pieces keep their designed top-left corner.
        QCOMPARE(control<QLabel>(m_box, "Label2")->pos(), QPoint(48, 19));
        QCOMPARE(control<QLabel>(m_box, "Label2")->size(), control<QLabel>(m_box, "Label2")->sizeHint());
        QCOMPARE(control<LinkLabel>(m_box, "lblHomePage")->pos(), QPoint(197, 99));
        QCOMPARE(control<LinkLabel>(m_box, "lblCobrand")->size(), control<LinkLabel>(m_box, "lblCobrand")->sizeHint());
        QCOMPARE(control<QLabel>(m_box, "picIcon")->pos(), QPoint(8, 10));
        QCOMPARE(control<QLabel>(m_box, "picIcon")->pixmap().toImage(), Pictures::programIconPixmap().toImage());
        QCOMPARE(control<QLabel>(m_box, "picIcon")->size(), Pictures::programIconPixmap().deviceIndependentSize().toSize());

        // As drawn: black ground, the white rule above OK, the coloured texts.
        const QImage shot = m_box->grab().toImage();
        // A point near the top shows the bare black ground.
        QCOMPARE(shot.pixelColor(300, 5), QColor(0, 0, 0));
        // The rule is rows 183 and 184, checked at both edges and the middle of the 469-pixel
        // width; the black rows 182 and 185 hold it to exactly two pixels.
        for (int x : {0, 200, 468}) {
            QCOMPARE(shot.pixelColor(x, 183), QColor(255, 255, 255));
            QCOMPARE(shot.pixelColor(x, 184), QColor(255, 255, 255));
            QCOMPARE(shot.pixelColor(x, 185), QColor(0, 0, 0));
            QCOMPARE(shot.pixelColor(x, 182), QColor(0, 0, 0));
        }
        QCOMPARE(control<QLabel>(m_box, "Label1")->palette().color(QPalette::WindowText), QColor(206, 157, 219));
        QCOMPARE(control<QLabel>(m_box, "Label3")->palette().color(QPalette::WindowText), QColor(255, 128, 0));
        QCOMPARE(control<LinkLabel>(m_box, "lblHomePage")->palette().color(QPalette::WindowText), QColor(73, 240, 60));

        // Nothing spills out of the box or out of its rectangle.
        for (QLabel *label : m_box->findChildren<QLabel *>()) {
            QVERIFY2(m_box->rect().contains(label->geometry()), qPrintable(label->objectName()));
            // For a word-wrapped label, the height needed at its width must fit the height it has,
            // or lines would be cut.
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(label->objectName()));
        }
    }

    void tabMovesBetweenOkAndThePicture()
    {
        // Tab from OK goes to the picture and Tab again comes back to OK, so these are the only
        // two stops.
        QTest::keyClick(control<QPushButton>(m_box, "cmdOK"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QLabel>(m_box, "picIcon"));
        QTest::keyClick(control<QLabel>(m_box, "picIcon"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(m_box, "cmdOK"));
    }

    void linksOpenPagesAndKeepTheBoxOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");
        QTest::newRow("home page") << "lblHomePage" << "home-page";
        QTest::newRow("fully branded") << "lblCobrand" << "fully-branded";
    }

    void linksOpenPagesAndKeepTheBoxOpen()
    {
        QFETCH(QString, link);
        QFETCH(QString, page);
        auto *label = m_box->findChild<LinkLabel *>(link);
        QVERIFY(label);
        // The link labels carry the hand cursor's pixmap, compared image to image.
        QVERIFY(!label->cursor().pixmap().isNull());
        QCOMPARE(label->cursor().pixmap().toImage(), Pictures::handCursor().pixmap().toImage());
        QTest::mouseClick(label, Qt::LeftButton);
        // One click records exactly one opened page: the help address for that link's page name.
        QCOMPARE(m_runtime.opened, QStringList{modHelp::pageAddress(page)});
        QVERIFY(m_box->isVisible());
        QVERIFY(m_program->isLoaded(m_box));
    }

    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("okClicks");
        // okClicks is how often OK's clicked signal must fire: Enter and Esc go through OK, even
        // with focus on the picture, while the close box bypasses it.
        QTest::newRow("OK") << "OK" << 1;
        QTest::newRow("Enter") << "Enter" << 1;
        QTest::newRow("Enter on the picture") << "Enter on the picture" << 1;
        QTest::newRow("Esc") << "Esc" << 1;
        QTest::newRow("Esc on the picture") << "Esc on the picture" << 1;
        QTest::newRow("close box") << "close box" << 0;
    }

    void closes()
    {
        QFETCH(QString, how);
        QFETCH(int, okClicks);
        QSignalSpy clicks(control<QPushButton>(m_box, "cmdOK"), &QPushButton::clicked);
        if (how == QLatin1String("OK")) {
            QTest::mouseClick(control<QPushButton>(m_box, "cmdOK"), Qt::LeftButton);
        } else if (how.startsWith(QLatin1String("Enter"))) {
            if (how.endsWith(QLatin1String("picture")))
                control<QLabel>(m_box, "picIcon")->setFocus();
            // The key goes to whatever holds focus, OK or the picture, as a real key press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (how.startsWith(QLatin1String("Esc"))) {
            if (how.endsWith(QLatin1String("picture")))
                control<QLabel>(m_box, "picIcon")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            m_box->close();
        }
        QCOMPARE(clicks.size(), okClicks);
        QVERIFY(!m_program->isLoaded(m_box));
        // Closing unloads the box at once, but it is deleted only when deferred deletes run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_box.isNull()); // unloaded: the next opening starts afresh
        QVERIFY(m_runtime.opened.isEmpty());
    }

    void opensModallyOverTheMainWindowAndAfreshEachTime()
    {
        // The box from init is removed so that only boxes opened from the menu exist; cleanup's
        // delete then meets a null QPointer.
        delete m_box;
        auto *main = new frmMain(*m_program);
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main));

        // seen records what each answer found, in order; the comparison below checks that both
        // openings went the same way.
        QStringList seen;
        // Answers the box from inside its own event loop; closes whatever is
        // modal if the box is not what came up or does not close, so the test
        // cannot hang.
        auto answer = [&](bool clickLinks, Qt::Key key) {
            // The watchdog uses main as its context, so it is dropped when main is deleted and
            // cannot fire after the test.
            QTimer::singleShot(5000, main, [&seen] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    seen << QStringLiteral("still open");
                    modal->close();
                }
            });
            // Scheduled before trigger, this zero timer fires from inside the box's modal loop
            // once the box is up.
            QTimer::singleShot(0, main, [&, clickLinks, key] {
                QWidget *modal = QApplication::activeModalWidget();
                auto *box = qobject_cast<frmAbout *>(modal);
                if (!box) {
                    seen << QStringLiteral("no box");
                    if (modal)
                        modal->close();
                    return;
                }
                seen << QStringLiteral("box");
                // The offscreen platform may hand activation back to the main
                // window once; the keys are meant for the box.
                box->activateWindow();
                if (!QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }))
                    seen << QStringLiteral("not active");
                if (box->isModal() && box->parentWidget() == main && box->isVisible()
                    && m_program->isLoaded(box))
                    seen << QStringLiteral("modal over main");
                if (control<QLabel>(box, "Label1")->text() == ProductText)
                    seen << QStringLiteral("designed text");
                if (clickLinks) {
                    QTest::mouseClick(control<LinkLabel>(box, "lblHomePage"), Qt::LeftButton);
                    QTest::mouseClick(control<LinkLabel>(box, "lblCobrand"), Qt::LeftButton);
                    // Changing Label1 lets the second opening prove it is a new box: it must show
                    // ProductText again.
                    control<QLabel>(box, "Label1")->setText(QStringLiteral("changed"));
                }
                QTest::keyClick(QApplication::focusWidget(), key);
            });
        };

        // Escape answers the first opening, after both links are clicked; Return answers the
        // second.
        answer(true, Qt::Key_Escape);
        control<QAction>(main, "mnuAbout")->trigger();
        answer(false, Qt::Key_Return);
        control<QAction>(main, "mnuAbout")->trigger();

        QCOMPARE(seen, (QStringList{"box", "modal over main", "designed text", "box", "modal over main",
                                    "designed text"}));
        // Only the first opening clicked links, so exactly two pages open, home page first.
        QCOMPARE(m_runtime.opened, (QStringList{modHelp::pageAddress(QStringLiteral("home-page")),
                                                modHelp::pageAddress(QStringLiteral("fully-branded"))}));
        // No about box is left as a child of main, and main is the only window still loaded.
        QVERIFY(main->findChildren<frmAbout *>().isEmpty());
        QCOMPARE(m_program->loaded(), QList<QWidget *>{main});
        QVERIFY(main->isVisible());
        QVERIFY(m_runtime.boxes.isEmpty());
        delete main;
    }
};

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
