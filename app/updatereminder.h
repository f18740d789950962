#pragma once

#include <QString>

class Runtime;

// Once per start, asks whether to look for a newer version when the date it
// last recorded lies more than 14 days away from today, either way; a Yes
// opens the download page after both stored values have been rewritten. The
// first start only records the date. A stored date or count that cannot be
// read starts the record afresh instead of silencing the reminder or making
// the answer void. A write the store refuses ends the reminder there, without
// a word to the user. It holds no state of its own: the two stored values are
// its memory. Showing the main window afterwards is the caller's business.
namespace UpdateReminder {

enum class ReminderOutcome {
    FirstStart, // date recorded, nothing asked
    Restarted, // stored date unreadable: recorded afresh, nothing asked
    NotDue, // within 14 days: nothing touched
    AnsweredNo,
    AnsweredYes, // page opened
    Unanswered, // the program began to end with the question open: nothing touched
    WriteRefused, // stopped at a refused write
};

inline constexpr int UpdateReminderDays = 14;

QString updateReminderText();

// Start-up ignores the outcome; the tests do not.
ReminderOutcome RunUpdateReminder(Runtime &runtime);

} // namespace UpdateReminder
