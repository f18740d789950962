#pragma once

#include <QString>

class Runtime;

// The program's per-user settings: plain key names and plain values in,
// encoded ones in the store. The application name is the running
// executable's base name, asked for at every access, and the section is
// always "Settings". What the keys mean belongs to their users (the update
// reminder).
namespace Settings {

// The empty text when the key is missing.
QString ReadSetting(Runtime &runtime, const QString &plainKey);
// False when the store refused the write; the value is then not stored.
bool WriteSetting(Runtime &runtime, const QString &plainKey, const QString &plainValue);

// The reversible text codec that every key name and value passes through on
// its way to the store: each character is taken as its code in the
// Windows-1252 code page and shifted by 85 (up to encode, down to decode). A
// character whose shifted code leaves 0..255, or that the code page cannot
// hold at all, is skipped; neither operation ever reports an error.
QString EncodeSettingText(const QString &text);
QString DecodeSettingText(const QString &text);

// The code page itself, exposed for the tests and for anyone who needs to
// know whether a text can survive the codec. settingCodeOf() answers -1 for a
// character the code page cannot hold.
int settingCodeOf(QChar character);
QChar settingCharacterOf(int code); // code must lie in 0..255

} // namespace Settings
