#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/instancelock.h"
#include "ui/qtruntime.h"

namespace {

// Reads exactly size bytes, or fails once timeoutMs has passed without them.
bool readAll(int fd, void *buffer, size_t size, int timeoutMs)
{
    auto *bytes = static_cast<char *>(buffer);
    QElapsedTimer clock;
    clock.start();
    while (size > 0) {
        const int left = timeoutMs - int(clock.elapsed());
        pollfd wanted{ fd, POLLIN, 0 };
        if (left <= 0 || ::poll(&wanted, 1, left) <= 0)
            return false;
        const ssize_t got = ::read(fd, bytes, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= size_t(got);
    }
    return true;
}

struct Pipe
{
    int read = -1;
    int write = -1;
    Pipe()
    {
        int fds[2];
        if (::pipe(fds) == 0) {
            read = fds[0];
            write = fds[1];
        }
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    void closeRead()
    {
        if (read >= 0)
            ::close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
};

struct Answer
{
    pid_t pid;
    char running; // what otherInstanceRunning() said
};

// Processes started by a test; whatever is left of them is killed and
// reaped when the test ends, however it ends.
class Processes
{
public:
    ~Processes()
    {
        for (const pid_t pid : m_pids)
            ::kill(pid, SIGKILL);
        for (const pid_t pid : m_pids)
            ::waitpid(pid, nullptr, 0);
    }

    void add(pid_t pid) { m_pids.push_back(pid); }

    // Ends pid with SIGKILL and waits until the kernel has done with it.
    void killAndReap(pid_t pid)
    {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::erase(m_pids, pid);
    }

    // For a process that ends by itself; false if it does not within 10 s.
    bool reap(pid_t pid)
    {
        for (int tries = 0; tries < 1000; ++tries) {
            const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
            if (done == pid) {
                std::erase(m_pids, pid);
                return true;
            }
            ::usleep(10000);
        }
        return false;
    }

    // Two processes that do nothing but keep both processors busy.
    void startBusyLoops()
    {
        for (int n = 0; n < 2; ++n) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                volatile unsigned spin = 0;
                for (;;)
                    (void)spin;
            }
            add(pid);
        }
    }

private:
    std::vector<pid_t> m_pids;
};

// A copy of the program in a process of its own, as far as the guard goes:
// it says it is ready, waits until the gate opens (its write end is closed
// everywhere), asks what the program asks at start-up and reports the
// answer. A copy that was let in keeps the lock until it is killed, like a
// program that runs on; one that was turned away ends.
pid_t startCopy(Pipe &ready, Pipe *gate, Pipe &answers)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (gate) {
        gate->closeWrite();
        (void)!::write(ready.write, "r", 1);
        char ignored;
        while (::read(gate->read, &ignored, 1) < 0 && errno == EINTR) {
        }
    }
    QtRuntime runtime;
    const Answer answer{ ::getpid(), char(runtime.otherInstanceRunning()) };
    (void)!::write(answers.write, &answer, sizeof answer);
    if (answer.running)
        ::_exit(0);
    for (;;)
        ::pause();
}

ino_t inodeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

// The other-instance test as the real runtime does it: a kernel lock on a
// file per user and program file in a folder of the user's alone. Two
// runtimes in one process stand for two copies, since the lock belongs to
// the open file; where a copy must die without cleaning up, or race others
// at the same instant, it is a process of its own.
class TestInstanceLock : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_home;

    void useRuntimeDir(const QString &path) { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path)); }
    QString lockPath() const
    {
        return QtRuntime::instanceLockPath(QCoreApplication::applicationFilePath());
    }

