/*
 * Drives the main reading window through its public handlers, mouse, keyboard and accessibility
 * interfaces, and checks its texts, geometry, fonts, cursors and focus. For each test, init()
 * creates a fresh FakeRuntime, a Program built on it and a shown frmMain, and cleanup() deletes
 * only the window. A test steers a draw by queuing values in m_runtime.randomValues before the
 * click. Each draw takes the front value, and the fake counts reseeds and records opened addresses
 * and stored values for the test to read back. checkReady() captures the idle look that several
 * tests expect to return to.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <random>

#include "divination/crystalcatalogue.h"
#include "divination/frmmain.h"
#include "fakeprogram.h"
#include "outreach/modhelp.h"
#include "ui/accessibility.h"
#include "ui/designfonts.h"
#include "ui/pictures.h"

namespace {

// The description shown while no reading is drawn. checkReady() expects exactly this text in
// lblCrystalDesc.
const QString IdleText = QStringLiteral(
    "Gemscry generates a crystal based reading for your day-to-day problems. This will guide "
    "you to find solutions for your problems and help you attain your goals.");

// One float below 1.0: the largest value the generator may give.
const float JustBelowOne = std::nextafter(1.0f, 0.0f);

} // namespace

class TestFrmMain : public QObject
{
    Q_OBJECT

private:
    // Reassigned in every init(), so reseed counts, queued values and opened addresses never carry
    // over from one test to the next.
    FakeRuntime m_runtime;
    std::unique_ptr<Program> m_program;
    // Created in init() and deleted in cleanup(). m_program is not reset in cleanup(); it is only
    // replaced at the next init().
    frmMain *m_window = nullptr;

    // Looked up by object name on every call, so it always finds the ball of the window created
    // for the current test.
    PictureBox *picture() const { return m_window->findChild<PictureBox *>(QStringLiteral("picCrystal")); }
    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(QLatin1String(name)); }

    // Checks the idle state: no crystal name, the idle text, an enabled ball showing picture 32 of
    // the window's image list, and the designed 123 by 133 box. Tests use it at start, after
    // Refresh and after a link is followed.
    void checkReady()
    {
        QCOMPARE(label("lblCrystalName")->text(), QString());
        QCOMPARE(label("lblCrystalDesc")->text(), IdleText);
        QVERIFY(picture()->isEnabled());
        QCOMPARE(picture()->picture().toImage(), m_window->IMG().picture(32).toImage());
        QCOMPARE(picture()->size(), QSize(123, 133));
    }

private Q_SLOTS:
    void initTestCase()
    {
        DesignFonts::install();
        Accessibility::install();
    }

    void init()
    {
        m_runtime = FakeRuntime();
        m_program = std::make_unique<Program>(m_runtime);
        m_window = new frmMain(*m_program);
        m_window->show();
        // Waits until the window is exposed, so geometry, focus and simulated clicks act on a
        // laid-out, mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void startsReady()
    {
        checkReady();
        // The program already reports the window as loaded straight after construction and show().
        QVERIFY(m_program->isLoaded(m_window));
    }

    // Each row gives the random value, the crystal it must select and the ball's new size. The
    // test maps the value to a catalogue position as int(r * 31). For example, 12.5/31 times 31
    // truncates to 12 and 26.5/31 to 26. Aiming at the middle of a slot keeps the row away from
    // rounding at slot edges.
    void clickDrawsAReading_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("boxSize");
        QTest::newRow("r = 0") << 0.0f << QStringLiteral("Red Jasper") << QSize(122, 122);
        // JustBelowOne times 31 is about 30.9999982, which truncates to 30, the last position.
        QTest::newRow("r just below 1") << JustBelowOne << QStringLiteral("Aquamarine") << QSize(117, 117);
        QTest::newRow("ruby, 12/31") << (12.5f / 31.0f) << QStringLiteral("Ruby") << QSize(122, 105);
        QTest::newRow("lapis, flattest") << (26.5f / 31.0f) << QStringLiteral("Lapis Lazuli") << QSize(122, 86);
    }

    void clickDrawsAReading()
    {
        QFETCH(float, r);
        QFETCH(QString, name);
        QFETCH(QSize, boxSize);
        // A single queued value, which the draw consumes.
        m_runtime.randomValues = {r};
        // Saved so the test can show that the ball is resized in place, with its top-left corner
        // fixed.
        const QPoint topLeft = picture()->pos();

        QTest::mouseClick(picture(), Qt::LeftButton);

        // The count is 1, so exactly one reseed came with the one draw.
        QCOMPARE(m_runtime.reseeds, 1); // reseeded before the draw
        QCOMPARE(label("lblCrystalName")->text(), name);
        // The test repeats its own mapping from r to a position. The shown name, description and
        // picture are then all compared with the same catalogue entry, and the row's expected name
        // confirms the mapping.
        const int position = int(double(r) * 31);
        const CrystalEntry &entry = CrystalCatalogue::entry(position);
        QCOMPARE(QString::fromLatin1(entry.name), name);
        QCOMPARE(label("lblCrystalDesc")->text(), QString::fromLatin1(entry.description));
        QCOMPARE(picture()->picture().toImage(), m_window->IMG().picture(entry.picture()).toImage());
        // The box takes the drawn crystal's own size, which varies by entry; for example, the Ruby
        // row gives 122 by 105.
        QCOMPARE(picture()->size(), boxSize);
        QCOMPARE(picture()->pos(), topLeft);
        // A drawn reading disables the ball until Refresh is pressed.
        QVERIFY(!picture()->isEnabled());
    }

    void secondClickDuringAReadingDoesNothing()
    {
        // Two values are queued, but only the first is used. The second click and the Space key
        // reach a disabled ball, so one value and one reseed remain.
        m_runtime.randomValues = {0.0f, 0.5f};
        QTest::mouseClick(picture(), Qt::LeftButton);
        QTest::mouseClick(picture(), Qt::LeftButton);
        // The focus is set explicitly so the key event is aimed at the ball even though it is now
        // disabled.
        picture()->setFocus();
        QTest::keyClick(picture(), Qt::Key_Space);
        QCOMPARE(label("lblCrystalName")->text(), QStringLiteral("Red Jasper"));
        QCOMPARE(m_runtime.reseeds, 1);
        QCOMPARE(m_runtime.randomValues.size(), 1);
    }

    void keyboardDrawsLikeAClick()
    {
        m_runtime.randomValues = {0.0f};
        picture()->setFocus();
        // Return on the focused ball draws a reading just as a mouse click does.
        QTest::keyClick(picture(), Qt::Key_Return);
        QCOMPARE(label("lblCrystalName")->text(), QStringLiteral("Red Jasper"));
        QVERIFY(!picture()->isEnabled());
    }

    void refreshReturnsToTheBallFromEitherState()
    {
        auto *refresh = m_window->findChild<QPushButton *>(QStringLiteral("cmdRefresh"));
        // Refresh must be harmless while the window is idle.
        QTest::mouseClick(refresh, Qt::LeftButton); // in Ready: looks the same
        checkReady();

        m_runtime.randomValues = {JustBelowOne};
        // JustBelowOne selects the last crystal, so the Refresh that follows has a real reading to
        // clear.
        QTest::mouseClick(picture(), Qt::LeftButton);
        QVERIFY(!picture()->isEnabled());
        QTest::mouseClick(refresh, Qt::LeftButton);
        checkReady();

        // and the ball is clickable again
        m_runtime.randomValues = {0.0f};
        QTest::mouseClick(picture(), Qt::LeftButton);
        QCOMPARE(label("lblCrystalName")->text(), QStringLiteral("Red Jasper"));
    }

    void everyCrystalComesUpAboutEquallyOften()
    {
        // A fixed seed: the same draws on every run, so this cannot flake.
        std::mt19937 generator(20261212);
        // Each of the 31 crystals is expected 400 times. With p = 1/31 over 12400 draws, the
        // standard deviation is sqrt(400 * 30/31), about 19.7.
        constexpr int Draws = 31 * 400;
        QHash<QString, int> seen;
        auto *refresh = m_window->findChild<QPushButton *>(QStringLiteral("cmdRefresh"));
        for (int i = 0; i < Draws; ++i) {
            // generator() yields 32 bits. Shifting out 8 leaves 24, which a float holds exactly,
            // so the product lies in [0, 1). The largest possible value, (2^24 - 1) / 2^24, equals
            // JustBelowOne.
            m_runtime.randomValues = {float(generator() >> 8) * (1.0f / 16777216.0f)};
            // Calls the handler directly rather than simulating a click, and Refresh then
            // re-enables the ball for the next pass.
            m_window->picCrystal_Click();
            ++seen[label("lblCrystalName")->text()];
            refresh->click();
        }
        // Every crystal appeared at least once.
        QCOMPARE(seen.size(), 31);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            // 400 expected; 5 standard deviations is about +-100.
            QVERIFY2(it.value() > 300 && it.value() < 500,
                     qPrintable(it.key() + QStringLiteral(": ") + QString::number(it.value())));
        }
    }

    void screenReaderDrawsAndReadsAReading()
    {
        // While idle, the ball presents itself as a button named for the ball, with the press
        // action as its single action.
        QAccessibleInterface *ball = QAccessible::queryAccessibleInterface(picture());
        QVERIFY(ball);
        QCOMPARE(ball->role(), QAccessible::Button);
        QCOMPARE(ball->text(QAccessible::Name), QStringLiteral("Crystal ball"));
        QAccessibleActionInterface *actions = ball->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        m_runtime.randomValues = {0.0f};
        // Pressing through the accessibility interface draws a reading just as a click does.
        actions->doAction(QAccessibleActionInterface::pressAction());
        // After a draw, the ball's accessible name becomes the crystal name, and the disabled ball
        // offers no actions.
        QCOMPARE(ball->text(QAccessible::Name), QStringLiteral("Red Jasper"));
        QVERIFY(ball->state().disabled);
        QVERIFY(actions->actionNames().isEmpty());
        QAccessibleInterface *desc = QAccessible::queryAccessibleInterface(label("lblCrystalDesc"));
        QCOMPARE(desc->text(QAccessible::Name), QString::fromLatin1(CrystalCatalogue::entry(0).description));

        // Calls the Refresh handler directly; the ball's accessible name goes back to the idle
        // one.
        m_window->cmdRefresh_Click();
        QCOMPARE(ball->text(QAccessible::Name), QStringLiteral("Crystal ball"));

        // Links are links, named for where they lead, and pressable.
        QAccessibleInterface *forum = QAccessible::queryAccessibleInterface(label("Label14"));
        // Label14 is a link for assistive technology, and pressing it opens exactly one address,
        // whose page key is the home page.
        QCOMPARE(forum->role(), QAccessible::Link);
        QVERIFY(!forum->text(QAccessible::Name).isEmpty());
        forum->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_runtime.opened.size(), 1);
        QVERIFY(m_runtime.opened.first().endsWith(QStringLiteral("?page=home-page")));
    }

    // A screen reader is told the reading when it is drawn and the ball
    // when it is back, without the focus moving and without a visible mark.
    void readingAndBallAreAnnounced()
    {
        // A zero-size child of the window that carries messages meant only for screen readers.
        auto *announcer = m_window->findChild<Announcer *>();
        QVERIFY(announcer);
        QCOMPARE(announcer->message(), QString()); // nothing at load
        QCOMPARE(announcer->size(), QSize(0, 0));

        m_runtime.randomValues = {0.0f};
        QTest::keyClick(picture(), Qt::Key_Space);
        const CrystalEntry &drawn = CrystalCatalogue::entry(0);
        // The announcement is the crystal name, then ". ", then its description.
        const QString reading = QString::fromLatin1(drawn.name) + QStringLiteral(". ")
            + QString::fromLatin1(drawn.description);
        QCOMPARE(announcer->message(), reading);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Without announcements: a notification, named by the message and
        // shown, which is what makes a screen reader speak it.
        QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), reading);
        QVERIFY(announcer->isVisible());
#endif
        // The announcer stays zero-sized after announcing, so nothing visible appears.
        QCOMPARE(announcer->size(), QSize(0, 0));
        // A click that reaches the disabled ball draws nothing and tells
        // nothing new.
        m_runtime.randomValues = {JustBelowOne};
        // A direct handler call bypasses the disabled widget. The handler itself must draw
        // nothing, so the announcement stays the same reading.
        m_window->picCrystal_Click();
        QCOMPARE(announcer->message(), reading);

        m_window->cmdRefresh_Click();
        // Refresh replaces the reading with a message that the ball is back.
        QCOMPARE(announcer->message(), QStringLiteral("The crystal ball is back."));
    }

    // Each row names a menu action or a link label, and the page key that the opened address must
    // end with.
    void linksOpenTheirPages_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("key");
        QTest::newRow("mnuOnline") << "mnuOnline" << "help-web-page";
        QTest::newRow("mnuVisit") << "mnuVisit" << "home-page";
        QTest::newRow("mnuUpdate") << "mnuUpdate" << "download-web-page";
        QTest::newRow("mnuDonate") << "mnuDonate" << "donate";
        QTest::newRow("mnuMakeMoney") << "mnuMakeMoney" << "fully-branded";
        QTest::newRow("Label14") << "Label14" << "home-page";
        QTest::newRow("lblCobrand") << "lblCobrand" << "co-brand";
        QTest::newRow("lblFullBrand") << "lblFullBrand" << "fully-branded";
    }

    void linksOpenTheirPages()
    {
        QFETCH(QString, source);
        QFETCH(QString, key);
        // Menu entries are QActions, so anything not found as an action is looked up as a label
        // instead.
        if (auto *action = m_window->findChild<QAction *>(source)) {
            // "Make Money Online" is switched off as built: hidden, and so
            // out of reach. Its handler applies once it is switched on.
            if (!action->isVisible()) {
                // Triggering the hidden action opens nothing. It is then made visible, and the
                // second trigger must open its page.
                action->trigger();
                QVERIFY(m_runtime.opened.isEmpty());
                action->setVisible(true);
            }
            action->trigger();
        } else {
            auto *link = m_window->findChild<QLabel *>(source);
            QVERIFY(link);
            // lblCobrand and lblFullBrand share one rectangle, and the co-brand label is stacked
            // in front. The target label is raised so the click lands on it rather than on the
            // label covering it.
            link->raise();
            QTest::mouseClick(link, Qt::LeftButton);
        }
        // The expected address is a fixed prefix followed by the key. It must match both the
        // opened address and modHelp::pageAddress(key).
        const QString expected = QStringLiteral("http://www.velmora.example/gemscry/ssd.php?page=") + key;
        QCOMPARE(m_runtime.opened, QStringList{expected});
        QCOMPARE(modHelp::pageAddress(key), expected);
        // Opening a page changes nothing in the window, nor in the store:
        // "Check for Software Update" leaves the reminder's values alone.
        checkReady();
        QVERIFY(m_runtime.store.isEmpty());
    }

    void menuTreeAsDesigned()
    {
        const QList<QAction *> bar = m_window->menuBar()->actions();
        QStringList top;
        for (QAction *a : bar)
            top << a->text();
        // The top-level texts keep their & mnemonics. File and Help open menus, while Donate and
        // Make Money Online are plain actions on the bar.
        QCOMPARE(top, (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
        QVERIFY(bar.at(0)->menu() && bar.at(1)->menu());
        QVERIFY(!bar.at(2)->menu() && !bar.at(3)->menu());
        // The promotional entry is switched off: hidden, but still wired.
        QVERIFY(!bar.at(3)->isVisible());

        QStringList file;
        for (QAction *a : bar.at(0)->menu()->actions())
            file << a->text();
        // The File menu holds a single entry.
        QCOMPARE(file, QStringList{"E&xit"});

        QStringList help;
        for (QAction *a : bar.at(1)->menu()->actions())
            help << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(help, (QStringList{"&Online Help", "&Visit Us Online", "-",
                                    "Check for Software &Update", "-", "&About Software"}));
        // No action anywhere in the window has a keyboard shortcut or is checkable.
        for (QAction *a : m_window->findChildren<QAction *>())
            QVERIFY2(a->shortcut().isEmpty() && !a->isCheckable(), qPrintable(a->objectName()));
    }

    // A separator is a plain line: no caption is drawn beside it, and a
    // screen reader meets a separator with nothing to read, not an entry "-".
    void helpSeparatorsAreBareLines()
    {
        QMenu *help = m_window->findChild<QMenu *>(QStringLiteral("mnuHelp"));
        QVERIFY(help);
        QStringList separators;
        for (QAction *a : help->actions()) {
            if (a->isSeparator()) {
                separators << a->objectName();
                QVERIFY2(a->text().isEmpty(), qPrintable(a->objectName() + QLatin1Char('=') + a->text()));
            }
        }
        // The separators are identified by object name, in menu order.
        QCOMPARE(separators, (QStringList{"mnuSep1", "mnuSep2"}));

        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(help);
        QVERIFY(menu);
        QStringList roles;
        // Walks the accessible children of the Help menu. A separator's role is recorded, since it
        // has no name, and a separator may offer no action at all. The accessible names of the
        // other entries carry no &.
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface *entry = menu->child(i);
            const bool separator = entry->role() == QAccessible::Separator;
            roles << (separator ? QStringLiteral("separator") : entry->text(QAccessible::Name));
            if (separator) {
                QCOMPARE(entry->text(QAccessible::Name), QString());
                QVERIFY(entry->actionInterface() == nullptr
                        || entry->actionInterface()->actionNames().isEmpty());
            }
        }
        QCOMPARE(roles, (QStringList{"Online Help", "Visit Us Online", "separator",
                                     "Check for Software Update", "separator", "About Software"}));
    }

    void altDCarriesOutDonate()
    {
        m_window->activateWindow();
        // The window must be active before Alt+D can reach the menu bar.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // Alt+D works through the & mnemonic of the top-level Donate action, which has no menu, so
        // it is carried out at once.
        QTest::keyClick(m_window, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(m_runtime.opened,
                 QStringList{QStringLiteral("http://www.velmora.example/gemscry/ssd.php?page=donate")});
    }

    void windowIsFixedAndSizedAsDesigned()
    {
        QCOMPARE(m_window->centralWidget()->size(), QSize(608, 365));
        // Equal minimum and maximum sizes pin the window to one size.
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        const Qt::WindowFlags flags = m_window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Gemscry v1.10"));
        QVERIFY(!m_window->windowIcon().isNull());
        // The background colour is read from the central widget's palette, not the window's.
        QCOMPARE(m_window->centralWidget()->palette().color(QPalette::Window), QColor(190, 219, 255));
    }

    // QWidget::geometry() is relative to each widget's parent, so these rectangles are positions
    // inside the parent, not inside the window.
    void controlsAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("fraFullBrand") << "fraFullBrand" << QRect(1, 320, 607, 43);
        QTest::newRow("lblFullBrand") << "lblFullBrand" << QRect(8, 11, 591, 30);
        QTest::newRow("lblCobrand") << "lblCobrand" << QRect(8, 11, 591, 30);
        QTest::newRow("cmdRefresh") << "cmdRefresh" << QRect(328, 144, 73, 25);
        QTest::newRow("picCrystal") << "picCrystal" << QRect(9, 48, 123, 133);
        QTest::newRow("lblCrystalDesc") << "lblCrystalDesc" << QRect(8, 184, 589, 128);
        QTest::newRow("Label14") << "Label14" << QRect(139, 4, 330, 29);
    }

    void controlsAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto *w = m_window->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
    }

    void instructionLinesCentredOnOneLine()
    {
        // Auto-sized to their text, all on the same centre line as Refresh.
        const QWidget *refresh = m_window->findChild<QWidget *>(QStringLiteral("cmdRefresh"));
        // For cmdRefresh at x 328 with width 73, this gives 328 + 36 = 364. Each instruction
        // label's centre must lie within 1 pixel of it, and the crystal name's within 2.
        const int centre = refresh->x() + refresh->width() / 2;
        int previousBottom = 0;
        for (const char *name : {"lblLabel_0", "lblLabel_1", "lblLabel_2"}) {
            QLabel *l = label(name);
            QVERIFY(qAbs(l->x() + l->width() / 2 - centre) <= 1);
            QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
            // Size equal to the size hint shows each label was auto-sized to its text.
            QCOMPARE(l->size(), l->sizeHint()); // measured once, as Qt measures it
            // Each label starts at or below the bottom of the previous one, so they never overlap.
            QVERIFY(l->y() >= previousBottom); // one under the other
            previousBottom = l->y() + l->height();
        }
        QCOMPARE(label("lblLabel_0")->text(), QStringLiteral("Take a deep Breath."));
        QCOMPARE(label("lblLabel_1")->text(), QStringLiteral("Think of the problem on hand."));
        QCOMPARE(label("lblLabel_2")->text(), QStringLiteral("Click on the image on the left hand side."));

        m_runtime.randomValues = {0.0f};
        // The crystal name label is only resized once a reading sets its text, so its centring is
        // checked after a draw.
        m_window->picCrystal_Click();
        QLabel *name = label("lblCrystalName");
        QVERIFY(qAbs(name->x() + name->width() / 2 - centre) <= 2);
        QVERIFY(name->width() >= name->fontMetrics().horizontalAdvance(name->text()));
        QCOMPARE(name->size(), name->sizeHint());
    }

    void promotionalLabelsAsBuilt()
    {
        QLabel *cobrand = label("lblCobrand");
        QLabel *full = label("lblFullBrand");
        // Built with the co-brand label in front of the full-brand one.
        const QObjectList stack = cobrand->parent()->children();
        QVERIFY(stack.indexOf(cobrand) > stack.indexOf(full));
        QVERIFY(cobrand->autoFillBackground() && full->autoFillBackground());
        // The visible text keeps single ampersands literally and contains no doubled ones.
        QVERIFY(cobrand->text().contains(QStringLiteral("site's name &  link here. See \"Help\" for details.    Click")));
        QVERIFY(!cobrand->text().contains(QStringLiteral("&&")));
        // The pointers are set once the window is shown, from the event loop.
        QTRY_COMPARE(cobrand->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(full->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(label("Label14")->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(picture()->cursor().shape(), Qt::BitmapCursor);
        // The pointer's hot spot is the fingertip near the top centre.
        const QPoint hotSpot = full->cursor().hotSpot();
        // The hot spot must fall in a 4 by 4 pixel window around the fingertip.
        QVERIFY(hotSpot.x() >= 14 && hotSpot.x() <= 17 && hotSpot.y() >= 8 && hotSpot.y() <= 11);
        QCOMPARE(cobrand->cursor().hotSpot(), hotSpot);
        // The co-brand label alone has the monochrome hand, a two-colour
        // bitmap pointer; the others have the colour one.
        const QImage mono = Pictures::monochromeHandCursor().bitmap().toImage();
        QVERIFY(!mono.isNull());
        // The monochrome cursor is built from a bitmap and a mask, so it has no colour pixmap.
        QVERIFY(cobrand->cursor().pixmap().isNull());
        QCOMPARE(cobrand->cursor().bitmap().toImage(), mono);
        QCOMPARE(cobrand->cursor().mask().toImage(), Pictures::monochromeHandCursor().mask().toImage());
        for (QWidget *w : {static_cast<QWidget *>(full), static_cast<QWidget *>(label("Label14")),
                           static_cast<QWidget *>(picture())}) {
            // The other three widgets use the colour hand pixmap from Pictures.
            QVERIFY(!w->cursor().pixmap().isNull());
            QCOMPARE(w->cursor().pixmap().toImage(), Pictures::handCursor().pixmap().toImage());
        }
    }

    void firstFocusIsTheBall()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // When the window is activated, the ball holds the initial focus.
        QCOMPARE(QApplication::focusWidget(), picture());
        // A draw disables the ball, which hands the focus on to Refresh.
        m_runtime.randomValues = {0.0f};
        QTest::keyClick(picture(), Qt::Key_Space);
        // Disabling the ball during a draw passes the focus on to Refresh.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdRefresh"));
    }

    void focusMovesBetweenBallAndRefreshOnly()
    {
        QWidget *refresh = m_window->findChild<QWidget *>(QStringLiteral("cmdRefresh"));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        picture()->setFocus();
        // While idle, Tab alternates between the ball and Refresh only.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), refresh);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), picture());
        // During a reading the disabled ball drops out of the cycle.
        m_runtime.randomValues = {0.0f};
        QTest::keyClick(picture(), Qt::Key_Space);
        refresh->setFocus();
        QTest::keyClick(refresh, Qt::Key_Tab);
        // During a reading, Tab from Refresh finds no other stop, so the focus stays on Refresh.
        QCOMPARE(QApplication::focusWidget(), refresh);
    }

    void fontsStandInForTheDesignFonts()
    {
        // Design sizes at 96 dpi: 8.25 pt = 11 px, 9 pt = 12 px, 14.25 pt = 19 px.
        const struct { const char *name; int pixels; bool bold; } expected[] = {
            {"Label14", 11, true}, {"lblCobrand", 11, true}, {"cmdRefresh", 11, true},
            {"lblCrystalDesc", 12, true}, {"lblLabel_0", 12, true}, {"lblCrystalName", 19, true},
        };
        for (const auto &e : expected) {
            QWidget *w = m_window->findChild<QWidget *>(QLatin1String(e.name));
            const QFontInfo info(w->font());
            QCOMPARE(info.family(), DesignFonts::standInFamily());
            QCOMPARE(w->font().pixelSize(), e.pixels);
            QCOMPARE(w->font().bold(), e.bold);
        }
        // Label14 is drawn underlined, like a link.
        QVERIFY(label("Label14")->font().underline());
    }

    // For a wrapping label, heightForWidth(width) is the height its text needs. Not exceeding the
    // designed height means no description is clipped.
    void longestDescriptionFitsItsLabel()
    {
        QLabel *desc = label("lblCrystalDesc");
        // Sets each catalogue description in turn, so the longest one is covered whichever entry
        // it is.
        for (int p = 0; p < CrystalCatalogue::Count; ++p) {
            desc->setText(QString::fromLatin1(CrystalCatalogue::entry(p).description));
            QVERIFY2(desc->heightForWidth(desc->width()) <= desc->height(),
                     CrystalCatalogue::entry(p).name);
        }
        QLabel *forum = label("Label14");
        QVERIFY(forum->heightForWidth(forum->width()) <= forum->height());
        QLabel *full = label("lblFullBrand");
        QVERIFY(full->heightForWidth(full->width()) <= full->height());
        QLabel *cobrand = label("lblCobrand");
        QVERIFY(cobrand->heightForWidth(cobrand->width()) <= cobrand->height());
    }
};

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
