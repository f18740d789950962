#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Dates as the settings store keeps them: in the user's locale's short date
// order and separators, but always with ASCII digits and a four-digit year, so
// the text stays inside the part of the code page the setting codec can carry
// and never depends on a two-digit year being guessed right. Reading accepts
// that form and also the locale's own short form. Nothing here touches the
// store or the clock: "today" is always handed in.
namespace DateText {

// The empty text for an invalid date.
QString toText(const QDate &date, const QLocale &locale);

// An invalid QDate when the text is not a date in either form. A two-digit
// year is put in the century that brings it nearest to reference.
QDate fromText(const QString &text, const QLocale &locale, const QDate &reference);

// Whole calendar days from one date to another, negative when to lies before
// from. Zero when either date is invalid.
qint64 daysFromTo(const QDate &from, const QDate &to);

} // namespace DateText
