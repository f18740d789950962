#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

#include "ui/qtruntime.h"

// The other-instance test as the real runtime does it: a lock per user and
// program file in a folder of the user's alone. Two runtimes in one process stand
// for two copies; the lock file is held per open file, so that is faithful.
class TestInstanceLock : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    void useRuntimeDir(const QString &path) { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path)); }
    QString lockPath() const
    {
        return QtRuntime::instanceLockPath(QCoreApplication::applicationFilePath());
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        useRuntimeDir(m_dir.path());
        QFile::remove(lockPath());
    }

    void secondCopyIsTurnedAwayUntilTheFirstEnds()
    {
        auto first = std::make_unique<QtRuntime>();
        QVERIFY(!first->otherInstanceRunning());
        QVERIFY(lockPath().startsWith(m_dir.path()));
        QVERIFY(QFile::exists(lockPath()));

        QtRuntime second;
        QVERIFY(second.otherInstanceRunning());
        QVERIFY(second.otherInstanceRunning()); // asking again changes nothing

        first.reset();
        QVERIFY(!QFile::exists(lockPath()));
        QtRuntime third;
        QVERIFY(!third.otherInstanceRunning());
    }

    void lockOfADeadCopyIsTakenOver()
    {
        // What a copy killed with SIGKILL leaves behind: a lock file naming
        // a process that no longer exists.
        QFile stale(lockPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999999\ngemscry\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();

        QtRuntime runtime;
        QVERIFY(!runtime.otherInstanceRunning());
        QtRuntime another;
        QVERIFY(another.otherInstanceRunning());
    }

    void otherProgramFilesDoNotShareALock()
    {
        QVERIFY(QtRuntime::instanceLockPath(QStringLiteral("/usr/bin/gemscry"))
                != QtRuntime::instanceLockPath(QStringLiteral("/opt/gemscry/gemscry")));
    }

    void lockStaysInAFolderOfTheUsersAlone_data()
    {
        // What XDG_RUNTIME_DIR names, what stands at the temporary folder's
        // name for us, and where the lock must then go.
        QTest::addColumn<QString>("runtimeDir");
        QTest::addColumn<QString>("temporary");
        QTest::addColumn<QString>("expected");
        QTest::newRow("runtime folder") << "private" << "none" << "runtime";
        QTest::newRow("runtime folder unset") << "unset" << "none" << "temporary";
        QTest::newRow("runtime folder missing") << "missing" << "none" << "temporary";
        QTest::newRow("runtime folder is a file") << "file" << "none" << "temporary";
        QTest::newRow("runtime folder open to others") << "open" << "none" << "temporary";
        QTest::newRow("temporary name open to others") << "unset" << "open" << "cache";
        QTest::newRow("temporary name is a file") << "unset" << "file" << "cache";
        QTest::newRow("temporary name is a link") << "unset" << "link" << "cache";
    }

    void lockStaysInAFolderOfTheUsersAlone()
    {
        QFETCH(QString, runtimeDir);
        QFETCH(QString, temporary);
        QFETCH(QString, expected);
        QTemporaryDir scratch;
        const QString runtime = scratch.filePath(QStringLiteral("runtime"));
        const QString tmp = scratch.filePath(QStringLiteral("tmp"));
        const QString cache = scratch.filePath(QStringLiteral("cache"));
        QVERIFY(QDir().mkpath(tmp));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        const QString ours = tmp + QStringLiteral("/gemscry-") + QString::number(::getuid());

        auto plant = [](const QString &path, const QString &what) {
            if (what == QLatin1String("file"))
                QFile(path).open(QIODevice::WriteOnly);
            else if (what == QLatin1String("open"))
                QDir().mkdir(path, QFile::Permissions(0x7777));
            else if (what == QLatin1String("private"))
                QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            else if (what == QLatin1String("link"))
                QFile::link(QDir::tempPath(), path);
        };
        plant(runtime, runtimeDir);
        plant(ours, temporary);
        if (runtimeDir == QLatin1String("unset"))
            qunsetenv("XDG_RUNTIME_DIR");
        else
            useRuntimeDir(runtime);

        const QString path = lockPath();
        const QString folder = expected == QLatin1String("runtime") ? runtime
            : expected == QLatin1String("temporary")                ? ours
                                                                     : cache + QStringLiteral("/gemscry");
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFile::Permissions());
        QVERIFY(!QFileInfo(folder).isSymLink());
        {
            // Wherever it is, the second copy is still turned away.
            QtRuntime first;
            QtRuntime second;
            QVERIFY(!first.otherInstanceRunning());
            QVERIFY(second.otherInstanceRunning());
        }
        qunsetenv("TMPDIR");
        qunsetenv("XDG_CACHE_HOME");
        useRuntimeDir(m_dir.path());
    }

    void lockFileOfAnotherUserIsNoRunningCopy()
    {
        if (::getuid() != 0)
            QSKIP("only root can give a file to another user");
        // Someone else's file at the lock's name, held or not, says nothing
        // about this user's copies.
        QLockFile foreign(lockPath());
        QVERIFY(foreign.tryLock(0));
        QVERIFY(::chown(QFile::encodeName(lockPath()).constData(), 65534, 65534) == 0);
        QtRuntime copy;
        QVERIFY(!copy.otherInstanceRunning());
    }

    void noFolderAtAllStillStarts()
    {
        QTemporaryDir scratch;
        useRuntimeDir(scratch.filePath(QStringLiteral("missing")));
        const QString tmp = scratch.filePath(QStringLiteral("tmp-file"));
        QFile(tmp).open(QIODevice::WriteOnly); // the temporary folder is a file
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qunsetenv("XDG_CACHE_HOME");
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        QCOMPARE(lockPath(), QString());
        QtRuntime first;
        QtRuntime second;
        QVERIFY(!first.otherInstanceRunning());
        QVERIFY(!second.otherInstanceRunning());
        qputenv("HOME", home);
        qunsetenv("TMPDIR");
        useRuntimeDir(m_dir.path());
    }
};

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instancelock.moc"
