#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "ui/qtruntime.h"

// The other-instance test as the real runtime does it: a lock per user and
// program file in the runtime directory. Two runtimes in one process stand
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

    void unusableLockDirectoryDoesNotStopTheProgram_data()
    {
        QTest::addColumn<QString>("runtimeDir");
        QTest::newRow("missing") << QStringLiteral("/missing/runtime/dir");
        QTest::newRow("a file, not a directory") << QStringLiteral("FILE");
    }

    void unusableLockDirectoryDoesNotStopTheProgram()
    {
        QFETCH(QString, runtimeDir);
        if (runtimeDir == QStringLiteral("FILE")) {
            runtimeDir = m_dir.filePath(QStringLiteral("not-a-dir"));
            QFile file(runtimeDir);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        useRuntimeDir(runtimeDir);
        QtRuntime first;
        QtRuntime second;
        QVERIFY(!first.otherInstanceRunning());
        QVERIFY(!second.otherInstanceRunning());
    }
};

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instancelock.moc"
