#include "app/datetext.h"

#include <QRegularExpression>

#include <array>

namespace DateText {

namespace {

enum class Field { Day, Month, Year };

struct Part
{
    Field field = Field::Day;
    int width = 1; // letters in the locale's pattern: "d" 1, "dd" 2, "yy" 2 ...
};

// A short date pattern taken apart into its three numeric fields and the
// literal text around them: literals[0] leads, literals[3] trails.
struct Layout
{
    std::array<Part, 3> parts;
    std::array<QString, 4> literals;
};

Layout fallbackLayout()
{
    Layout layout;
    layout.parts = { Part{ Field::Year, 4 }, Part{ Field::Month, 2 }, Part{ Field::Day, 2 } };
    layout.literals = { QString(), QStringLiteral("-"), QStringLiteral("-"), QString() };
    return layout;
}

Layout layoutOf(const QLocale &locale)
{
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    Layout layout;
    QString literal;
    int count = 0;
    bool seen[3] = { false, false, false };
    const QChar quote = QLatin1Char('\'');

    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == quote) {
            qsizetype j = i + 1;
            if (j < pattern.size() && pattern.at(j) == quote) {
                literal.append(quote);
                i = j + 1;
                continue;
            }
            while (j < pattern.size()) {
                if (pattern.at(j) == quote) {
                    if (j + 1 < pattern.size() && pattern.at(j + 1) == quote) {
                        literal.append(quote);
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal.append(pattern.at(j));
                ++j;
            }
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern.at(i + run) == c)
                ++run;
            i += run;
            // A weekday name carries no part of the date.
            if (c == QLatin1Char('d') && run > 2)
                continue;
            const Field field = c == QLatin1Char('d') ? Field::Day
                : c == QLatin1Char('M')               ? Field::Month
                                                      : Field::Year;
            if (count == 3 || seen[int(field)])
                continue;
            seen[int(field)] = true;
            layout.literals[count] = literal;
            literal.clear();
            layout.parts[count] = Part{ field, int(run) };
            ++count;
            continue;
        }
        literal.append(c);
        ++i;
    }
    if (count != 3)
        return fallbackLayout();
    layout.literals[3] = literal;
    return layout;
}

// The stored form keeps only printable ASCII from the locale's separators:
// direction marks, letters of other scripts and the like could not pass the
// codec. Two numbers must never run together, hence the fallback separator.
Layout storedLayout(const Layout &locale)
{
    Layout layout = locale;
    for (int index = 0; index < 4; ++index) {
        QString kept;
        for (const QChar c : locale.literals[index]) {
            if (c.unicode() >= 0x20 && c.unicode() <= 0x7E && !c.isDigit())
                kept.append(c);
        }
        if (index == 0 || index == 3)
            kept = kept.trimmed();
        else if (kept.isEmpty())
            kept = QStringLiteral("-");
        layout.literals[index] = kept;
    }
    return layout;
}

QString asciiDigits(const QString &text, const QLocale &locale)
{
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.isEmpty() || zero.first() == '0')
        return text;
    QList<uint> points = text.toUcs4();
    for (uint &point : points) {
        if (point >= zero.first() && point <= zero.first() + 9)
            point = '0' + (point - zero.first());
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()),
                             points.size());
}

int nearestYear(int twoDigitYear, const QDate &reference)
{
    const int lowest = reference.year() - 50;
    return lowest + (((twoDigitYear - lowest) % 100) + 100) % 100;
}

QDate matchNumeric(const QString &text, const Layout &layout, const QDate &reference)
{
    const QString digits = QStringLiteral("([0-9]+)");
    QString pattern = QStringLiteral("^\\s*");
    for (int index = 0; index < 3; ++index) {
        QString literal = layout.literals[index];
        if (index == 0)
            literal = literal.trimmed();
        pattern += QRegularExpression::escape(literal) + digits;
    }
    pattern += QRegularExpression::escape(layout.literals[3].trimmed()) + QStringLiteral("\\s*$");

    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    if (!match.hasMatch())
        return QDate();

    int day = 0;
    int month = 0;
    int year = 0;
    for (int index = 0; index < 3; ++index) {
        const QString number = match.captured(index + 1);
        const int value = number.toInt();
        switch (layout.parts[index].field) {
        case Field::Day:
            if (number.size() > 2)
                return QDate();
            day = value;
            break;
        case Field::Month:
            if (number.size() > 2)
                return QDate();
            month = value;
            break;
        case Field::Year:
            if (number.size() == 2)
                year = nearestYear(value, reference);
            else if (number.size() == 4 && value > 0)
                year = value;
            else
                return QDate();
            break;
        }
    }
    return QDate(year, month, day);
}

int yearWidth(const Layout &layout)
{
    for (const Part &part : layout.parts) {
        if (part.field == Field::Year)
            return part.width;
    }
    return 4;
}

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

QString toText(const QDate &date, const QLocale &locale)
{
    if (!date.isValid())
        return QString();
    const Layout layout = storedLayout(layoutOf(locale));
    QString text = layout.literals[0];
    for (int index = 0; index < 3; ++index) {
        const Part &part = layout.parts[index];
        switch (part.field) {
        case Field::Day:
            text += padded(date.day(), part.width >= 2 ? 2 : 1);
            break;
        case Field::Month:
            // A month name becomes a two-digit number: names need not be ASCII.
            text += padded(date.month(), part.width >= 2 ? 2 : 1);
            break;
        case Field::Year:
            text += padded(date.year(), 4);
            break;
        }
        text += layout.literals[index + 1];
    }
    return text;
}

QDate fromText(const QString &text, const QLocale &locale, const QDate &reference)
{
    if (text.trimmed().isEmpty())
        return QDate();
    const Layout layout = layoutOf(locale);
    const QString ascii = asciiDigits(text, locale);

    QDate date = matchNumeric(ascii, storedLayout(layout), reference);
    if (date.isValid())
        return date;
    date = matchNumeric(ascii, layout, reference);
    if (date.isValid())
        return date;

    // Month names and whatever else the locale's own reader knows. It takes
    // a two-digit year as 19xx, which would put a date written this year a
    // century back.
    date = locale.toDate(text.trimmed(), QLocale::ShortFormat);
    if (date.isValid() && yearWidth(layout) == 2)
        date = QDate(nearestYear(date.year() % 100, reference), date.month(), date.day());
    return date;
}

qint64 daysFromTo(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return from.daysTo(to);
}

} // namespace DateText
