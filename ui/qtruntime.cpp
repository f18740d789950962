#include "ui/qtruntime.h"

#include <chrono>
#include <utility>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include "ui/inisettingsstore.h"
#include "ui/instancelock.h"

QtRuntime::QtRuntime()
{
    reseedRandom();
}

QtRuntime::~QtRuntime() = default;

MessageButton QtRuntime::messageBox(const MessageRequest &request)
{
    QMessageBox box(qobject_cast<QWidget *>(request.parent));
    box.setWindowTitle(applicationTitle());
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    box.setIcon(request.icon == MessageIcon::Critical ? QMessageBox::Critical
                                                      : QMessageBox::Information);

    static constexpr std::pair<MessageButton, QMessageBox::StandardButton> Buttons[] = {
        {OkButton, QMessageBox::Ok}, {YesButton, QMessageBox::Yes}, {NoAnswerButton, QMessageBox::No}};
    for (const auto &[ours, theirs] : Buttons) {
        if (request.buttons & ours)
            box.addButton(theirs);
        if (request.defaultButton == ours)
            box.setDefaultButton(theirs);
    }

    const int answer = box.exec();
    // The program began to end while the box was open (the session is
    // closing): nobody answered.
    if (m_endRequested)
        return NoButton;
    for (const auto &[ours, theirs] : Buttons) {
        if (answer == theirs)
            return ours;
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
        // Started in the root folder, so that a browser it leaves running
        // keeps no removable drive or deleted folder of ours busy.
        if (!program.isEmpty() && QProcess::startDetached(program, {address}, QStringLiteral("/")))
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

namespace {

// A folder of the user's alone: a real directory, not a link, owned by the
// user, with no way in for group or others.
bool isPrivateFolder(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0
        && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// The same, made first (mode 0700) when there is nothing at that path yet.
bool makePrivateFolder(const QString &path)
{
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    return isPrivateFolder(path);
}

// Where the lock may live: the session's runtime folder; without one, a
// folder of our own in the temporary folder; where another user has taken
// that name, or left it open to others, the user's cache folder. A name in
// a shared folder that anyone could create first would let another user
// lock every copy out.
QString instanceLockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString temporary = QDir::tempPath() + QStringLiteral("/gemscry-") + QString::number(::getuid());
    if (makePrivateFolder(temporary))
        return temporary;
    const QString cache = IniSettingsStore::userFolder("XDG_CACHE_HOME", QStringLiteral(".cache"));
    if (!cache.isEmpty() && QDir().mkpath(cache) && makePrivateFolder(cache + QStringLiteral("/gemscry")))
        return cache + QStringLiteral("/gemscry");
    return QString();
}

} // namespace

QString QtRuntime::instanceLockPath(const QString &programPath)
{
    QFileInfo program(programPath);
    const QString canonical = program.canonicalFilePath().isEmpty()
        ? program.absoluteFilePath()
        : program.canonicalFilePath();
    const QByteArray digest =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString folder = instanceLockFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/gemscry-") + QString::fromLatin1(digest) + QStringLiteral(".lock");
}

bool QtRuntime::otherInstanceRunning()
{
    if (m_instanceLock)
        return false; // this copy already holds it
    // Without a folder of the user's alone there is nowhere to keep a lock,
    // and an unusable lock file says nothing about other copies: start
    // rather than refuse.
    auto lock = std::make_unique<InstanceLock>(instanceLockPath(QCoreApplication::applicationFilePath()));
    switch (lock->take()) {
    case InstanceLock::Outcome::Taken:
        m_instanceLock = std::move(lock); // held until this runtime, and so the process, ends
        return false;
    case InstanceLock::Outcome::HeldByAnotherCopy:
        return true;
    case InstanceLock::Outcome::Unavailable:
        break;
    }
    return false;
}

void QtRuntime::endProcess(int status)
{
    m_endRequested = true;
    QCoreApplication::exit(status);
}
