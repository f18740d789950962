#include "ui/inisettingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QVariant>

// QSettings writes through a temporary file and a rename and keeps one cached
// copy of each file per process. Two of its habits are handled here: a value
// it could not write stays in its cached copy and would be read back for the
// rest of the run, and a short write (the disk taking only part of the file)
// counts as success, leaving a cut-off file and answering the read-back from
// memory. So every write is read back from the disk, and a file that does not
// hold the new value gets its old bytes back.
namespace IniSettingsStore {

namespace {

// QSettings takes a path that is a directory, or whose parent is a file, as an
// empty store and warns about it; these are refused before it is asked.
bool usableFilePath(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.isFile();
    const QFileInfo parent(file.absolutePath());
    return !parent.exists() || parent.isDir();
}

// Moves the modification time so that QSettings' cached copy no longer
// matches the file and the next read parses what is really on disk.
void forgetCachedCopy(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QDateTime written = file.fileTime(QFileDevice::FileModificationTime);
    file.setFileTime(written.addMSecs(-1), QFileDevice::FileModificationTime);
}

void restore(const QString &path, bool existed, const QByteArray &bytes)
{
    if (!existed) {
        QFile::remove(path);
        return;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    // Still refused: whatever is on disk now is what later reads must see.
    forgetCachedCopy(path);
}

} // namespace

QString userFolder(const char *xdgVariable, const QString &underHome)
{
    const QString folder = qEnvironmentVariable(xdgVariable);
    if (QDir::isAbsolutePath(folder))
        return QDir::cleanPath(folder);
    const QString home = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(home) ? QDir::cleanPath(home + QLatin1Char('/') + underHome) : QString();
}

QString filePath(const QString &application)
{
    // Without a folder of the user's own, Qt would pick the root folder's
    // ".config", outside any home.
    const QString config = userFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    if (config.isEmpty())
        return QString();
    return config + QLatin1Char('/') + application + QLatin1Char('/') + application + QStringLiteral(".ini");
}

QString read(const QString &application, const QString &section, const QString &key)
{
    const QString path = filePath(application);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    QSettings settings(path, QSettings::IniFormat);
    // An access error here can only come from re-sending a value put back
    // after a refused write; what QSettings then holds is still the truth.
    if (settings.status() == QSettings::FormatError)
        return QString();
    settings.beginGroup(section);
    // A value only counts when it is plain text: a hand-edited line can make
    // QSettings hand back a list, a number or a variant it could not decode.
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool write(const QString &application, const QString &section, const QString &key,
           const QString &value)
{
    const QString path = filePath(application);
    if (path.isEmpty() || !usableFilePath(path))
        return false;
    const bool existed = QFileInfo::exists(path);
    QByteArray before;
    if (existed) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return false;
        before = old.readAll();
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(section);
        const bool hadValue = settings.contains(key);
        const QVariant previous = settings.value(key);
        settings.setValue(key, value);
        settings.sync();
        // A format error only says the old file was damaged; whether the new
        // value made it is settled by reading it back below.
        if (settings.status() == QSettings::AccessError) {
            // The cached copy would otherwise go on answering with the refused
            // value for the rest of the run. Putting the old value back leaves
            // QSettings a change it will try to save again at later accesses;
            // that rewrites the file as it already is.
            if (hadValue)
                settings.setValue(key, previous);
            else
                settings.remove(key);
            return false;
        }
    }
    forgetCachedCopy(path);
    if (read(application, section, key) == value)
        return true;
    restore(path, existed, before);
    return false;
}

} // namespace IniSettingsStore
