// Any text through the setting codec, both ways. The codec never fails, so
// what is checked is what it keeps: every character it writes lies in the
// code page's 0..255, it drops exactly the characters whose shifted code would
// leave that range (or that the code page cannot hold), and whatever it keeps
// comes back unchanged the other way. The code page itself is taken from
// glibc's converter, so a slip in the codec's own table shows too.

#include <iconv.h>

#include <array>
#include <vector>

#include "app/settings.h"
#include "fuzzinput.h"

namespace {

// Windows-1252 as glibc has it. The five codes the code page leaves
// undefined keep their C1 control characters, as the codec does.
const std::array<char16_t, 256> &codePage()
{
    static const std::array<char16_t, 256> page = [] {
        std::array<char16_t, 256> page{};
        const iconv_t converter = iconv_open("UTF-16LE", "CP1252");
        FUZZ_CHECK(converter != iconv_t(-1), "glibc converts from CP1252", QString());
        for (int code = 0; code <= 255; ++code) {
            char in = char(code);
            unsigned char out[4] = {};
            char *inPointer = &in;
            char *outPointer = reinterpret_cast<char *>(out);
            size_t inLeft = 1;
            size_t outLeft = sizeof out;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            const bool defined = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != size_t(-1);
            page[code] = defined ? char16_t(out[0] | (out[1] << 8)) : char16_t(code);
        }
        iconv_close(converter);
        return page;
    }();
    return page;
}

// The code of every UTF-16 unit, -1 where the code page has none.
int codeOf(QChar c)
{
    static const std::vector<int> codes = [] {
        std::vector<int> codes(0x10000, -1);
        for (int code = 0; code <= 255; ++code)
            codes[codePage()[code]] = code;
        return codes;
    }();
    return codes[c.unicode()];
}

// The characters of text whose code lies in first..last, in order.
QString withCodesIn(const QString &text, int first, int last)
{
    QString kept;
    for (const QChar c : text) {
        const int code = codeOf(c);
        if (code >= first && code <= last)
            kept.append(c);
    }
    return kept;
}

void checkWritesInsideCodePage(const QString &input, const QString &output, const char *direction)
{
    FUZZ_CHECK(output.size() <= input.size(), direction,
               QStringLiteral("output longer than input: ") + unitsOf(input) + QStringLiteral(" -> ")
                   + unitsOf(output));
    for (const QChar c : output) {
        FUZZ_CHECK(codeOf(c) >= 0, direction,
                   QStringLiteral("wrote a character outside the code page: ") + unitsOf(input)
                       + QStringLiteral(" -> ") + unitsOf(output));
    }
}

void checkAnyText(const QString &text)
{
    for (const QChar c : text) {
        FUZZ_CHECK(Settings::settingCodeOf(c) == codeOf(c), "settingCodeOf follows the code page",
                   unitsOf(QString(c)));
    }

    const QString encoded = Settings::EncodeSettingText(text);
    checkWritesInsideCodePage(text, encoded, "encode");
    FUZZ_CHECK(Settings::DecodeSettingText(encoded) == withCodesIn(text, 0, 170),
               "decode(encode(t)) keeps exactly the characters with codes 0..170",
               unitsOf(text) + QStringLiteral(" -> ") + unitsOf(encoded));

    const QString decoded = Settings::DecodeSettingText(text);
    checkWritesInsideCodePage(text, decoded, "decode");
    FUZZ_CHECK(Settings::EncodeSettingText(decoded) == withCodesIn(text, 85, 255),
               "encode(decode(t)) keeps exactly the characters with codes 85..255",
               unitsOf(text) + QStringLiteral(" -> ") + unitsOf(decoded));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // As UTF-16: any QChar, most of them outside the code page.
    checkAnyText(FuzzInput(data, size).rawUtf16());

    // One byte to a character with a code in 0..170, the range a stored
    // value is written in: it must come back whole.
    QString carried;
    for (size_t i = 0; i < size; ++i)
        carried.append(QChar(codePage()[data[i] % 171]));
    const QString encoded = Settings::EncodeSettingText(carried);
    FUZZ_CHECK(encoded.size() == carried.size() && Settings::DecodeSettingText(encoded) == carried,
               "decode(encode(t)) == t for codes 0..170",
               unitsOf(carried) + QStringLiteral(" -> ") + unitsOf(encoded));
    checkAnyText(carried);
    return 0;
}
