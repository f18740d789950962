#include "app/updatereminder.h"

#include <cstdlib>
#include <limits>
#include <optional>

#include <QRegularExpression>

#include "app/datetext.h"
#include "app/settings.h"
#include "outreach/modhelp.h"
#include "ui/runtime.h"

namespace UpdateReminder {

using Settings::ReadSetting;
using Settings::WriteSetting;

namespace {

const QLatin1String DurationKey("Duration");
const QLatin1String InstallKey("Install");

// Decimal digits with an optional sign, small enough that its magnitude
// still fits an int.
std::optional<int> wholeNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    const QString trimmed = text.trimmed();
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (!digits.match(trimmed).hasMatch() || !ok || number == std::numeric_limits<int>::min())
        return std::nullopt;
    return number;
}

bool writeToday(Runtime &runtime)
{
    return WriteSetting(runtime, DurationKey, DateText::toText(runtime.today(), runtime.locale()));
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
    const QString stored = ReadSetting(runtime, DurationKey);
    const QDate today = runtime.today();

    if (stored.isEmpty()) {
        return WriteSetting(runtime, InstallKey, QStringLiteral("1")) && writeToday(runtime)
            ? ReminderOutcome::FirstStart
            : ReminderOutcome::WriteRefused;
    }

    const QDate storedDate = DateText::fromText(stored, runtime.locale(), today);
    if (!storedDate.isValid()) {
        // A date that cannot be read (edited by hand, written under another
        // locale) would otherwise keep the reminder quiet for good.
        const bool countReadable = wholeNumber(ReadSetting(runtime, InstallKey)).has_value();
        return (countReadable || WriteSetting(runtime, InstallKey, QStringLiteral("1"))) && writeToday(runtime)
            ? ReminderOutcome::Restarted
            : ReminderOutcome::WriteRefused;
    }

    const qint64 days = DateText::daysFromTo(today, storedDate);
    if (days >= -UpdateReminderDays && days <= UpdateReminderDays)
        return ReminderOutcome::NotDue;

    const MessageButton answer = runtime.messageBox({.text = updateReminderText(),
                                                     .buttons = YesButton | NoAnswerButton,
                                                     .icon = MessageIcon::Information,
                                                     .defaultButton = YesButton});
    // The session ended with the question open: nobody answered, so the
    // record stays as it was and the question comes again next time.
    if (answer == NoButton)
        return ReminderOutcome::Unanswered;

    // A count that cannot be read would otherwise make the answer void and
    // bring the question back at every start.
    const int install = wholeNumber(ReadSetting(runtime, InstallKey)).value_or(1);
    if (!WriteSetting(runtime, InstallKey, QString::number(std::abs(install))) || !writeToday(runtime))
        return ReminderOutcome::WriteRefused;

    if (answer != YesButton)
        return ReminderOutcome::AnsweredNo;
    modHelp::OpenDownloadPage(runtime);
    return ReminderOutcome::AnsweredYes;
}

} // namespace UpdateReminder
