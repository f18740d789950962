#pragma once

#include <QString>

class Runtime;

// The program's view of its per-user settings: plain key names and plain
// values in, encoded ones in the store. The application name is the running
// executable's base name, asked for at every access, and the section is always
// "Settings". What the keys mean belongs to their users (the update reminder).
namespace Settings {

// The empty text when the key is missing.
QString ReadSetting(Runtime &runtime, const QString &plainKey);
// False when the store refused the write; the value is then not stored.
bool WriteSetting(Runtime &runtime, const QString &plainKey, const QString &plainValue);

} // namespace Settings
