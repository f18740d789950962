// The date reader and writer with every locale Qt knows. Any text at all may
// be read without harm; a date written in the stored form reads back as the
// same date and passes the setting codec unchanged, and so does any date the
// reader accepted; the locale's own short form reads back too wherever its
// year is not in doubt.

#include <QList>

#include "app/datetext.h"
#include "app/settings.h"
#include "fuzzinput.h"

namespace {

const QList<QLocale> &allLocales()
{
    static const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return locales;
}

// The stored form has a four-digit year, so these are the dates it can hold.
const qint64 FirstDay = QDate(1, 1, 1).toJulianDay();
const qint64 LastDay = QDate(9999, 12, 31).toJulianDay();

QDate dateFrom(uint32_t number)
{
    return QDate::fromJulianDay(FirstDay + qint64(number % uint32_t(LastDay - FirstDay + 1)));
}

QString described(const QLocale &locale, const QDate &date, const QString &text)
{
    return locale.name() + QStringLiteral(" (") + locale.dateFormat(QLocale::ShortFormat)
        + QStringLiteral(") ") + date.toString(Qt::ISODate) + QStringLiteral(" text ") + unitsOf(text);
}

void checkStoredForm(const QLocale &locale, const QDate &date, const QDate &reference)
{
    const QString text = DateText::toText(date, locale);
    FUZZ_CHECK(!text.isEmpty(), "a valid date is written", described(locale, date, text));

    const QString back = Settings::DecodeSettingText(Settings::EncodeSettingText(text));
    FUZZ_CHECK(back == text, "the written date survives the setting codec",
               described(locale, date, text));
    FUZZ_CHECK(DateText::fromText(text, locale, reference) == date,
               "fromText(toText(d)) == d", described(locale, date, text));
}

// The locale's own short form, as another program may have written it: it
// reads back whenever its year is not in doubt, that is, with four digits,
// or with two when the date lies within fifty years of the reference.
void checkLocaleForm(const QLocale &locale, const QDate &date, const QDate &reference)
{
    const QString text = locale.toString(date, QLocale::ShortFormat);
    const bool fullYear = locale.dateFormat(QLocale::ShortFormat).contains(QStringLiteral("yyyy"));
    const int distance = date.year() - reference.year();
    if (!fullYear && (distance < -50 || distance > 49))
        return;
    FUZZ_CHECK(DateText::fromText(text, locale, reference) == date,
               "the locale's short form reads back", described(locale, date, text)
                   + QStringLiteral(" reference ") + reference.toString(Qt::ISODate));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const QList<QLocale> &locales = allLocales();
    const QLocale &locale = locales.at(qsizetype(input.number(2) % uint32_t(locales.size())));
    const QDate date = dateFrom(input.number(4));
    const QDate reference = dateFrom(input.number(4));

    checkStoredForm(locale, date, reference);
    checkLocaleForm(locale, date, reference);

    // Text up to a 0xFF byte (never part of UTF-8) as UTF-8, then what is
    // left as UTF-16, where the locale's own digits and lone surrogates are
    // easier to come by.
    const QString texts[] = { input.utf8Text(0xFF), input.rawUtf16() };
    for (const QString &text : texts) {
        const QDate read = DateText::fromText(text, locale, reference);
        if (read.isValid() && read.year() >= 1 && read.year() <= 9999)
            checkStoredForm(locale, read, reference);
    }
    return 0;
}
