#pragma once

#include <QString>

// The per-user settings store on disk: one INI file per application name,
// $XDG_CONFIG_HOME/<application>/<application>.ini (~/.config by default),
// located afresh at every access. Reads never fail (a missing, unreadable or
// damaged file reads as empty values); a write is durable when write()
// returns true.
namespace IniSettingsStore {

// A base folder of the user's own: the XDG variable's value, or else
// underHome inside $HOME; empty when neither is an absolute path, for then
// the user's environment does not say where their files belong.
QString userFolder(const char *xdgVariable, const QString &underHome);

QString filePath(const QString &application);
QString read(const QString &application, const QString &section, const QString &key);
bool write(const QString &application, const QString &section, const QString &key,
           const QString &value);

} // namespace IniSettingsStore
