#pragma once

#include <memory>
#include <random>

#include "ui/runtime.h"

class InstanceLock;

// The real services: Qt message boxes, the desktop's opener for addresses,
// the INI settings store, the system clock and locale, a Mersenne Twister
// for the random values and a kernel lock on a file per user and program
// file for the other-instance test.
class QtRuntime : public Runtime
{
public:
    QtRuntime();
    ~QtRuntime() override;

    MessageButton messageBox(const MessageRequest &request) override;
    void openAddress(const QString &address) override;
    QString readSetting(const QString &application, const QString &section,
                        const QString &key) override;
    bool writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override;
    QString executableBaseName() const override;
    QDate today() const override;
    QLocale locale() const override;
    void reseedRandom() override;
    float nextRandom() override;
    bool otherInstanceRunning() override;
    void endProcess(int status) override;

    // Where the other-instance lock lives for the program file at programPath:
    // always in a folder of the user's alone; empty when there is none.
    static QString instanceLockPath(const QString &programPath);

private:
    std::mt19937 m_generator;
    std::unique_ptr<InstanceLock> m_instanceLock;
    bool m_endRequested = false;
};
