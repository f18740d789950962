// The refer-a-friend address with any five values. The site reads the query
// as an HTML form does (application/x-www-form-urlencoded), so that is how it
// is decoded here, independently of Qt: it must give the page key and then
// exactly taf1..taf6 in order, the five values unchanged and the product
// folder last. The address itself goes to the desktop's launcher as one
// argument, so it must be a plain, valid URL: printable ASCII, no fragment.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include "fuzzinput.h"
#include "outreach/modhelp.h"
#include "outreach/modtellafriend.h"

namespace {

using Pair = QPair<QString, QString>;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "+" is a space, %XX a byte, a "%" without two hex digits stays itself;
// the bytes are UTF-8.
QString formDecoded(const QByteArray &part)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const char c = part.at(i);
        if (c == '+') {
            bytes.append(' ');
        } else if (c == '%' && i + 2 < part.size() && hexValue(part.at(i + 1)) >= 0
                   && hexValue(part.at(i + 2)) >= 0) {
            bytes.append(char(hexValue(part.at(i + 1)) * 16 + hexValue(part.at(i + 2))));
            i += 2;
        } else {
            bytes.append(c);
        }
    }
    return QString::fromUtf8(bytes);
}

QList<Pair> formPairs(const QByteArray &query)
{
    QList<Pair> pairs;
    for (const QByteArray &sequence : query.split('&')) {
        if (sequence.isEmpty())
            continue;
        const qsizetype equals = sequence.indexOf('=');
        if (equals < 0)
            pairs.append({ formDecoded(sequence), QString() });
        else
            pairs.append({ formDecoded(sequence.left(equals)), formDecoded(sequence.mid(equals + 1)) });
    }
    return pairs;
}

QString listed(const QList<Pair> &pairs)
{
    QString text;
    for (const Pair &pair : pairs)
        text += QStringLiteral("\n  ") + unitsOf(pair.first) + QStringLiteral(" = ") + unitsOf(pair.second);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    ReferralRecord record;
    // 0xFF never occurs in UTF-8, so it can part the values without
    // keeping any text out.
    for (QString *value : { &record.Name, &record.Email, &record.Message, &record.FriendName,
                            &record.FriendEmail })
        *value = input.utf8Text(0xFF);

    const QString address = modTellAFriend::referralAddress(record);
    for (const QChar c : address) {
        FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() < 0x7F && c != QLatin1Char('#'),
                   "the address is printable ASCII without a fragment", address);
    }
    FUZZ_CHECK(QUrl(address, QUrl::StrictMode).isValid(), "the address is a valid URL", address);

    const QString script = modHelp::siteScriptAddress() + QLatin1Char('?');
    FUZZ_CHECK(address.startsWith(script), "the address goes to the site page script", address);

    const QList<Pair> expected = {
        { QStringLiteral("page"), QStringLiteral("vlsw-refer-a-friend") },
        { QStringLiteral("taf1"), record.Name },
        { QStringLiteral("taf2"), record.Email },
        { QStringLiteral("taf3"), record.Message },
        { QStringLiteral("taf4"), record.FriendName },
        { QStringLiteral("taf5"), record.FriendEmail },
        { QStringLiteral("taf6"), modTellAFriend::productFolderAddress() },
    };
    const QList<Pair> decoded = formPairs(address.mid(script.size()).toLatin1());
    FUZZ_CHECK(decoded == expected, "the query decodes to the page key and taf1..taf6",
               address + QStringLiteral("\ndecoded:") + listed(decoded) + QStringLiteral("\nexpected:")
                   + listed(expected));
    return 0;
}
