#pragma once

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: a reader that takes numbers and texts off the
// front of libFuzzer's bytes, and a property check that stops the run with
// the offending values, so libFuzzer keeps the input as a crash.

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    // Missing bytes read as zero, so every input means something.
    uint32_t number(int bytes)
    {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | byte();
        return value;
    }

    // Bytes up to the next separator (consumed) or the end, as UTF-8; a
    // broken sequence reads as U+FFFD, so the text is always valid Unicode.
    QString utf8Text(uint8_t separator)
    {
        size_t length = 0;
        while (length < m_size && m_data[length] != separator)
            ++length;
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(m_data), qsizetype(length));
        skip(length < m_size ? length + 1 : length);
        return text;
    }

    // All that is left, two bytes to a UTF-16 unit: any QChar at all, lone
    // surrogates included.
    QString rawUtf16()
    {
        QString text;
        while (m_size >= 2)
            text.append(QChar(char16_t(number(2))));
        skip(m_size);
        return text;
    }

private:
    uint8_t byte()
    {
        if (m_size == 0)
            return 0;
        const uint8_t value = *m_data;
        skip(1);
        return value;
    }

    void skip(size_t count)
    {
        m_data += count;
        m_size -= count;
    }

    const uint8_t *m_data;
    size_t m_size;
};

[[noreturn]] inline void fuzzPropertyBroken(const char *property, const QString &detail)
{
    std::fprintf(stderr, "property broken: %s\n%s\n", property, qUtf8Printable(detail));
    std::abort();
}

// The detail is put together only when the property fails: most runs are
// spent here otherwise.
#define FUZZ_CHECK(holds, property, detail)                                                       \
    do {                                                                                          \
        if (!(holds))                                                                             \
            fuzzPropertyBroken(property, detail);                                                 \
    } while (false)

// A text with every UTF-16 unit in hex, for the reports above.
inline QString unitsOf(const QString &text)
{
    QString units;
    for (const QChar c : text)
        units += QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')) + QLatin1Char(' ');
    return QLatin1Char('"') + text + QStringLiteral("\" [") + units.trimmed() + QLatin1Char(']');
}
