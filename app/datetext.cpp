#include "app/datetext.h"


#include <algorithm>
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
    return { { Part{ Field::Year, 4 }, Part{ Field::Month, 2 }, Part{ Field::Day, 2 } },
             { QString(), QStringLiteral("-"), QStringLiteral("-"), QString() } };
}

// Read by hand rather than by a regular expression: the first match of a
// pattern costs more (it is compiled to machine code) than the program's
// whole settings file, and this runs on every start.
Layout layoutOf(const QLocale &locale)
{
    // A pattern is runs of one field letter, quoted text and single
    // characters taken as they are; '' is one quote, inside quotes or out.
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    const QLatin1Char quote('\'');
    Layout layout;
    QString literal;
    int count = 0;
    bool seen[3] = { false, false, false };
    qsizetype at = 0;
    while (at < pattern.size()) {
        const QChar c = pattern.at(at);
        if (c == quote && at + 1 < pattern.size() && pattern.at(at + 1) == quote) {
            literal += quote;
            at += 2;
            continue;
        }
        if (c == quote) {
            // Up to the closing quote, or the end if there is none.
            ++at;
            while (at < pattern.size()) {
                if (pattern.at(at) != quote) {
                    literal += pattern.at(at++);
                } else if (at + 1 < pattern.size() && pattern.at(at + 1) == quote) {
                    literal += quote;
                    at += 2;
                } else {
                    ++at;
                    break;
                }
            }
            continue;
        }
        const qsizetype letter = QStringView(u"dMy").indexOf(c);
        if (letter < 0) {
            literal += c;
            ++at;
            continue;
        }
        qsizetype end = at + 1;
        while (end < pattern.size() && pattern.at(end) == c)
            ++end;
        const qsizetype width = end - at;
        at = end;
        const Field field = Field(letter);
        // A weekday name ("ddd", "dddd") carries no part of the date.
        if ((field == Field::Day && width > 2) || count == 3 || seen[int(field)])
            continue;
        seen[int(field)] = true;
        layout.literals[count] = literal;
        literal.clear();
        layout.parts[count] = Part{ field, int(width) };
        ++count;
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

// White space as a regular expression's \s knows it without Unicode
// properties: ASCII only.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Matches the three numbers of `text` from `at` on, each run of digits
// followed by its literal, as a regular expression would: longest runs first,
// shorter ones if what follows does not fit. The last literal may be
// followed by white space only.
bool matchNumbers(QStringView text, qsizetype at, const std::array<QString, 4> &literals, int index,
                  std::array<QStringView, 3> &numbers)
{
    qsizetype digits = 0;
    while (at + digits < text.size() && isDigit(text[at + digits]))
        ++digits;
    for (qsizetype length = digits; length > 0; --length) {
        const qsizetype next = at + length;
        const QString &literal = literals[index + 1];
        if (!text.mid(next).startsWith(literal))
            continue;
        numbers[index] = text.mid(at, length);
        if (index == 2) {
            if (std::all_of(text.begin() + next + literal.size(), text.end(), isBlank))
                return true;
        } else if (matchNumbers(text, next + literal.size(), literals, index + 1, numbers)) {
            return true;
        }
    }
    return false;
}

QDate matchNumeric(const QString &text, const Layout &layout, const QDate &reference)
{
    std::array<QString, 4> literals = layout.literals;
    literals[0] = literals[0].trimmed();
    // What follows the last number is matched as the locale spells it, space
    // first included (Bulgarian "29.02.00 г."): only trailing blanks are
    // free. Qt's own reader, the fallback below, would take "00" as 1900 and
    // find no 29 February in it.
    while (!literals[3].isEmpty() && literals[3].back().isSpace())
        literals[3].chop(1);
    qsizetype at = 0;
    while (at < text.size() && isBlank(text.at(at)))
        ++at;
    std::array<QStringView, 3> numbers;
    if (!QStringView(text).mid(at).startsWith(literals[0])
        || !matchNumbers(text, at + literals[0].size(), literals, 0, numbers))
        return QDate();

    int values[3] = { 0, 0, 0 }; // by Field
    for (int index = 0; index < 3; ++index) {
        const QStringView number = numbers[index];
        const Field field = layout.parts[index].field;
        int &value = values[int(field)];
        value = number.toInt();
        // A day or a month has one or two digits; a year two (put in the
        // century nearest the reference) or four.
        if (field != Field::Year && number.size() > 2)
            return QDate();
        if (field == Field::Year && number.size() == 2)
            value = nearestYear(value, reference);
        else if (field == Field::Year && (number.size() != 4 || value <= 0))
            return QDate();
    }
    return QDate(values[int(Field::Year)], values[int(Field::Month)], values[int(Field::Day)]);
}

} // namespace

QString toText(const QDate &date, const QLocale &locale)
{
    if (!date.isValid())
        return QString();
    const Layout layout = storedLayout(layoutOf(locale));
    const int values[3] = { date.day(), date.month(), date.year() }; // by Field
    QString text = layout.literals[0];
    for (int index = 0; index < 3; ++index) {
        const Part &part = layout.parts[index];
        // A month name becomes a two-digit number: names need not be ASCII.
        const int width = part.field == Field::Year ? 4 : std::min(part.width, 2);
        text += QStringLiteral("%1").arg(values[int(part.field)], width, 10, QLatin1Char('0'))
            + layout.literals[index + 1];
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
    const bool twoDigitYear = std::any_of(layout.parts.cbegin(), layout.parts.cend(), [](const Part &part) {
        return part.field == Field::Year && part.width == 2;
    });
    if (date.isValid() && twoDigitYear)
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
