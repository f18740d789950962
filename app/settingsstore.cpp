/*
 * Passes settings through the runtime's store under the executable's base name and the section
 * "Settings", encoding key and value on the way in and decoding what is read back.
 */
#include "app/settingsstore.h"

#include "app/settingcodec.h"
#include "ui/runtime.h"

namespace Settings {

QString ReadSetting(Runtime &runtime, const QString &plainKey)
{
    // The key is encoded before the lookup, so only entries written with the same encoding, as
    // WriteSetting does, are found.
    return DecodeSettingText(runtime.readSetting(runtime.executableBaseName(), QStringLiteral("Settings"),
                                                 EncodeSettingText(plainKey)));
}

bool WriteSetting(Runtime &runtime, const QString &plainKey, const QString &plainValue)
{
    return runtime.writeSetting(runtime.executableBaseName(), QStringLiteral("Settings"),
                                EncodeSettingText(plainKey), EncodeSettingText(plainValue));
}

} // namespace Settings
