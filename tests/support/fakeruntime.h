#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include "ui/runtime.h"

// A Runtime that records what the program asks of it and answers from what
// the test put in: no box is shown, no browser starts, nothing is written to
// disk and the process is never ended. An answer of NoButton stands for a box
// that the program's end cut short.
class FakeRuntime : public Runtime
{
public:
    // What happened, in order, as short lines: "box: <text>", "open: <address>",
    // "write: <key>=<value>", "end: <status>". Lets a test check the order of
    // effects across services.
    QStringList events;

    QList<MessageRequest> boxes;
    QList<MessageButton> answers; // consumed front first; empty: the default button
    QStringList opened;

    QHash<QString, QString> store; // "application/section/key" -> value
    bool refuseWrites = false;
    QString exeName = QStringLiteral("gemscry");

    QDate fixedToday = QDate(2026, 12, 12);
    QLocale fixedLocale = QLocale(QLocale::English, QLocale::UnitedStates);

    QList<float> randomValues; // consumed front first; empty: 0.5f
    int reseeds = 0;

    bool otherInstance = false;
    QList<int> endings;

    MessageButton messageBox(const MessageRequest &request) override
    {
        boxes.append(request);
        events.append(QStringLiteral("box: ") + request.text);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return request.defaultButton != NoButton ? request.defaultButton : OkButton;
    }

    void openAddress(const QString &address) override
    {
        opened.append(address);
        events.append(QStringLiteral("open: ") + address);
    }

    static QString storeKey(const QString &application, const QString &section, const QString &key)
    {
        return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
    }

    QString readSetting(const QString &application, const QString &section,
                        const QString &key) override
    {
        return store.value(storeKey(application, section, key));
    }

    bool writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override
    {
        if (refuseWrites)
            return false;
        store.insert(storeKey(application, section, key), value);
        events.append(QStringLiteral("write: ") + key + QLatin1Char('=') + value);
        return true;
    }

    QString executableBaseName() const override { return exeName; }
    QDate today() const override { return fixedToday; }
    QLocale locale() const override { return fixedLocale; }

    void reseedRandom() override { ++reseeds; }
    float nextRandom() override { return randomValues.isEmpty() ? 0.5f : randomValues.takeFirst(); }

    bool otherInstanceRunning() override { return otherInstance; }

    void endProcess(int status) override
    {
        endings.append(status);
        events.append(QStringLiteral("end: ") + QString::number(status));
    }
};
