#include "app/settingsstore.h"

#include "app/settingcodec.h"
#include "ui/runtime.h"

namespace Settings {

QString settingsSection()
{
    return QStringLiteral("Settings");
}

QString ReadSetting(Runtime &runtime, const QString &plainKey)
{
    const QString stored = runtime.readSetting(runtime.executableBaseName(), settingsSection(),
                                               EncodeSettingText(plainKey));
    return DecodeSettingText(stored);
}

bool WriteSetting(Runtime &runtime, const QString &plainKey, const QString &plainValue)
{
    return runtime.writeSetting(runtime.executableBaseName(), settingsSection(),
                                EncodeSettingText(plainKey), EncodeSettingText(plainValue));
}

} // namespace Settings
