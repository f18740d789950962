/*
 * Tests the referral helpers of modTellAFriend: space trimming, the checks on the two email
 * addresses, the per-field missing-value check and its order, the address built from a
 * ReferralRecord, and SubmitReferral driven through a FakeRuntime. The data slots feed rows to
 * their test slots through QFETCH, with complete() and with() making records that differ from a
 * full one in a single field. decodedQuery() reads the built address back the way a site would, so
 * each value can be compared with what went in. A submission either shows one critical box or
 * opens the address, and FakeRuntime records both in boxes, opened and events.
 */
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "fakeruntime.h"
#include "outreach/modhelp.h"
#include "outreach/modtellafriend.h"

using namespace modTellAFriend;

// Lets ReferralRecord be a QTest column type, which addColumn<ReferralRecord> and QFETCH both
// need.
Q_DECLARE_METATYPE(ReferralRecord)

namespace {

// Every field holds a plain value that passes all checks, as the "complete" row expects no
// message.
ReferralRecord complete()
{
    return {QStringLiteral("Ann"), QStringLiteral("ann@example.org"), QStringLiteral("Try it"),
            QStringLiteral("Bo"), QStringLiteral("bo@example.org")};
}

// Returns complete() with one field set to value; the name must match exactly, and every name
// other than the first four sets FriendEmail.
ReferralRecord with(const char *field, const QString &value)
{
    ReferralRecord record = complete();
    const QByteArray name(field);
    QString *target = name == "Name"      ? &record.Name
        : name == "Email"                 ? &record.Email
        : name == "Message"               ? &record.Message
        : name == "FriendName"            ? &record.FriendName
                                          : &record.FriendEmail;
    *target = value;
    return record;
}

// Decodes the query the way a site's form decoder does: "+" is a space,
// then every %XX is a UTF-8 byte.
QList<QPair<QString, QString>> decodedQuery(const QString &address)
{
    // Takes everything after the first '?'; with no '?' at all, indexOf gives -1 and mid(0) keeps
    // the whole address.
    QString query = address.mid(address.indexOf(QLatin1Char('?')) + 1);
    // Plus signs become spaces before percent-decoding, so a "+" sent as %2B survives as "+"; in
    // the other order it would turn into a space as well.
    query.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrlQuery(query).queryItems(QUrl::FullyDecoded);
}

} // namespace

