/*
 * Drives the referral screen frmNagScreen2 and checks its random appeal, its fixed window that
 * stays on top, its design fonts and colours, and its tab order. It also covers its prompted
 * fields, the space filter on e-mail fields, the text exposed to screen readers, and the
 * validation and address of a submitted referral. init() builds a FocusTakingRuntime, a Program on
 * it and a hidden frmStartup. Each test then calls open(), which queues random values and creates
 * the window. Fields are read and written through PromptedField, and the fake records message
 * boxes, opened addresses and endings for the assertions.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

#include "app/frmstartup.h"
#include "designtable.h"
#include "fakeprogram.h"
#include "outreach/frmnagscreen2.h"
#include "outreach/modhelp.h"
#include "outreach/modtellafriend.h"
#include "outreach/promptedfield.h"
#include "ui/accessibility.h"
#include "ui/designfonts.h"
#include "ui/pictures.h"

namespace {

// A real message box takes the keyboard focus away from the form while it
// is up. This fake moves it, for the same reason, to another control of the
// form, so a test can see where the focus is left once the box is answered.
class FocusTakingRuntime : public FakeRuntime
{
public:
    // A QPointer, so a widget deleted along with its window reads as null and is skipped.
    QPointer<QWidget> focusTaker;

    // Moves the focus before answering, so a test can see whether the form puts the focus back
    // once the box is closed.
    MessageButton messageBox(const MessageRequest &request) override
    {
        if (focusTaker)
            focusTaker->setFocus(Qt::ActiveWindowFocusReason);
        return FakeRuntime::messageBox(request);
    }
};

// Accepts navy (0, 0, 128) within 6 per channel, leaving room for the slight shading the style
// adds.
bool isNavy(const QColor &c)
{
    return c.red() <= 6 && c.green() <= 6 && qAbs(c.blue() - 128) <= 6;
}

const float JustBelowOne = std::nextafter(1.0f, 0.0f);

// The exact text Label3 must hold, including a typographic apostrophe (U+2019) and a run of 61
// spaces between its two paragraphs.
QString programsText()
{
    return QStringLiteral("If you have enjoyed this software you will surely be interested in our "
                          "other Velmora Softwares. From a single software, we have now grown to "
                          "become the world")
        + QChar(0x2019)
        + QStringLiteral("s largest resource of velmora softwares. Be it astrology, psychic, tarot, "
                         "numerology or occult, we have programs in all fields thus giving our users "
                         "a wide choice depending on their interests.")
        + QString(61, QLatin1Char(' '))
        + QStringLiteral("All the programs in the Velmora Softwares suite are simple and easy to use. "
                         "They are not only fun to use but also very informative. Try them out "
                         "today and share your experience with your friends and family. ");
}

// This order matches the five columns of submit_data's texts and the prompts in
// screenReaderNamesEveryField.
const char *const FieldNames[] = {"txtName", "txtEmail", "txtMessage", "txtFriendName",
                                  "txtFriendEmail"};

} // namespace

class TestFrmNagScreen2 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FocusTakingRuntime> m_runtime;
    std::unique_ptr<Program> m_program;
    // A QPointer, because iconWithoutStartupWindowIsTheProgramIcon deletes the startup window
    // early. It then reads as null, and the delete in cleanup() does nothing.
    QPointer<frmStartup> m_startup;
    // A QPointer, so cleanup() can delete it even when a test never called open(); deleting null
    // does nothing.
    QPointer<frmNagScreen2> m_window;

    // The default {0.5} selects appeal 2. The constructor has to show the window itself, since the
    // only step after it is waiting for the window to become active.
    void open(const QList<float> &randomValues = {0.5f})
    {
        m_runtime->randomValues = randomValues;
        m_window = new frmNagScreen2(*m_program);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    QWidget *field(const char *name) const { return m_window->findChild<QWidget *>(QLatin1String(name)); }
    QString textOf(const char *name) const { return PromptedField::text(field(name)); }
    void setTextOf(const char *name, const QString &text) { PromptedField::setText(field(name), text); }

    // QTest::keyClicks() takes ASCII only; a desktop's input method sends
    // other characters as text without a key code, as this does.
    static void typeText(QWidget *widget, const QString &text)
    {
        // Sends one press and one release per character, each with key code 0 and only the text.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }

    // Returns the five field texts in FieldNames order, which makes a simple snapshot to compare
    // before and after an action.
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const char *name : FieldNames)
            texts << textOf(name);
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        DesignFonts::install();
        Accessibility::install();
    }

    void init()
    {
        m_runtime = std::make_unique<FocusTakingRuntime>();
        m_program = std::make_unique<Program>(*m_runtime);
        m_startup = new frmStartup(*m_program); // loaded and hidden, as during a run
    }

    // Deletes in reverse order of creation: the windows first, then the program, then the runtime
    // the program was built on.
    void cleanup()
    {
        delete m_window;
        delete m_startup;
        m_program.reset();
        m_runtime.reset();
    }

    // The appeal index is int(r * 4). Just below 0.25 still gives 0, exactly 0.25 gives 1, and
    // JustBelowOne gives 3.
    void loadSetsCaptionIconAndOneAppeal_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("index");
        QTest::newRow("r = 0") << 0.0f << 0;
        QTest::newRow("just below a quarter") << std::nextafter(0.25f, 0.0f) << 0;
        QTest::newRow("a quarter") << 0.25f << 1;
        QTest::newRow("a half") << 0.5f << 2;
        QTest::newRow("three quarters") << 0.75f << 3;
        QTest::newRow("just below 1") << JustBelowOne << 3;
    }

    void loadSetsCaptionIconAndOneAppeal()
    {
        QFETCH(float, r);
        QFETCH(int, index);
        // A second value is queued so the test can show that loading draws once and leaves it in
        // the queue.
        open({r, 0.0f});

        QCOMPARE(m_window->windowTitle(), QStringLiteral("Gemscry v1.10"));
        QLabel *caption = control<QLabel>(m_window, "lblNagScreen2Caption");
        QCOMPARE(caption->text(), QStringLiteral("Gemscry v1.10"));
        // Size equal to the size hint shows the caption was auto-sized to its new text while its
        // position stayed fixed.
        QCOMPARE(caption->size(), caption->sizeHint()); // auto-sized to the new text
        QCOMPARE(caption->pos(), QPoint(72, 16));

        // The icon is image 1 of the startup window's list, which is why init() keeps a startup
        // window loaded.
        const QImage icon = m_startup->IMGIcon().picture(1).toImage();
        QVERIFY(!icon.isNull());
        QCOMPARE(control<QLabel>(m_window, "picNagscreen2Icon")->pixmap().toImage(), icon);
        // Converted to the icon's pixel format so the comparison is between pixels, not formats.
        QCOMPARE(m_window->windowIcon().pixmap(icon.size()).toImage().convertToFormat(icon.format()),
                 icon);
        QCOMPARE(control<QLabel>(m_window, "picNagscreen2Icon")->geometry(), QRect(24, 8, 36, 36));

        QCOMPARE(m_runtime->reseeds, 1);
        QCOMPARE(m_runtime->randomValues.size(), 1); // one draw
        const QString appeal = control<QLabel>(m_window, "Label2")->text();
        QCOMPARE(appeal, frmNagScreen2::appeal(index));

        // Fixed while the screen is open, whatever the user does there.
        QTest::mouseClick(control<QCheckBox>(m_window, "Check1"), Qt::LeftButton);
        control<QPushButton>(m_window, "cmdSubmit")->click();
        QTest::mouseClick(control<LinkLabel>(m_window, "lblGoToHome"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(m_window, "Label2")->text(), appeal);
        QCOMPARE(m_runtime->reseeds, 1);
        QCOMPARE(m_runtime->randomValues.size(), 1);
    }

    void theFourAppealsDiffer()
    {
        QStringList appeals;
        for (int i = 0; i < 4; ++i)
            appeals << frmNagScreen2::appeal(i);
        // After duplicates are removed, four texts remain, so the four appeals differ.
        appeals.removeDuplicates();
        QCOMPARE(appeals.size(), 4);
        QVERIFY(appeals.at(1).startsWith(QLatin1String("Visit Velmora regularly.")));
    }

    void iconWithoutStartupWindowIsTheProgramIcon()
    {
        // Without a startup window, the form falls back to the program's own icon.
        delete m_startup;
        open();
        QCOMPARE(control<QLabel>(m_window, "picNagscreen2Icon")->pixmap().toImage(),
                 Pictures::programIconPixmap().toImage());
    }

    void windowIsFixedOnTopAndAsDesigned()
    {
        open();
        QVERIFY(m_window->isVisible());
        QVERIFY(m_program->isLoaded(m_window));
        const Qt::WindowFlags flags = m_window->windowFlags();
        // The window stays on top, has only a close button in its customized frame, and is not
        // modal.
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!m_window->isModal());
        QCOMPARE(m_window->size(), QSize(741, 315));
        QCOMPARE(m_window->minimumSize(), QSize(741, 315));
        // Equal minimum and maximum at 741 by 315 fix the window's size.
        QCOMPARE(m_window->maximumSize(), QSize(741, 315));

        const QRect screen = m_window->screen()->availableGeometry();
        // Placed before the desktop adds its frame, so off by half a frame at most.
        const QPoint offCentre = m_window->frameGeometry().center() - screen.center();
        QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));

        QCOMPARE(control<QLabel>(m_window, "Label3")->text(), programsText());
        QCOMPARE(control<QGroupBox>(m_window, "Frame6")->title(), QStringLiteral("Download Velmora Softwares"));
        QCOMPARE(control<QGroupBox>(m_window, "Frame2")->title(), QStringLiteral("Refer A Friend"));
        QCOMPARE(control<QPushButton>(m_window, "cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
        QCOMPARE(control<QPushButton>(m_window, "cmdClose")->text(), QStringLiteral("E&xit"));
        QCOMPARE(control<QCheckBox>(m_window, "Check1")->text(), QStringLiteral("Click Here To Visit Velmora Now"));
        QVERIFY(!control<QCheckBox>(m_window, "Check1")->isChecked());
        QCOMPARE(control<LinkLabel>(m_window, "lblGoToHome")->text(), QStringLiteral("Click Here To Visit Velmora Softwares"));

        // The fields start with their prompts; the message box with its line break.
        QCOMPARE(fieldTexts(), (QStringList{"Your Name", "Your Email Address", "Your Message\r\n",
                                            "Friend's Name", "Friend's Email Address"}));
        // The trailing "\r\n" makes a second, empty block.
        QCOMPARE(control<QPlainTextEdit>(m_window, "txtMessage")->document()->blockCount(), 2);

        // The message box lies below its panel's lower edge: never seen.
        QVERIFY(control<QPlainTextEdit>(m_window, "txtMessage")->y() >= control<QGroupBox>(m_window, "Frame2")->height());
        // An empty visible region confirms the message box is fully clipped by its panel, while
        // txtName is not.
        QVERIFY(control<QPlainTextEdit>(m_window, "txtMessage")->visibleRegion().isEmpty());
        QVERIFY(!control<QLineEdit>(m_window, "txtName")->visibleRegion().isEmpty());

        // The panels are navy with white titles; the window is white.
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(255, 255, 255));
        for (QWidget *panel : {static_cast<QWidget *>(control<QGroupBox>(m_window, "Frame6")), static_cast<QWidget *>(control<QGroupBox>(m_window, "Frame2"))}) {
            QCOMPARE(panel->palette().color(QPalette::Window), QColor(0, 0, 128));
            QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        }
        // As drawn: mostly navy, with white pixels in the title band. The
        // style shades a group box's inside by a hair, hence "nearly".
        const QImage shot = m_window->grab().toImage();
        QCOMPARE(shot.size(), QSize(741, 315));
        QCOMPARE(shot.pixelColor(400, 10), QColor(255, 255, 255));
        for (QGroupBox *panel : {control<QGroupBox>(m_window, "Frame6"), control<QGroupBox>(m_window, "Frame2")}) {
            const QRect area = panel->geometry();
            // The panel's area minus its direct children, which are mapped into window
            // coordinates, leaves the bare panel background.
            QRegion bare(area);
            for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                bare -= child->geometry().translated(area.topLeft());
            int navy = 0;
            int pixels = 0;
            for (const QRect &part : bare) {
                for (int y = part.top(); y <= part.bottom(); ++y) {
                    for (int x = part.left(); x <= part.right(); ++x) {
                        navy += isNavy(shot.pixelColor(x, y));
                        ++pixels;
                    }
                }
            }
            // More than 80 percent of the bare pixels must be navy; for example, at least 801 of
            // 1000.
            QVERIFY2(navy > pixels * 8 / 10, qPrintable(panel->objectName()));
            bool whiteTitle = false;
            // Searches the top 16 rows, from x + 4 to x + 59, for any single pure white pixel of
            // the title.
            for (int y = area.top(); y < area.top() + 16 && !whiteTitle; ++y)
                for (int x = area.left() + 4; x < area.left() + 60 && !whiteTitle; ++x)
                    whiteTitle = shot.pixelColor(x, y) == QColor(255, 255, 255);
            QVERIFY2(whiteTitle, qPrintable(panel->objectName()));
        }
    }

    void fontsAndColoursAsDesigned_data()
    {
        // Design sizes at 96 dpi: 8.25 pt = 11 px, 9 pt = 12 px, 9.75 pt =
        // 13 px, 14.25 pt = 19 px, 18 pt = 24 px. An invalid colour is a
        // desktop colour, checked elsewhere.
        DesignTable::addColumns();
        // An invalid QColor marks a row whose colour is left to the desktop.
        const QColor desktop;
        QTest::newRow("Frame6") << "Frame6" << 13 << true << false << QColor(255, 255, 255);
        QTest::newRow("Frame2") << "Frame2" << 13 << true << false << QColor(255, 255, 255);
        QTest::newRow("lblGoToHome") << "lblGoToHome" << 12 << true << true << QColor(255, 255, 0);
        QTest::newRow("Label3") << "Label3" << 12 << false << false << QColor(255, 255, 255);
        QTest::newRow("cmdSubmit") << "cmdSubmit" << 11 << true << false << desktop;
        QTest::newRow("cmdClose") << "cmdClose" << 11 << false << false << desktop;
        QTest::newRow("Check1") << "Check1" << 19 << false << false << QColor(0, 0, 192);
        QTest::newRow("Label2") << "Label2" << 13 << true << false << desktop;
        QTest::newRow("lblNagScreen2Caption") << "lblNagScreen2Caption" << 24 << false << false << desktop;
        // All five fields use the same plain 11 pixel font.
        for (const char *box : FieldNames)
            QTest::newRow(box) << box << 11 << false << false << desktop;
    }

    void fontsAndColoursAsDesigned()
    {
        open();
        // Compares the current data row, as DesignTable defines it, against the opened window.
        DesignTable::checkRow(m_window);
    }

    void layoutNamesTheDesignFaces()
    {
        // Both design faces map to one stand-in, so only the layout can say
        // which one a control asks for: the form's boxes take the window's
        // face, the tick box and the appeal the panel face.
        open();
        const struct { const char *name; const char *family; } expected[] = {
            {"Check1", "Verdana"}, {"Label2", "Verdana"}, {"Frame2", "Verdana"}, {"Frame6", "Verdana"},
            {"txtName", "MS Sans Serif"}, {"txtEmail", "MS Sans Serif"}, {"txtMessage", "MS Sans Serif"},
            {"txtFriendName", "MS Sans Serif"}, {"txtFriendEmail", "MS Sans Serif"},
        };
        // Applies only the generated layout to a bare widget. This shows the family each control
        // asks for before any of the form's own code runs.
        Ui::frmNagScreen2 layout;
        QWidget bare;
        layout.setupUi(&bare);
        for (const auto &e : expected) {
            auto *w = bare.findChild<QWidget *>(QLatin1String(e.name));
            QVERIFY2(w, e.name);
            QCOMPARE(w->font().family(), QLatin1String(e.family));
        }
        QCOMPARE(bare.findChild<QWidget *>(QStringLiteral("cmdClose"))->font().family(),
                 QStringLiteral("MS Sans Serif"));
    }

    void textsFitTheirRectangles_data()
    {
        QTest::addColumn<int>("appeal");
        for (int i = 0; i < 4; ++i)
            QTest::addRow("appeal %d", i) << i;
    }

    void textsFitTheirRectangles()
    {
        QFETCH(int, appeal);
        // appeal / 4 selects exactly index appeal, since int((i / 4) * 4) is i.
        open({appeal / 4.0f});
        QCOMPARE(control<QLabel>(m_window, "Label2")->text(), frmNagScreen2::appeal(appeal));
        // Every label lies inside its container, and a wrapping label's text
        // needs no more height than its designed rectangle gives it.
        for (QLabel *label : m_window->findChildren<QLabel *>()) {
            // Each label's rectangle must lie inside its parent's rectangle. The failure message
            // reports the label's width.
            const QRect inside = label->parentWidget()->rect();
            QVERIFY2(inside.contains(label->geometry()),
                     qPrintable(label->objectName() + QStringLiteral(" needs ")
                                + QString::number(label->width())));
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(label->objectName() + QStringLiteral(" needs ")
                                    + QString::number(label->heightForWidth(label->width()))));
        }
        QCheckBox *check = control<QCheckBox>(m_window, "Check1");
        QVERIFY(check->sizeHint().width() <= check->width());
        // The text width, without the & mnemonic markers, must be strictly less than the button's
        // width.
        for (QPushButton *button : m_window->findChildren<QPushButton *>())
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&')))
                         < button->width(),
                     qPrintable(button->objectName()));
    }

    void focusStartsOnExitAndTabFollowsTheDesignedOrder()
    {
        open();
        // The initial focus is on Exit.
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(m_window, "cmdClose"));
        // Every field still shows its prompt: none had the focus.
        QCOMPARE(textOf("txtName"), QStringLiteral("Your Name"));

        QStringList order;
        // Ten Tabs cover nine distinct stops, and the tenth wraps back to Check1, which shows the
        // cycle closes. The icon label is one of the stops.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"Check1", "picNagscreen2Icon", "txtName", "cmdSubmit", "txtEmail",
                                     "txtFriendEmail", "txtFriendName", "txtMessage", "cmdClose",
                                     "Check1"}));
        // Tab leaves the message box rather than typing into it.
        QCOMPARE(textOf("txtMessage"), QStringLiteral("Your Message\r\n"));
    }

    void check1OpensTheHomePageOncePerTick()
    {
        open();
        QCheckBox *check = control<QCheckBox>(m_window, "Check1");
        const QString home = modHelp::pageAddress(QStringLiteral("home-page"));

        QTest::mouseClick(check, Qt::LeftButton);
        // A tick opens the home page once, and the box unticks itself straight after.
        QCOMPARE(m_runtime->opened, QStringList{home});
        QVERIFY(!check->isChecked());

        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
        QCOMPARE(m_runtime->opened, (QStringList{home, home}));
        QVERIFY(!check->isChecked());

        // A screen reader's toggle action, and ticking it from code, are
        // changes of value like any other.
        QAccessibleActionInterface *box = QAccessible::queryAccessibleInterface(check)->actionInterface();
        QVERIFY(box->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // The accessible toggle action also counts as a tick, so it opens the page and leaves the
        // box unticked.
        box->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(m_runtime->opened, (QStringList{home, home, home}));
        QVERIFY(!check->isChecked());
        // Ticking the box from code opens the page too, and again the box ends unticked.
        check->setChecked(true);
        QCOMPARE(m_runtime->opened.size(), 4);
        QVERIFY(!check->isChecked());

        // The handler finding the box unticked opens nothing.
        m_window->Check1_Click();
        QCOMPARE(m_runtime->opened.size(), 4);
        QCOMPARE(check->cursor().pixmap().toImage(), Pictures::handCursor().pixmap().toImage());
    }

    void lblGoToHomeOpensTheSoftwaresPage()
    {
        open();
        LinkLabel *link = control<LinkLabel>(m_window, "lblGoToHome");
        // The link is auto-sized to its text and uses the colour hand cursor.
        QCOMPARE(link->size(), link->sizeHint());
        QCOMPARE(link->cursor().pixmap().toImage(), Pictures::handCursor().pixmap().toImage());
        QTest::mouseClick(link, Qt::LeftButton);
        // Following the link opens its page and leaves the window open.
        QCOMPARE(m_runtime->opened, QStringList{modHelp::pageAddress(QStringLiteral("velmorasoftwares"))});
        QVERIFY(m_window->isVisible());
    }

    // On entering a field, the text is cleared only when, trimmed of plain spaces, it equals that
    // field's own prompt with the same case. A tab, a no-break space, a line break or another
    // field's prompt prevents the match. On leaving, the prompt comes back only if the text is
    // empty or only plain spaces; any other text stays untrimmed.
    void promptTransitions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("afterEntering");
        QTest::addColumn<QString>("afterLeaving");
        QTest::newRow("name prompt") << "txtName" << "Your Name" << "" << "Your Name";
        QTest::newRow("prompt after spaces") << "txtName" << "  Your Name" << "" << "Your Name";
        QTest::newRow("prompt before spaces") << "txtName" << "Your Name   " << "" << "Your Name";
        QTest::newRow("prompt in other case") << "txtName" << "your name" << "your name" << "your name";
        QTest::newRow("prompt after a tab") << "txtName" << "\tYour Name" << "\tYour Name" << "\tYour Name";
        QTest::newRow("only spaces") << "txtName" << "   " << "   " << "Your Name";
        QTest::newRow("empty") << "txtName" << "" << "" << "Your Name";
        QTest::newRow("input stays untrimmed") << "txtName" << " Bo " << " Bo " << " Bo ";
        QTest::newRow("e-mail prompt") << "txtEmail" << "Your Email Address" << "" << "Your Email Address";
        QTest::newRow("friend's name prompt") << "txtFriendName" << "Friend's Name" << "" << "Friend's Name";
        QTest::newRow("friend's e-mail prompt")
            << "txtFriendEmail" << "Friend's Email Address" << "" << "Friend's Email Address";
        QTest::newRow("friend's e-mail, another field's prompt")
            << "txtFriendEmail" << "Your Email Address" << "Your Email Address" << "Your Email Address";
        QTest::newRow("untouched message box") << "txtMessage" << "Your Message\r\n"
                                               << "Your Message\r\n" << "Your Message\r\n";
        QTest::newRow("bare message prompt") << "txtMessage" << "Your Message" << "" << "Your Message";
        QTest::newRow("message prompt with spaces") << "txtMessage" << " Your Message  " << "" << "Your Message";
        QTest::newRow("only line breaks") << "txtMessage" << "\r\n\r\n" << "\r\n\r\n" << "\r\n\r\n";
        QTest::newRow("emptied message box") << "txtMessage" << "" << "" << "Your Message";
        const QString nbspPrompt = QChar(0xa0) + QStringLiteral("Your Message");
        QTest::newRow("no-break space before the message prompt")
            << "txtMessage" << nbspPrompt << nbspPrompt << nbspPrompt;
        const QString nbspName = QStringLiteral("Your Name") + QChar(0xa0);
        QTest::newRow("no-break space after the name prompt") << "txtName" << nbspName << nbspName << nbspName;
    }

    void promptTransitions()
    {
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(QString, afterEntering);
        QFETCH(QString, afterLeaving);
        open();
        // The Latin-1 bytes are kept in a named variable so constData() stays valid across the
        // calls below.
        const QByteArray key = name.toLatin1();
        setTextOf(key.constData(), before);
        QCOMPARE(textOf(key.constData()), before);

        // The focus reason matters: the next test shows that a popup or another window neither
        // clears nor restores a prompt.
        field(key.constData())->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), field(key.constData()));
        QCOMPARE(textOf(key.constData()), afterEntering);

        control<QPushButton>(m_window, "cmdClose")->setFocus(Qt::TabFocusReason);
        QCOMPARE(textOf(key.constData()), afterLeaving);
    }

    void leavingForAPopupOrAnotherWindowKeepsAnEmptyField_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("context menu") << int(Qt::PopupFocusReason);
        QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason);
    }

    // A focus change caused by a popup or by switching windows leaves the field alone in both
    // directions.
    void leavingForAPopupOrAnotherWindowKeepsAnEmptyField()
    {
        QFETCH(int, reason);
        open();
        QWidget *email = field("txtEmail");
        email->setFocus(Qt::TabFocusReason);
        QCOMPARE(textOf("txtEmail"), QString());
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(email, &out);
        QCOMPARE(textOf("txtEmail"), QString());
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        // The prompt is set while the focus is out, and a focus-in of the same reason does not
        // clear it.
        setTextOf("txtEmail", QStringLiteral("Your Email Address"));
        QApplication::sendEvent(email, &in);
        QCOMPARE(textOf("txtEmail"), QStringLiteral("Your Email Address"));
    }

    // The two e-mail fields drop every typed space and raise one message box per space. For
    // example, " x y" becomes "xy" with two boxes. The other fields accept spaces.
    void typedSpace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("messages");
        QTest::newRow("e-mail") << "txtEmail" << "a b@c.d" << "ab@c.d" << 1;
        QTest::newRow("friend's e-mail, two spaces") << "txtFriendEmail" << " x y" << "xy" << 2;
        QTest::newRow("name takes spaces") << "txtName" << "Ann Lee " << "Ann Lee " << 0;
        QTest::newRow("friend's name takes spaces") << "txtFriendName" << "Bo Lee" << "Bo Lee" << 0;
        QTest::newRow("message takes spaces") << "txtMessage" << "hi there" << "hi there" << 0;
    }

    void typedSpace()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, messages);
        open();
        const QByteArray key = name.toLatin1();
        QWidget *box = field(key.constData());
        box->setFocus(Qt::TabFocusReason);
        setTextOf(key.constData(), QString());
        // Each box takes the focus to Exit, so the final check shows the form returns the focus to
        // the field after each box.
        m_runtime->focusTaker = control<QPushButton>(m_window, "cmdClose");

        // keyClicks sends real key events, since the filter applies to typed keys.
        QTest::keyClicks(box, typed);

        QCOMPARE(textOf(key.constData()), text);
        QCOMPARE(m_runtime->boxes.size(), messages);
        for (const MessageRequest &request : std::as_const(m_runtime->boxes)) {
            QCOMPARE(request.text, QStringLiteral("Email Address Cannot Contain Space"));
            QCOMPARE(request.icon, MessageIcon::Critical);
            QCOMPARE(request.buttons, int(OkButton));
            QCOMPARE(request.parent, m_window.data());
        }
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void tabIntoAFieldSelectsNothing_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("Tab") << int(Qt::TabFocusReason);
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason);
        QTest::newRow("mouse") << int(Qt::MouseFocusReason);
    }

    void tabIntoAFieldSelectsNothing()
    {
        QFETCH(int, reason);
        open();
        auto *name = qobject_cast<QLineEdit *>(field("txtName"));
        setTextOf("txtName", QStringLiteral("Ann"));
        name->setFocus(Qt::FocusReason(reason));
        QCOMPARE(QApplication::focusWidget(), name);
        // Entering the field by any of these reasons selects none of its text.
        QVERIFY(!name->hasSelectedText());
        // The next key adds to what was typed instead of replacing it.
        QTest::keyClicks(name, QStringLiteral(" Lee"));
        QCOMPARE(textOf("txtName"), QStringLiteral("Ann Lee"));
    }

    void screenReaderNamesEveryField()
    {
        open();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.data());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Gemscry v1.10"));
        // The message field's accessible name is its prompt without the line break.
        const QStringList prompts{"Your Name", "Your Email Address", "Your Message", "Friend's Name",
                                  "Friend's Email Address"};
        for (int i = 0; i < prompts.size(); ++i) {
            QWidget *box = field(FieldNames[i]);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(iface->text(QAccessible::Name), prompts.at(i));
            // Still the same name once the prompt is gone and input shows.
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, QStringLiteral("x"));
            // Typing has already cleared the prompt, yet the accessible name stays the prompt.
            QCOMPARE(iface->text(QAccessible::Name), prompts.at(i));
        }
        QAccessibleInterface *icon = QAccessible::queryAccessibleInterface(control<QLabel>(m_window, "picNagscreen2Icon"));
        QVERIFY(!icon->text(QAccessible::Name).isEmpty());
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(control<LinkLabel>(m_window, "lblGoToHome"));
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Click Here To Visit Velmora Softwares"));
    }

    // Orca reads a field's line by joining the attribute runs of its text;
    // runs that stop short of the end dropped the last character.
    void screenReaderReadsAFieldsWholeText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << "txtName" << "Ann Lee";
        QTest::newRow("e-mail") << "txtEmail" << "ann@example.org";
        QTest::newRow("one character") << "txtFriendName" << "B";
        QTest::newRow("empty") << "txtFriendEmail" << "";
    }

    void screenReaderReadsAFieldsWholeText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        open();
        // qPrintable's temporary lives until the end of this full expression, which is long enough
        // for field() to copy it.
        QWidget *box = field(qPrintable(name));
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
        QAccessibleTextInterface *read = QAccessible::queryAccessibleInterface(box)->textInterface();
        QVERIFY(read);
        QCOMPARE(read->characterCount(), text.size());
        QCOMPARE(read->text(0, read->characterCount()), text);
        // After typing, the cursor sits at the end of the text.
        QCOMPARE(read->cursorPosition(), text.size());
        // One run, no attributes, from any offset up to the end.
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -1;
            int end = -1;
            QCOMPARE(read->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, text.size());
        }
        int start = -1;
        int end = -1;
        // qMax keeps the offset at 0 for the empty row.
        QCOMPARE(read->textAtOffset(qMax(0, int(text.size()) - 1), QAccessible::LineBoundary, &start, &end),
                 text);
        if (!text.isEmpty()) {
            // Each character stands on the field, left to right.
            const QRect first = read->characterRect(0);
            const QRect last = read->characterRect(int(text.size()) - 1);
            const QRect onScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
            QVERIFY(onScreen.contains(first.center()));
            QVERIFY(onScreen.contains(last.center()));
            QVERIFY(first.x() <= last.x());
            // The centre of the first character's rectangle maps back to offset 0.
            QCOMPARE(read->offsetAtPoint(first.center()), 0);
        }
    }

    void messageIsSentAsTyped()
    {
        open();
        setTextOf("txtName", QStringLiteral("Ann"));
        setTextOf("txtEmail", QStringLiteral("ann@x.example"));
        setTextOf("txtFriendName", QStringLiteral("Bo"));
        setTextOf("txtFriendEmail", QStringLiteral("bo@y.example"));
        auto *message = qobject_cast<QPlainTextEdit *>(field("txtMessage"));
        message->setFocus(Qt::TabFocusReason);
        // The message box still holds its prompt text, since Tab does not clear it. Selecting all
        // makes the typed text replace it.
        message->selectAll();
        const QChar nbsp(0xa0);
        // A no-break space, a line break from Enter and one from Shift+Enter,
        // and letters beyond Latin-1.
        typeText(message, QStringLiteral("a") + nbsp + QStringLiteral("b"));
        QTest::keyClick(message, Qt::Key_Return);
        typeText(message, QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac") + nbsp);
        QTest::keyClick(message, Qt::Key_Return, Qt::ShiftModifier);
        typeText(message, QStringLiteral("c"));

        control<QPushButton>(m_window, "cmdSubmit")->click();
        const QString typed = QStringLiteral("a") + nbsp + QStringLiteral("b\r\n")
            + QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac") + nbsp + QStringLiteral("\r\nc");
        // Enter and Shift+Enter both become "\r\n" in the record, and the no-break spaces are kept
        // as typed.
        QCOMPARE(m_window->referralRecord().Message, typed);
        QCOMPARE(m_runtime->opened.size(), 1);
        // The address carries the message as taf3, percent-encoded from UTF-8. A no-break space
        // becomes %C2%A0, a line break %0D%0A, and non-Latin-1 letters appear as their
        // percent-encoded bytes.
        QVERIFY(m_runtime->opened.constFirst().contains(
            QLatin1String("&taf3=a%C2%A0b%0D%0A%E6%97%A5%E6%9C%AC%C2%A0%0D%0Ac&taf4=")));
    }

    void pastedSpaceIsNotFiltered()
    {
        open();
        QWidget *email = field("txtFriendEmail");
        email->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(QStringLiteral("bo lee@x.example"));
        QTest::keyClick(email, Qt::Key_V, Qt::ControlModifier);
        // A pasted space is kept, since the filter only sees typed keys, and no box appears.
        QCOMPARE(textOf("txtFriendEmail"), QStringLiteral("bo lee@x.example"));
        QVERIFY(m_runtime->boxes.isEmpty());
    }

    // Untouched form reports a bad address rather than a missing name, so the addresses are
    // checked before the name. The case-differs row shows the distinct check is case-sensitive. An
    // address with both "@" and "." anywhere passes. A bare message prompt is reported before a
    // missing friend's name. A friend's name of only spaces counts as missing. An empty expected
    // message means the referral is sent.
    void submit_data()
    {
        QTest::addColumn<QStringList>("texts"); // name, email, message, friend's name, friend's email
        QTest::addColumn<QString>("message");
        const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
        const QString proper = QStringLiteral("Please Enter Proper Email Address");
        const QString msg = QStringLiteral("Your Message\r\n");
        QTest::newRow("untouched form")
            << QStringList{"Your Name", "Your Email Address", msg, "Friend's Name", "Friend's Email Address"}
            << proper;
        QTest::newRow("same address")
            << QStringList{"Ann", "ann@x.example", msg, "Bo", "ann@x.example"} << distinct;
        QTest::newRow("same address, other outer spaces")
            << QStringList{"Ann", "  ann@x.example", msg, "Bo", "ann@x.example "} << distinct;
        QTest::newRow("no @") << QStringList{"Ann", "ann.x.example", msg, "Bo", "bo@y.example"} << proper;
        QTest::newRow("no .") << QStringList{"Ann", "ann@x.example", msg, "Bo", "bo@example"} << proper;
        QTest::newRow("case differs, name missing")
            << QStringList{"Your Name", "Ann@x.example", msg, "Bo", "ann@x.example"}
            << "Please Enter Your Name";
        QTest::newRow("message is the bare prompt")
            << QStringList{"Ann", "ann@x.example", "Your Message", "Friend's Name", "bo@y.example"}
            << "Please Enter Your Message";
        QTest::newRow("friend's name missing")
            << QStringList{"Ann", "ann@x.example", msg, "  ", "bo@y.example"} << "Please Enter Your Friend's Name";
        QTest::newRow("dot only before @ is sent")
            << QStringList{"Ann", "ann.lee@x", msg, "Bo", "bo@y.example"} << "";
        QTest::newRow("untouched message is sent")
            << QStringList{" Ann ", "ann@x.example", msg, "Bo & Co", "bo@y.example"} << "";
    }

    void submit()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        open();
        for (int i = 0; i < 5; ++i)
            setTextOf(FieldNames[i], texts.at(i));
        QWidget *focused = field("txtFriendName");
        focused->setFocus(Qt::MouseFocusReason);
        // A snapshot before the click, compared after it, shows that submitting never rewrites the
        // fields.
        const QStringList before = fieldTexts();
        // If validation fails, the fake box moves the focus to Exit, so the later check shows the
        // handler moves no focus of its own.
        m_runtime->focusTaker = control<QPushButton>(m_window, "cmdClose");
        m_runtime->boxes.clear();

        control<QPushButton>(m_window, "cmdSubmit")->click();

        // The record is written first, on every click, trimmed of spaces only.
        const ReferralRecord &record = m_window->referralRecord();
        QCOMPARE(record.Name, modTellAFriend::trimSpaces(before.at(0)));
        QCOMPARE(record.Email, modTellAFriend::trimSpaces(before.at(1)));
        QCOMPARE(record.Message, modTellAFriend::trimSpaces(before.at(2)));
        QCOMPARE(record.FriendName, modTellAFriend::trimSpaces(before.at(3)));
        QCOMPARE(record.FriendEmail, modTellAFriend::trimSpaces(before.at(4)));

        if (message.isEmpty()) {
            QVERIFY(m_runtime->boxes.isEmpty());
            // A sent referral opens exactly the address built from the record, and the window
            // keeps that address.
            QCOMPARE(m_runtime->opened, QStringList{modTellAFriend::referralAddress(record)});
            QCOMPARE(m_window->referralAddress(), m_runtime->opened.constFirst());
        } else {
            QCOMPARE(m_runtime->boxes.size(), 1);
            const MessageRequest &box = m_runtime->boxes.constFirst();
            QCOMPARE(box.text, message);
            QCOMPARE(box.icon, MessageIcon::Critical);
            QCOMPARE(box.buttons, int(OkButton));
            QCOMPARE(box.parent, m_window.data());
            QVERIFY(m_runtime->opened.isEmpty());
            QVERIFY(m_window->referralAddress().isEmpty());
            // The handler moves no focus of its own (the fake box took it).
            QCOMPARE(QApplication::focusWidget(), control<QPushButton>(m_window, "cmdClose"));
        }
        QCOMPARE(fieldTexts(), before);
        QVERIFY(m_window->isVisible());
        // Submitting never ends the program or closes the screen.
        QVERIFY(m_runtime->endings.isEmpty());
    }

    void submitMovesNoFocus()
    {
        open();
        setTextOf("txtEmail", QStringLiteral("same@x.example"));
        setTextOf("txtFriendEmail", QStringLiteral("same@x.example"));
        field("txtFriendName")->setFocus(Qt::MouseFocusReason);
        control<QPushButton>(m_window, "cmdSubmit")->click();
        QCOMPARE(m_runtime->boxes.size(), 1);
        // With no focusTaker set, the box takes no focus, so the field keeps it. Its prompt is
        // therefore never restored.
        QCOMPARE(QApplication::focusWidget(), field("txtFriendName"));
        QCOMPARE(textOf("txtFriendName"), QString()); // entered, not left
    }

    void successfulSubmissionCanBeRepeated()
    {
        open();
        setTextOf("txtName", QStringLiteral("Ann"));
        setTextOf("txtEmail", QStringLiteral("ann+gems@x.example"));
        setTextOf("txtFriendName", QStringLiteral("Bo"));
        setTextOf("txtFriendEmail", QStringLiteral("bo@y.example"));
        const QStringList before = fieldTexts();

        QTest::mouseClick(control<QPushButton>(m_window, "cmdSubmit"), Qt::LeftButton);
        // Alt+N is the mnemonic of "Refer A Friend &Now", so it submits the same fields a second
        // time.
        QTest::keyClick(m_window, Qt::Key_N, Qt::AltModifier);

        QTRY_COMPARE(m_runtime->opened.size(), 2); // the access key's click is animated
        QCOMPARE(m_runtime->opened.at(0), m_runtime->opened.at(1));
        // In the expected address, "+" is encoded as %2B while "@" stays literal. The untouched
        // message prompt is sent with %20 and %0D%0A. taf6 carries the product folder address.
        const QString expected = modHelp::pageAddress(QStringLiteral("vlsw-refer-a-friend"))
            + QLatin1String("&taf1=Ann&taf2=ann%2Bgems@x.example&taf3=Your%20Message%0D%0A&taf4=Bo"
                            "&taf5=bo@y.example&taf6=")
            + modTellAFriend::productFolderAddress();
        QCOMPARE(m_runtime->opened.at(0), expected);
        // Both successful submissions leave the fields as they were and the window open, and show
        // no message box.
        QCOMPARE(fieldTexts(), before);
        QVERIFY(m_window->isVisible());
        QVERIFY(m_runtime->boxes.isEmpty());
    }
};

QTEST_MAIN(TestFrmNagScreen2)
#include "tst_frmnagscreen2.moc"