private Q_SLOTS:
    void initTestCase() { m_home = qgetenv("HOME"); }

    void init()
    {
        QVERIFY(m_dir.isValid());
        useRuntimeDir(m_dir.path());
        QFile::remove(lockPath());
    }

    // A test that failed half-way must not leave the next one a temporary
    // folder that is gone.
    void cleanup()
    {
        qunsetenv("TMPDIR");
        qunsetenv("XDG_CACHE_HOME");
        qputenv("HOME", m_home);
    }

    void secondCopyIsTurnedAwayUntilTheFirstEnds()
    {
        auto first = std::make_unique<QtRuntime>();
        QVERIFY(!first->otherInstanceRunning());
        QVERIFY(lockPath().startsWith(m_dir.path()));
        QVERIFY(QFile::exists(lockPath()));
        QVERIFY(!first->otherInstanceRunning()); // asking again keeps what it holds

        QtRuntime second;
        QVERIFY(second.otherInstanceRunning());
        QVERIFY(second.otherInstanceRunning()); // asking again changes nothing

        // The file stays behind, and means nothing once nobody holds it.
        first.reset();
        QVERIFY(QFile::exists(lockPath()));
        QtRuntime third;
        QVERIFY(!third.otherInstanceRunning());
        QVERIFY(second.otherInstanceRunning());
    }

    void fileLeftByAnOlderCopyIsNoRunningCopy()
    {
        // What a copy killed under an earlier version of the guard left
        // behind: a file naming a process that no longer exists.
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

    void killedOrFrozenHolderLeavesNothingStale()
    {
        Processes processes;
        Pipe ready, answers;
        const pid_t holder = startCopy(ready, nullptr, answers);
        processes.add(holder);
        Answer answer{};
        QVERIFY(readAll(answers.read, &answer, sizeof answer, 10000));
        QCOMPARE(answer.pid, holder);
        QVERIFY(!answer.running);
        const ino_t file = inodeOf(lockPath());
        QVERIFY(file != 0);

        // Stopped in the middle of its life for as long as it likes, it is
        // still the running copy: nobody judges it dead and moves in.
        QCOMPARE(::kill(holder, SIGSTOP), 0);
        for (int n = 0; n < 3; ++n) {
            QtRuntime other;
            QVERIFY(other.otherInstanceRunning());
        }

        // Killed while stopped, it cleans nothing up; the very next start
        // gets in, with no waiting and no file to clear away first.
        processes.killAndReap(holder);
        QtRuntime next;
        QVERIFY(!next.otherInstanceRunning());
        QCOMPARE(inodeOf(lockPath()), file);
    }

    void copyStoppedBetweenOpeningAndTakingCannotJoin_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("the first holder ends normally") << false;
        QTest::newRow("the first holder is killed") << true;
    }

    void copyStoppedBetweenOpeningAndTakingCannotJoin()
    {
        // The widest window a copy can have: it opens the lock file while
        // the first holder runs, and is held up before it takes the lock
        // until the holder has gone and a third copy has come in. Had any
        // copy removed or replaced the file in between, the late taker
        // would lock a file that nobody else can see, and two would run.
        QFETCH(bool, killed);
        Processes processes;
        std::unique_ptr<QtRuntime> inProcessHolder;
        pid_t holder = -1;
        if (killed) {
            Pipe ready, answers;
            holder = startCopy(ready, nullptr, answers);
            processes.add(holder);
            Answer answer{};
            QVERIFY(readAll(answers.read, &answer, sizeof answer, 10000));
            QVERIFY(!answer.running);
        } else {
            inProcessHolder = std::make_unique<QtRuntime>();
            QVERIFY(!inProcessHolder->otherInstanceRunning());
        }

        InstanceLock slow(lockPath());

        if (killed)
            processes.killAndReap(holder);
        else
            inProcessHolder.reset();
        auto third = std::make_unique<QtRuntime>();
        QVERIFY(!third->otherInstanceRunning());

        QCOMPARE(slow.take(), InstanceLock::Outcome::HeldByAnotherCopy);
        third.reset();
        QCOMPARE(slow.take(), InstanceLock::Outcome::Taken);
        QtRuntime fourth;
        QVERIFY(fourth.otherInstanceRunning());
    }

    void tenCopiesRaceForADeadCopysLockUnderLoad()
    {
        // Each round: ten copies wait at a gate; the last round's winner is
        // killed; the gate opens. This is the moment a lock that can go
        // stale is fought over, on two processors kept busy besides. Every
        // round exactly one copy gets in.
        const int Rounds = 100;
        const int Copies = 10;
        Processes processes;
        processes.startBusyLoops();
        pid_t winner = -1;
        ino_t file = 0;
        QElapsedTimer clock;
        clock.start();
        for (int round = 1; round <= Rounds; ++round) {
            Pipe ready, gate, answers;
            std::vector<pid_t> copies;
            for (int n = 0; n < Copies; ++n) {
                copies.push_back(startCopy(ready, &gate, answers));
                processes.add(copies.back());
            }
            char readiness[Copies];
            QVERIFY(readAll(ready.read, readiness, sizeof readiness, 20000));
            if (winner > 0)
                processes.killAndReap(winner);
            gate.closeWrite();

            Answer said[Copies];
            QVERIFY2(readAll(answers.read, said, sizeof said, 20000),
                     qPrintable(QStringLiteral("round %1: not every copy answered").arg(round)));
            winner = -1;
            int winners = 0;
            for (const Answer &answer : said) {
                if (!answer.running) {
                    ++winners;
                    winner = answer.pid;
                }
            }
            QVERIFY2(winners == 1,
                     qPrintable(QStringLiteral("round %1: %2 copies got in").arg(round).arg(winners)));
            for (const pid_t pid : copies) {
                if (pid != winner)
                    QVERIFY(processes.reap(pid));
            }
            // And the winner is the running copy for everyone else too.
            QtRuntime latecomer;
            QVERIFY(latecomer.otherInstanceRunning());
            if (round == 1)
                file = inodeOf(lockPath());
            // Nobody ever removed or replaced the file.
            QCOMPARE(inodeOf(lockPath()), file);
        }
        qInfo("%d rounds of %d copies beside two busy loops: %lld ms", Rounds, Copies,
              clock.elapsed());
    }

    void lockDoesNotPassToStartedPrograms()
    {
        // A browser started from the program often runs on after it. It
        // must not carry the lock with it, or no copy could start until the
        // browser ended.
        QTemporaryDir bin;
        const QString opener = bin.filePath(QStringLiteral("xdg-open"));
        const QString pidFile = bin.filePath(QStringLiteral("opener.pid"));
        {
            QFile script(opener);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho $$ >\"" + QFile::encodeName(pidFile)
                         + ".part\"\nmv \"" + QFile::encodeName(pidFile) + ".part\" \""
                         + QFile::encodeName(pidFile) + "\"\nexec sleep 30\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);

        auto program = std::make_unique<QtRuntime>();
        QVERIFY(!program->otherInstanceRunning());
        program->openAddress(QStringLiteral("http://www.example.org/"));
        qputenv("PATH", path);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 10000);
        QFile pidText(pidFile);
        QVERIFY(pidText.open(QIODevice::ReadOnly));
        const pid_t browser = pid_t(pidText.readAll().trimmed().toInt());
        QVERIFY(browser > 0);
        struct Ender
        {
            pid_t pid;
            ~Ender() { ::kill(pid, SIGKILL); }
        } ender{ browser };

        const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(browser));
        QVERIFY(descriptors.exists());
        const QFileInfoList open =
            descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QVERIFY(open.size() >= 3); // at least its standard input and outputs
        for (const QFileInfo &descriptor : open)
            QVERIFY2(descriptor.symLinkTarget() != QFileInfo(lockPath()).canonicalFilePath(),
                     qPrintable(descriptor.filePath()));

        program.reset();
        QVERIFY(::kill(browser, 0) == 0); // the browser runs on
        QtRuntime next;
        QVERIFY(!next.otherInstanceRunning());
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
        QTest::newRow("runtime folder open to its group only") << "0770" << "none" << "temporary";
        QTest::newRow("runtime folder open to others only") << "0707" << "none" << "temporary";
        QTest::newRow("runtime folder readable by others only") << "0704" << "none" << "temporary";
        QTest::newRow("temporary name open to others") << "unset" << "open" << "cache";
        QTest::newRow("temporary name open to others only") << "unset" << "0707" << "cache";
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
            const QByteArray name = QFile::encodeName(path);
            if (what == QLatin1String("file"))
                QFile(path).open(QIODevice::WriteOnly);
            else if (what == QLatin1String("open"))
                QDir().mkdir(path, QFile::Permissions(0x7777));
            else if (what == QLatin1String("private"))
                QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            else if (what == QLatin1String("link"))
                QFile::link(QDir::tempPath(), path);
            else if (what.startsWith(QLatin1Char('0'))) // an octal mode, set past the umask
                QVERIFY(::mkdir(name.constData(), 0700) == 0
                        && ::chmod(name.constData(), mode_t(what.toUInt(nullptr, 8))) == 0);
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

    void onlyAPlainFileOfTheUsersOwnCounts_data()
    {
        // What stands at the lock's name in the user's own folder. None of
        // it is a running copy, even where it is locked, and none of it may
        // hold up the start.
        QTest::addColumn<QString>("what");
        QTest::newRow("another user's file, locked") << "foreign";
        QTest::newRow("a link to a held lock") << "link";
        QTest::newRow("a named pipe") << "fifo";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a socket") << "socket";
    }

    void onlyAPlainFileOfTheUsersOwnCounts()
    {
        QFETCH(QString, what);
        const QString path = lockPath();
        const QByteArray name = QFile::encodeName(path);
        std::unique_ptr<InstanceLock> held;
        int socketFd = -1;
        if (what == QLatin1String("foreign")) {
            if (::getuid() != 0)
                QSKIP("only root can give a file to another user");
            held = std::make_unique<InstanceLock>(path);
            QCOMPARE(held->take(), InstanceLock::Outcome::Taken);
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        } else if (what == QLatin1String("link")) {
            const QString target = m_dir.filePath(QStringLiteral("elsewhere.lock"));
            held = std::make_unique<InstanceLock>(target);
            QCOMPARE(held->take(), InstanceLock::Outcome::Taken);
            QVERIFY(QFile::link(target, path));
        } else if (what == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (what == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (what == QLatin1String("socket")) {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            qstrcpy(address.sun_path, name.constData());
            QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        }

        QtRuntime first;
        QtRuntime second;
        QVERIFY(!first.otherInstanceRunning());
        QVERIFY(!second.otherInstanceRunning());
        // Left as it was: nothing of someone else's is removed or replaced.
        struct stat info;
        QCOMPARE(::lstat(name.constData(), &info), 0);
        QVERIFY(!S_ISREG(info.st_mode) || info.st_uid != ::getuid());

        if (socketFd >= 0)
            ::close(socketFd);
        held.reset();
        QDir().rmdir(path);
        QFile::remove(path);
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
