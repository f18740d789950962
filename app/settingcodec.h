#pragma once

#include <QString>

// The reversible text codec that every settings key name and value passes
// through before it reaches the store: each character is taken as its code in
// the Windows-1252 code page and shifted by 85 (up to encode, down to decode).
// A character whose shifted code leaves 0..255, or that the code page cannot
// hold at all, is skipped; neither operation ever reports an error. It does
// not know about the store or about which keys exist.
namespace Settings {

QString EncodeSettingText(const QString &text);
QString DecodeSettingText(const QString &text);

// The code page itself, exposed for the tests and for anyone who needs to
// know whether a text can survive the codec. settingCodeOf() answers -1 for a
// character the code page cannot hold.
int settingCodeOf(QChar character);
QChar settingCharacterOf(int code); // code must lie in 0..255

} // namespace Settings
