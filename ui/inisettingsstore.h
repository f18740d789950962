#pragma once

#include <QString>

// The per-user settings store on disk: one INI file per application name,
// $XDG_CONFIG_HOME/<application>/<application>.ini (~/.config by default),
// located afresh at every access. Reads never fail (a missing, unreadable or
// damaged file reads as empty values); a write is durable when write()
// returns true.
namespace IniSettingsStore {

QString filePath(const QString &application);
QString read(const QString &application, const QString &section, const QString &key);
bool write(const QString &application, const QString &section, const QString &key,
           const QString &value);

} // namespace IniSettingsStore
