#include "app/updatereminder.h"

#include <limits>

#include "app/datetext.h"
#include "app/settingsstore.h"
#include "outreach/modhelp.h"
#include "ui/runtime.h"

namespace UpdateReminder {

using Settings::ReadSetting;
using Settings::WriteSetting;

namespace {

QString durationKey()
{
    return QStringLiteral("Duration");
}

QString installKey()
{
    return QStringLiteral("Install");
}

// Decimal digits with an optional sign, small enough that its magnitude
// still fits an int.
bool readWholeNumber(const QString &text, int *value)
{
    const QString trimmed = text.trimmed();
    qsizetype start = 0;
    if (!trimmed.isEmpty() && (trimmed.at(0) == QLatin1Char('-') || trimmed.at(0) == QLatin1Char('+')))
        start = 1;
    if (start == trimmed.size())
        return false;
    for (qsizetype i = start; i < trimmed.size(); ++i) {
        const char16_t unit = trimmed.at(i).unicode();
        if (unit < u'0' || unit > u'9')
            return false;
    }
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (!ok || number == std::numeric_limits<int>::min())
        return false;
    *value = number;
    return true;
}

bool writeToday(Runtime &runtime)
{
    return WriteSetting(runtime, durationKey(),
                        DateText::toText(runtime.today(), runtime.locale()));
}

} // namespace

QString updateReminderText()
{
    // "maybe" is how the question has always read; users know it that way.
    return QStringLiteral("There maybe an update to this software available\n"
                          "Do you want to check for an update?");
}

ReminderOutcome RunUpdateReminder(Runtime &runtime)
{
    const QString stored = ReadSetting(runtime, durationKey());
    const QDate today = runtime.today();
    int install = 0;

    if (stored.isEmpty()) {
        if (!WriteSetting(runtime, installKey(), QStringLiteral("1")) || !writeToday(runtime))
            return ReminderOutcome::WriteRefused;
        return ReminderOutcome::FirstStart;
    }

    const QDate storedDate = DateText::fromText(stored, runtime.locale(), today);
    if (!storedDate.isValid()) {
        // A date that cannot be read (edited by hand, written under another
        // locale) would otherwise keep the reminder quiet for good.
        if (!readWholeNumber(ReadSetting(runtime, installKey()), &install)
            && !WriteSetting(runtime, installKey(), QStringLiteral("1")))
            return ReminderOutcome::WriteRefused;
        if (!writeToday(runtime))
            return ReminderOutcome::WriteRefused;
        return ReminderOutcome::Restarted;
    }

    const qint64 days = DateText::daysFromTo(today, storedDate);
    if (days >= -UpdateReminderDays && days <= UpdateReminderDays)
        return ReminderOutcome::NotDue;

    MessageRequest request;
    request.text = updateReminderText();
    request.icon = MessageIcon::Information;
    request.buttons = YesButton | NoAnswerButton;
    request.defaultButton = YesButton;
    const MessageButton answer = runtime.messageBox(request);
    // The session ended with the question open: nobody answered, so the
    // record stays as it was and the question comes again next time.
    if (answer == NoButton)
        return ReminderOutcome::Unanswered;

    // A count that cannot be read would otherwise make the answer void and
    // bring the question back at every start.
    if (!readWholeNumber(ReadSetting(runtime, installKey()), &install))
        install = 1;
    if (!WriteSetting(runtime, installKey(), QString::number(install < 0 ? -install : install))
        || !writeToday(runtime))
        return ReminderOutcome::WriteRefused;

    if (answer != YesButton)
        return ReminderOutcome::AnsweredNo;
    modHelp::OpenDownloadPage(runtime);
    return ReminderOutcome::AnsweredYes;
}

} // namespace UpdateReminder
