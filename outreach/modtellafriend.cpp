/*
 * Checks and sends the refer-a-friend form. The exit screen first asks emailAddressesMessage about
 * the two addresses and then calls SubmitReferral. That call rejects any field left empty or still
 * holding its prompt, builds a page address carrying the five values plus the product folder, and
 * opens it through the Runtime.
 */
#include "outreach/modtellafriend.h"

#include <QUrl>

#include "outreach/modhelp.h"
#include "ui/runtime.h"

namespace modTellAFriend {

// Only the plain space is stripped, not tabs or other whitespace as QString::trimmed would; "  a b
// " gives "a b", and all spaces give an empty string.
QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString namePrompt() { return QStringLiteral("Your Name"); }
QString emailPrompt() { return QStringLiteral("Your Email Address"); }
QString messagePrompt() { return QStringLiteral("Your Message"); }
QString friendNamePrompt() { return QStringLiteral("Friend's Name"); }
QString friendEmailPrompt() { return QStringLiteral("Friend's Email Address"); }

QString emailAddressesMessage(const QString &email, const QString &friendEmail)
{
    const QString mine = trimSpaces(email);
    const QString theirs = trimSpaces(friendEmail);
    // The comparison is case-sensitive and made after trimming, so two empty addresses count as
    // equal and get this message before the format test.
    if (mine == theirs)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    // Only whether the characters occur is asked; where they stand, or how
    // often, is the site's business.
    for (const QString &address : {mine, theirs}) {
        if (!address.contains(QLatin1Char('@')) || !address.contains(QLatin1Char('.')))
            return QStringLiteral("Please Enter Proper Email Address");
    }
    return QString();
}

QString missingValueMessage(const ReferralRecord &record)
{
    // value refers into the record passed in, so checks lives only as long as that record.
    struct Check
    {
        const QString &value;
        QString prompt;
        const char *message;
    };
    const Check checks[] = {
        {record.Name, namePrompt(), "Please Enter Your Name"},
        {record.Email, emailPrompt(), "Please Enter Your Email"},
        {record.Message, messagePrompt(), "Please Enter Your Message"},
        {record.FriendName, friendNamePrompt(), "Please Enter Your Friend's Name"},
        {record.FriendEmail, friendEmailPrompt(), "Please Enter Your Friend's Email"},
    };
    // Fields are tested in this fixed order and only the first failure is reported; a field still
    // showing its prompt counts as unfilled.
    for (const Check &check : checks) {
        const QString value = trimSpaces(check.value);
        if (value.isEmpty() || value == check.prompt)
            return QString::fromLatin1(check.message);
    }
    return QString();
}

QString productFolderAddress()
{
    const QString script = modHelp::siteScriptAddress();
    // Keeps everything up to and including the last slash, so a script address ending
    // "/gemscry/ssd.php" gives one ending "/gemscry/".
    return script.left(script.lastIndexOf(QLatin1Char('/')) + 1);
}

QString referralAddress(const ReferralRecord &record)
{
    const QString values[] = {record.Name, record.Email, record.Message, record.FriendName,
                              record.FriendEmail, productFolderAddress()};
    QString address = modHelp::pageAddress(QStringLiteral("vlsw-refer-a-friend"));
    // The values become taf1 to taf6 in record order, with the product folder last.
    int number = 1;
    for (const QString &value : values) {
        // Unreserved characters are never encoded; "@", ":" and "/" are safe in
        // a query value too and keep plain addresses readable. Everything else,
        // "+" and the space included, becomes %XX of its UTF-8 bytes, so no
        // decoder can mistake a value for a separator or a "+" for a space.
        address += QStringLiteral("&taf") + QString::number(number++) + QLatin1Char('=')
            + QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("@:/")));
    }
    return address;
}

void showFormMessage(Runtime &runtime, const QString &text, QObject *parent)
{
    runtime.messageBox({.text = text,
                        .buttons = OkButton,
                        .icon = MessageIcon::Critical,
                        .defaultButton = OkButton,
                        .parent = parent});
}

bool SubmitReferral(Runtime &runtime, const ReferralRecord &record, QString *referralAddress,
                    QObject *parent)
{
    const QString missing = missingValueMessage(record);
    if (!missing.isEmpty()) {
        showFormMessage(runtime, missing, parent);
        return false;
    }
    const QString address = modTellAFriend::referralAddress(record);
    // referralAddress may be null; it is written only after the record has passed the
    // missing-value checks.
    if (referralAddress)
        *referralAddress = address;
    modHelp::OpenAddress(runtime, address);
    return true;
}

} // namespace modTellAFriend
