#pragma once

#include <QString>

class QObject;
class Runtime;

// The five values of the refer-a-friend form as the exit screen last read
// them, trimmed. One exists per run: the exit screen owns it, writes it on
// every click of "Refer A Friend Now" and hands it to SubmitReferral.
struct ReferralRecord
{
    QString Name;
    QString Email;
    QString Message;
    QString FriendName;
    QString FriendEmail;
};

// The refer-a-friend submission: the tests of the form's values, the
// messages they give, and the one address that carries the values to the
// maker's refer-a-friend page. The program sends nothing itself; the
// browser opens the page and the site does the rest.
namespace modTellAFriend {

// Removes leading and trailing U+0020 only; tabs and line breaks stay.
QString trimSpaces(const QString &text);

// The prompts the form's fields show while empty. A value equal to its
// prompt counts as nothing entered.
QString namePrompt();
QString emailPrompt();
QString messagePrompt();
QString friendNamePrompt();
QString friendEmailPrompt();

// The exit screen's own test of the two addresses, made before
// SubmitReferral: distinct (exactly, case counts), then each holds an "@",
// then each holds a ".". Both are trimmed first. Returns the message to
// show, or an empty text when both pass.
QString emailAddressesMessage(const QString &email, const QString &friendEmail);

// The message for the first value, in form order, that is empty or equal
// to its prompt once trimmed; empty when every value is present.
QString missingValueMessage(const ReferralRecord &record);

// The product's folder on the site: the site page script address without
// its last component. Ends with "/".
QString productFolderAddress();

// The refer-a-friend page address with the five values and the product
// folder as taf1..taf6. Every value is percent-encoded as UTF-8, so a
// form decoder at the site gets back exactly what was stored, whatever
// the user typed ("&", "#", "+", line breaks, any script); characters
// that are safe in a query value, and "@", ":" and "/", stay as they are.
QString referralAddress(const ReferralRecord &record);

// Shows one of the form's messages: critical icon, OK only, the
// application's title, modal over parent.
void showFormMessage(Runtime &runtime, const QString &text, QObject *parent);

// Tests the record; on the first missing value shows its message and
// returns false, opening nothing. Otherwise builds the address, stores it
// in *referralAddress (when given), opens it and returns true.
bool SubmitReferral(Runtime &runtime, const ReferralRecord &record, QString *referralAddress,
                    QObject *parent = nullptr);

} // namespace modTellAFriend
