#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include "ui/buildfacts.h"

// Every service that the program takes from its surroundings: message boxes,
// the browser, the per-user settings store, the executable's name, the clock
// and locale, the random source, the other-instance test and the end of the
// process. Behaviour code calls only this; QtRuntime is the real thing and the
// tests' FakeRuntime records what was asked. Nothing here knows about crystals,
// pages or windows: it is the floor the program stands on, and needs nothing
// of Qt but its core.
class QObject;

enum class MessageIcon { Information, Critical };

enum MessageButton {
    NoButton = 0x0,
    OkButton = 0x1,
    YesButton = 0x2,
    NoAnswerButton = 0x4,
};

struct MessageRequest
{
    QString text; // "\n" separates lines
    int buttons = OkButton; // MessageButton flags
    MessageIcon icon = MessageIcon::Information;
    MessageButton defaultButton = NoButton;
    QObject *parent = nullptr; // window the box is modal over, if any
};

class Runtime
{
public:
    virtual ~Runtime() = default;

    // Title of every message box and of the program as the desktop names it.
    static QString applicationTitle() { return QString::fromLatin1(BuildFacts::Title); }

    // Modal; returns the button the user chose (the default one if the box
    // was dismissed some other way, OkButton for a single-button box), or
    // NoButton when the program began to end while the box was open.
    virtual MessageButton messageBox(const MessageRequest &request) = 0;

    // Hands an address to the desktop and returns at once. Failures are silent.
    virtual void openAddress(const QString &address) = 0;

    // Per-user store addressed by application, section and key. A missing
    // value reads as the empty text. writeSetting returns false when the store
    // refused the write; the value is then not durable.
    virtual QString readSetting(const QString &application, const QString &section,
                                const QString &key) = 0;
    virtual bool writeSetting(const QString &application, const QString &section,
                              const QString &key, const QString &value) = 0;

    // File name of the running program without directory or extension.
    virtual QString executableBaseName() const = 0;

    virtual QDate today() const = 0;
    virtual QLocale locale() const = 0;

    // One generator for the whole program. nextRandom() is uniform in [0, 1)
    // and never returns 1.
    virtual void reseedRandom() = 0;
    virtual float nextRandom() = 0;

    // True when another copy started from the same program file is running.
    virtual bool otherInstanceRunning() = 0;

    // Ends the process with the given status once the current handler has
    // returned; no window handler runs after that.
    virtual void endProcess(int status) = 0;
};
