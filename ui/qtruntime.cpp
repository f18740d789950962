#include "ui/qtruntime.h"

#include <chrono>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <unistd.h>

#include "ui/inisettingsstore.h"

QtRuntime::QtRuntime()
{
    reseedRandom();
}

QtRuntime::~QtRuntime() = default;

MessageButton QtRuntime::messageBox(const MessageRequest &request)
{
    QMessageBox box(request.parent);
    box.setWindowTitle(applicationTitle());
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    box.setIcon(request.icon == MessageIcon::Critical ? QMessageBox::Critical
                                                      : QMessageBox::Information);

    QMessageBox::StandardButtons buttons;
    if (request.buttons & OkButton)
        buttons |= QMessageBox::Ok;
    if (request.buttons & YesButton)
        buttons |= QMessageBox::Yes;
    if (request.buttons & NoAnswerButton)
        buttons |= QMessageBox::No;
    box.setStandardButtons(buttons);

    switch (request.defaultButton) {
    case OkButton: box.setDefaultButton(QMessageBox::Ok); break;
    case YesButton: box.setDefaultButton(QMessageBox::Yes); break;
    case NoAnswerButton: box.setDefaultButton(QMessageBox::No); break;
    case NoButton: break;
    }

    const int answer = box.exec();
    // The program began to end while the box was open (the session is
    // closing): that is no one's Yes.
    if (processEnding())
        return request.buttons & NoAnswerButton ? NoAnswerButton : OkButton;
    switch (answer) {
    case QMessageBox::Yes: return YesButton;
    case QMessageBox::No: return NoAnswerButton;
    case QMessageBox::Ok: return OkButton;
    default: break;
    }
    // Closed by the window manager or Esc without a matching button.
    return request.defaultButton != NoButton ? request.defaultButton : OkButton;
}

void QtRuntime::openAddress(const QString &address)
{
    // xdg-open is how the desktop opens web addresses (it is what Qt's own
    // QDesktopServices runs on X11). Starting it directly keeps the address
    // one argument that no shell ever parses, and keeps a desktop without an
    // opener silent. Without it, $BROWSER (a colon-separated list of
    // programs) is honoured, as terminal programs do.
    QStringList candidates{QStringLiteral("xdg-open")};
    candidates += qEnvironmentVariable("BROWSER").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &candidate : std::as_const(candidates)) {
        const QString program = QStandardPaths::findExecutable(candidate);
        if (!program.isEmpty() && QProcess::startDetached(program, {address}))
            return;
    }
}

QString QtRuntime::readSetting(const QString &application, const QString &section,
                               const QString &key)
{
    return IniSettingsStore::read(application, section, key);
}

bool QtRuntime::writeSetting(const QString &application, const QString &section,
                             const QString &key, const QString &value)
{
    return IniSettingsStore::write(application, section, key, value);
}

QString QtRuntime::executableBaseName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QDate QtRuntime::today() const
{
    return QDate::currentDate();
}

QLocale QtRuntime::locale() const
{
    return QLocale::system();
}

void QtRuntime::reseedRandom()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_generator.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float QtRuntime::nextRandom()
{
    // 24 random bits fill a float's mantissa exactly, so the largest value is
    // 1 - 2^-24 and 1.0 itself can never come out (which the standard
    // distributions do not promise for float).
    return static_cast<float>(m_generator() >> 8) * (1.0f / 16777216.0f);
}

QString QtRuntime::instanceLockPath(const QString &programPath)
{
    QFileInfo program(programPath);
    const QString canonical = program.canonicalFilePath().isEmpty()
        ? program.absoluteFilePath()
        : program.canonicalFilePath();
    const QByteArray digest =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);

    // XDG_RUNTIME_DIR is private to the user; without it the shared temporary
    // directory serves, with the user id in the name to keep users apart.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty())
        return runtimeDir + QStringLiteral("/gemscry-") + QString::fromLatin1(digest)
            + QStringLiteral(".lock");
    return QDir::tempPath() + QStringLiteral("/gemscry-") + QString::number(::getuid())
        + QLatin1Char('-') + QString::fromLatin1(digest) + QStringLiteral(".lock");
}

bool QtRuntime::otherInstanceRunning()
{
    if (m_instanceLock)
        return false; // this copy already holds it
    auto lock = std::make_unique<QLockFile>(
        instanceLockPath(QCoreApplication::applicationFilePath()));
    // A lock whose owner is gone (killed, crashed) is recognised by its
    // process id and taken over by tryLock itself.
    if (lock->tryLock(0)) {
        m_instanceLock = std::move(lock);
        return false;
    }
    // Only a lock held by a live copy means "running"; a directory we cannot
    // write to must not keep the program from starting.
    return lock->error() == QLockFile::LockFailedError;
}

void QtRuntime::endProcess(int status)
{
    markEnding(status);
    QCoreApplication::exit(status);
}