class TestModTellAFriend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trimRemovesOnlySpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("spaces both ends") << "  a b  " << "a b";
        QTest::newRow("only spaces") << "    " << "";
        QTest::newRow("empty") << "" << "";
        // Only U+0020 is trimmed: a tab, CR, LF or no-break space at either end stays, as the next
        // two rows show too.
        QTest::newRow("tab stays") << "\t a \t" << "\t a \t";
        QTest::newRow("line break stays") << " Your Message\r\n " << "Your Message\r\n";
        QTest::newRow("no-break space stays") << QStringLiteral(" \u00a0x ") << QStringLiteral("\u00a0x");
    }

    void trimRemovesOnlySpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(trimSpaces(text), trimmed);
    }

    void emailAddressTests_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QString>("message");
        const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
        const QString proper = QStringLiteral("Please Enter Proper Email Address");
        // The prompts differ from each other, so they pass the sameness check and fail only the
        // '@' check.
        QTest::newRow("both prompts: distinct, but no @") << emailPrompt() << friendEmailPrompt() << proper;
        QTest::newRow("same address") << "a@b.c" << "a@b.c" << distinct;
        QTest::newRow("same address, other outer spaces") << "  a@b.c" << "a@b.c   " << distinct;
        // "" and "  " are equal once trimmed, and sameness is reported before form, so two empty
        // boxes get the distinct message.
        QTest::newRow("both empty") << "" << "  " << distinct;
        // The comparison keeps case, so addresses differing only in case pass.
        QTest::newRow("differ in case only") << "A@b.c" << "a@b.c" << "";
        QTest::newRow("mine without @") << "ab.c" << "x@y.z" << proper;
        QTest::newRow("friend's without @") << "a@b.c" << "xy.z" << proper;
        QTest::newRow("mine without .") << "a@bc" << "x@y.z" << proper;
        QTest::newRow("friend's without .") << "a@b.c" << "x@yz" << proper;
        // Only the presence of '@' and '.' somewhere is checked, not their order or how many there
        // are.
        QTest::newRow("only . before @") << "a.b@c" << "x.y@z" << "";
        QTest::newRow("nothing but @ and .") << "@." << ".@" << "";
        QTest::newRow("several @") << "a@@b.c" << "x@y@z." << "";
        QTest::newRow("inner space passes") << "a b@c.d" << "x@y.z" << "";
        // A tab is not trimmed, so these two addresses differ.
        QTest::newRow("same but for a tab") << "a@b.c\t" << "a@b.c" << "";
    }

    void emailAddressTests()
    {
        QFETCH(QString, email);
        QFETCH(QString, friendEmail);
        QFETCH(QString, message);
        QCOMPARE(emailAddressesMessage(email, friendEmail), message);
    }

    void submitTestsInFieldOrder_data()
    {
        QTest::addColumn<ReferralRecord>("record");
        QTest::addColumn<QString>("message");
        const QString name = QStringLiteral("Please Enter Your Name");
        const QString email = QStringLiteral("Please Enter Your Email");
        const QString msg = QStringLiteral("Please Enter Your Message");
        const QString friendName = QStringLiteral("Please Enter Your Friend's Name");
        const QString friendEmail = QStringLiteral("Please Enter Your Friend's Email");
        // missingValueMessage reports only the first failing field, in the order Name, Email,
        // Message, FriendName, FriendEmail.
        QTest::newRow("complete") << complete() << "";
        QTest::newRow("all missing reports the name only") << ReferralRecord() << name;
        QTest::newRow("all prompts reports the name only")
            << ReferralRecord{namePrompt(), emailPrompt(), messagePrompt(), friendNamePrompt(),
                              friendEmailPrompt()}
            << name;
        QTest::newRow("name is the prompt") << with("Name", "Your Name") << name;
        QTest::newRow("name is the prompt with spaces") << with("Name", "  Your Name ") << name;
        QTest::newRow("name is only spaces") << with("Name", "   ") << name;
        // A field counts as its prompt only when it matches exactly after space trimming, keeping
        // case and tabs.
        QTest::newRow("prompt in other case is a name") << with("Name", "your name") << "";
        QTest::newRow("prompt after a tab is a name") << with("Name", "\tYour Name") << "";
        QTest::newRow("email empty") << with("Email", "") << email;
        QTest::newRow("email is the prompt") << with("Email", "Your Email Address") << email;
        QTest::newRow("message is the prompt") << with("Message", "Your Message") << msg;
        // The prompt followed by CRLF no longer equals the prompt, so it passes as a message.
        QTest::newRow("untouched message box is a message") << with("Message", "Your Message\r\n") << "";
        QTest::newRow("only line breaks is a message") << with("Message", "\r\n\r\n") << "";
        ReferralRecord both = with("Message", "Your Message");
        both.FriendName = QString();
        QTest::newRow("message reported before friend's name") << both << msg;
        QTest::newRow("friend's name is the prompt") << with("FriendName", "Friend's Name") << friendName;
        QTest::newRow("friend's email is the prompt")
            << with("FriendEmail", "Friend's Email Address") << friendEmail;
        QTest::newRow("friend's email empty") << with("FriendEmail", " ") << friendEmail;
    }

    void submitTestsInFieldOrder()
    {
        QFETCH(ReferralRecord, record);
        QFETCH(QString, message);
        QCOMPARE(missingValueMessage(record), message);

        FakeRuntime runtime;
        // Starts with a value so that a refused submission can be shown to leave the out-parameter
        // alone.
        QString address = QStringLiteral("earlier");
        const bool sent = SubmitReferral(runtime, record, &address);
        QCOMPARE(sent, message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(runtime.boxes.isEmpty());
            QCOMPARE(runtime.opened, QStringList{referralAddress(record)});
            QCOMPARE(address, referralAddress(record));
        } else {
            QCOMPARE(runtime.boxes.size(), 1);
            const MessageRequest &box = runtime.boxes.first();
            QCOMPARE(box.text, message);
            QCOMPARE(box.icon, MessageIcon::Critical);
            // buttons is compared as an int, so OkButton is converted to match.
            QCOMPARE(box.buttons, int(OkButton));
            QVERIFY(runtime.opened.isEmpty());
            QCOMPARE(address, QStringLiteral("earlier"));
        }
    }

    void productFolderIsTheScriptsFolder()
    {
        const QString script = modHelp::siteScriptAddress();
        QVERIFY(script.endsWith(QLatin1String("/ssd.php")));
        // taf6 carries the product folder, which is the script's address with "ssd.php" removed
        // and its slash kept.
        QCOMPARE(productFolderAddress() + QLatin1String("ssd.php"), script);
        QVERIFY(productFolderAddress().endsWith(QLatin1Char('/')));
    }

    void plainValuesGiveThePlainAddress()
    {
        const ReferralRecord record{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                    QStringLiteral("D"), QStringLiteral("E")};
        // The page parameter comes first, then taf1 to taf5 in field order, then taf6.
        QCOMPARE(referralAddress(record),
                 modHelp::pageAddress(QStringLiteral("vlsw-refer-a-friend"))
                     + QLatin1String("&taf1=A&taf2=B&taf3=C&taf4=D&taf5=E&taf6=")
                     + productFolderAddress());

        // Characters that are safe in a query value are left readable.
        const ReferralRecord readable{QStringLiteral("Ann-Marie_O.K~"), QStringLiteral("ann@x.example"),
                                      QStringLiteral("see http://x.example/a"), QStringLiteral("Bo"),
                                      QStringLiteral("bo@y.example")};
        QVERIFY(referralAddress(readable).contains(
            QLatin1String("&taf1=Ann-Marie_O.K~&taf2=ann@x.example&taf3=see%20http://x.example/a&")));
        // The untouched message box sends its line break.
        QVERIFY(referralAddress(with("Message", "Your Message\r\n"))
                    .contains(QLatin1String("&taf3=Your%20Message%0D%0A&taf4=")));
    }

    void hostileValuesComeBackExactly_data()
    {
        QTest::addColumn<ReferralRecord>("record");
        QTest::newRow("ampersand and equals") << with("Message", "a&taf5=evil@x.y&b=c");
        QTest::newRow("hash cuts nothing") << with("Message", "see #3, then more");
        QTest::newRow("percent") << with("Name", "100% sure %41 %zz %");
        QTest::newRow("plus is not a space") << with("Email", "ann+tag@x.example");
        QTest::newRow("question mark") << with("FriendName", "Who? Bo?page=x");
        QTest::newRow("line breaks") << with("Message", "one\r\ntwo\nthree\rfour");
        QTest::newRow("tab") << with("FriendName", "Bo\tLee");
        QTest::newRow("inner spaces") << with("Name", "Ann   Lee");
        QTest::newRow("non-Latin") << ReferralRecord{QStringLiteral("\u0395\u03bb\u03ad\u03bd\u03b7"),
                                                     QStringLiteral("\u4f60\u597d@\u4f8b\u5b50.\u4e2d\u56fd"),
                                                     QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \u05e9\u05dc\u05d5\u05dd"),
                                                     QStringLiteral("Zo\u00eb"), QStringLiteral("z@\u00fc.de")};
        QTest::newRow("emoji") << with("Message", QStringLiteral("good luck \U0001F52E\U0001F48E!"));
        QTest::newRow("quotes and angle brackets") << with("Message", "\"<b>\" 'x' `y` \\ | ^ [ ] { }");
        // Chunk is 22 UTF-16 units (the emoji takes two), so the loop stops after 47663 chunks at
        // 1048586 units, just past 1 << 20.
        QString big;
        const QString chunk = QStringLiteral("a&b=c%d+e f\r\n#g?h\t\u00e9\U0001F52E;");
        while (big.size() < (1 << 20))
            big += chunk;
        QTest::newRow("1 MB pasted message") << with("Message", big);
    }

    void hostileValuesComeBackExactly()
    {
        QFETCH(ReferralRecord, record);
        const QString address = referralAddress(record);

        // One token for the launcher: printable ASCII, no space, no fragment.
        for (QChar c : address)
            QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7f, qPrintable(QString::number(c.unicode())));
        QVERIFY(!address.contains(QLatin1Char('#')));
        // StrictMode also rejects malformed percent escapes, such as a bare '%' left from "%zz".
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QVERIFY(address.startsWith(modHelp::siteScriptAddress() + QLatin1Char('?')));

        const QList<QPair<QString, QString>> items = decodedQuery(address);
        // Order and count both matter, so a value that smuggles in "&taf5=" would add an item and
        // fail the size check.
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("page"), QStringLiteral("vlsw-refer-a-friend")},
            {QStringLiteral("taf1"), record.Name},
            {QStringLiteral("taf2"), record.Email},
            {QStringLiteral("taf3"), record.Message},
            {QStringLiteral("taf4"), record.FriendName},
            {QStringLiteral("taf5"), record.FriendEmail},
            {QStringLiteral("taf6"), productFolderAddress()},
        };
        QCOMPARE(items.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(items.at(i).first, expected.at(i).first);
            // QVERIFY2 names only the key on failure instead of printing values that may be a
            // megabyte long.
            QVERIFY2(items.at(i).second == expected.at(i).second, qPrintable(expected.at(i).first));
        }
    }

    void everySubmissionOpensAgain()
    {
        FakeRuntime runtime;
        QString address;
        QVERIFY(SubmitReferral(runtime, complete(), &address));
        // A null out-parameter is accepted, and an identical second record still opens the address
        // again.
        QVERIFY(SubmitReferral(runtime, complete(), nullptr));
        QCOMPARE(runtime.opened, (QStringList{address, address}));
        QCOMPARE(runtime.events, (QStringList{QStringLiteral("open: ") + address,
                                              QStringLiteral("open: ") + address}));
    }
};

// No window is created here; message boxes and opened addresses go to FakeRuntime.
QTEST_GUILESS_MAIN(TestModTellAFriend)
#include "tst_modtellafriend.moc"
