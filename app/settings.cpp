#include "app/settings.h"

#include <algorithm>
#include <array>

#include "ui/runtime.h"

namespace Settings {

namespace {

constexpr int Shift = 85;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes the
// code page leaves undefined keep their C1 control characters, as Windows'
// own conversion does: the digit "8" encodes to 0x8D, so without them every
// date or number holding an 8 would lose characters in the store.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

QString shifted(const QString &text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        const int code = settingCodeOf(character);
        if (code < 0)
            continue;
        const int moved = code + shift;
        if (moved < 0 || moved > 255)
            continue;
        result.append(settingCharacterOf(moved));
    }
    return result;
}

} // namespace

int settingCodeOf(QChar character)
{
    const char16_t unit = character.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    const auto found = std::find(HighControlRange.begin(), HighControlRange.end(), unit);
    return found == HighControlRange.end() ? -1 : 0x80 + int(found - HighControlRange.begin());
}

QChar settingCharacterOf(int code)
{
    Q_ASSERT(code >= 0 && code <= 255);
    if (code >= 0x80 && code <= 0x9F)
        return QChar(HighControlRange[code - 0x80]);
    return QChar(char16_t(code));
}

QString EncodeSettingText(const QString &text)
{
    return shifted(text, Shift);
}

QString DecodeSettingText(const QString &text)
{
    return shifted(text, -Shift);
}

QString ReadSetting(Runtime &runtime, const QString &plainKey)
{
    return DecodeSettingText(runtime.readSetting(runtime.executableBaseName(), QStringLiteral("Settings"),
                                                 EncodeSettingText(plainKey)));
}

bool WriteSetting(Runtime &runtime, const QString &plainKey, const QString &plainValue)
{
    return runtime.writeSetting(runtime.executableBaseName(), QStringLiteral("Settings"),
                                EncodeSettingText(plainKey), EncodeSettingText(plainValue));
}

} // namespace Settings
