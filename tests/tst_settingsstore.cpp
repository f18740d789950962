/*
 * Tests the settings layer at two depths. Settings::ReadSetting and WriteSetting run first against
 * FakeRuntime's in-memory store, addressed by FakeRuntime::storeKey from the executable name, the
 * section and the encoded key, and then against the INI file IniSettingsStore keeps under
 * XDG_CONFIG_HOME. init points XDG_CONFIG_HOME at a fresh temporary folder and cleanup restores
 * the earlier value, so every test starts from an empty store. Because QSettings keeps an
 * in-process copy of files it has read, disk contents are checked through readFromDisk's fresh
 * copy. FileBackedRuntime joins the two, letting UpdateReminder run against the real file.
 */
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/settings.h"
#include "app/updatereminder.h"
#include "fakeruntime.h"
#include "ui/inisettingsstore.h"
#include "ui/qtruntime.h"

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using Settings::DecodeSettingText;
using Settings::EncodeSettingText;
using Settings::ReadSetting;
using Settings::WriteSetting;

namespace {

// The application name the INI tests pass; the file lands at <config home>/Gemscry/Gemscry.ini.
const QString App = QStringLiteral("Gemscry");
// The group every setting is read from and written to; in the file it shows as the [Settings]
// line.
const QString Section = QStringLiteral("Settings");

// Keys are stored encoded, so tests reach a stored entry only through the encoded form of its
// plain name.
QString encodedKey(const char16_t *plain)
{
    return EncodeSettingText(QString::fromUtf16(plain));
}

// An unreadable or missing file reads as empty, so a file that does not exist and an empty one
// compare equal.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Creates the parent folders first; true only if the file opened and every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    // fillRange writes size / 4 words. Both sizes used, 4096 and 10 MB, are multiples of four, so
    // every byte is filled, and the seed keeps each row the same on every run.
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// QSettings keeps a per-process copy of every file it has read; copying the
// file under a second application name forces a real parse of the bytes on
// disk.
QString readFromDisk(const QString &application, const QString &key)
{
    // A new random name on each call, so QSettings has never read this copy and must parse the
    // bytes now on disk.
    const QString copyName = QStringLiteral("DiskCopy%1").arg(QRandomGenerator::global()->generate());
    const QString copy = IniSettingsStore::filePath(copyName);
    QDir().mkpath(QFileInfo(copy).absolutePath());
    // The marker can never equal an expected value, so a failed copy fails the comparison that
    // follows.
    if (!QFile::copy(IniSettingsStore::filePath(application), copy))
        return QStringLiteral("<copy failed>");
    return IniSettingsStore::read(copyName, Section, key);
}

// The recording runtime, but with the real settings file underneath.
class FileBackedRuntime : public FakeRuntime
{
public:
    QString readSetting(const QString &application, const QString &section,
                        const QString &key) override
    {
        // Only the two settings calls are sent to IniSettingsStore; the executable name, the
        // answers and the recorded boxes still come from FakeRuntime.
        return IniSettingsStore::read(application, section, key);
    }
    bool writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override
    {
        return IniSettingsStore::write(application, section, key, value);
    }
};

// Bytes as an INI value spells them, every one escaped.
QByteArray escaped(const QByteArray &bytes)
{
    QByteArray text;
    // Each byte becomes \xNN with two hex digits: byte 10 gives "a", which is padded to "\x0a".
    for (const char byte : bytes)
        text += "\\x" + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
    return text;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Through the runtime seam.
    void keysAndValuesAreStoredEncoded();
    void missingAndHandWrittenValuesReadEmpty();
    void anotherExecutableNameSeesNothing();
    void refusedWriteReportsFalse();

    // The INI file itself.
    void filePathFollowsConfigHome();
    void locationComesFromTheUsersEnvironment_data();
    void locationComesFromTheUsersEnvironment();
    void everyCodeSurvivesTheFile();
    void fileHoldsNoPlainNames();
    void damagedFileReadsEmptyAndIsRepaired_data();
    void damagedFileReadsEmptyAndIsRepaired();
    void refusedWriteLeavesEverythingAsItWas_data();
    void refusedWriteLeavesEverythingAsItWas();
    void failedWriteLeavesTheFileAsItWas_data();
    void failedWriteLeavesTheFileAsItWas();
    void onlyPlainTextCounts_data();
    void onlyPlainTextCounts();

private:
    // Recreated by init and destroyed by cleanup, which removes the temporary folder with it.
    std::unique_ptr<QTemporaryDir> m_home;
    // Null when the variable was unset, which is how cleanup tells an unset variable from one set
    // to empty.
    QByteArray m_savedConfigHome;
};

void TestSettingsStore::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    // Set before any test code runs, so every filePath call and every QtRuntime write in the test
    // lands in the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path()));
}

void TestSettingsStore::cleanup()
{
    if (m_savedConfigHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    m_home.reset();
}

void TestSettingsStore::keysAndValuesAreStoredEncoded()
{
    FakeRuntime runtime;
    QVERIFY(WriteSetting(runtime, QStringLiteral("Duration"), QStringLiteral("12/8/2026")));
    QVERIFY(WriteSetting(runtime, QStringLiteral("Install"), QStringLiteral("1")));

    // "gemscry" is the name FakeRuntime reports unless a test changes exeName.
    const QString durationAddress =
        FakeRuntime::storeKey(QStringLiteral("gemscry"), Section, encodedKey(u"Duration"));
    const QString installAddress =
        FakeRuntime::storeKey(QStringLiteral("gemscry"), Section, encodedKey(u"Install"));
    QCOMPARE(runtime.store.size(), 2);
    QCOMPARE(runtime.store.value(durationAddress), EncodeSettingText(QStringLiteral("12/8/2026")));
    QCOMPARE(runtime.store.value(installAddress), EncodeSettingText(QStringLiteral("1")));
    // Searches whole addresses, so a plain name leaking into the executable or section part also
    // fails.
    for (auto it = runtime.store.cbegin(); it != runtime.store.cend(); ++it) {
        QVERIFY2(!it.key().contains(QStringLiteral("Duration")), qPrintable(it.key()));
        QVERIFY2(!it.key().contains(QStringLiteral("Install")), qPrintable(it.key()));
    }

    QCOMPARE(ReadSetting(runtime, QStringLiteral("Duration")), QStringLiteral("12/8/2026"));
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Install")), QStringLiteral("1"));

    // A later write replaces the value.
    QVERIFY(WriteSetting(runtime, QStringLiteral("Install"), QStringLiteral("28")));
    // Still two entries: the rewrite lands on the same address instead of adding one.
    QCOMPARE(runtime.store.size(), 2);
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Install")), QStringLiteral("28"));
}

void TestSettingsStore::missingAndHandWrittenValuesReadEmpty()
{
    FakeRuntime runtime;
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Duration")), QString());

    // A value typed in by hand in plain digits decodes to nothing; a plain key
    // name is never looked at.
    runtime.store.insert(
        FakeRuntime::storeKey(runtime.exeName, Section, encodedKey(u"Install")), QStringLiteral("12"));
    runtime.store.insert(FakeRuntime::storeKey(runtime.exeName, Section, QStringLiteral("Duration")),
                         EncodeSettingText(QStringLiteral("12/8/2026")));
    // The hand-written "12" is codes 49 and 50, both below 85, so it decodes to empty; the entry
    // under the plain name "Duration" sits at an address ReadSetting never forms.
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Install")), QString());
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Duration")), QString());
}

void TestSettingsStore::anotherExecutableNameSeesNothing()
{
    FakeRuntime runtime;
    QVERIFY(WriteSetting(runtime, QStringLiteral("Duration"), QStringLiteral("12/8/2026")));

    // The name is asked for at every access, not remembered.
    runtime.exeName = QStringLiteral("gemscry-copy");
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Duration")), QString());
    QVERIFY(WriteSetting(runtime, QStringLiteral("Duration"), QStringLiteral("1/1/2027")));

    runtime.exeName = QStringLiteral("gemscry");
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Duration")), QStringLiteral("12/8/2026"));
    // The write under the other name went to its own address and left the first one untouched.
    QVERIFY(runtime.store.contains(
        FakeRuntime::storeKey(QStringLiteral("gemscry-copy"), Section, encodedKey(u"Duration"))));
}

void TestSettingsStore::refusedWriteReportsFalse()
{
    FakeRuntime runtime;
    QVERIFY(WriteSetting(runtime, QStringLiteral("Install"), QStringLiteral("1")));
    runtime.refuseWrites = true;
    QVERIFY(!WriteSetting(runtime, QStringLiteral("Install"), QStringLiteral("2")));
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Install")), QStringLiteral("1"));
}

void TestSettingsStore::filePathFollowsConfigHome()
{
    QCOMPARE(IniSettingsStore::filePath(App), m_home->path() + QStringLiteral("/Gemscry/Gemscry.ini"));

    // other is removed when the function ends, but XDG_CONFIG_HOME keeps pointing at it until
    // cleanup restores the saved value.
    QTemporaryDir other;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(other.path()));
    QCOMPARE(IniSettingsStore::filePath(QStringLiteral("Copy")),
             other.path() + QStringLiteral("/Copy/Copy.ini"));
    QVERIFY(IniSettingsStore::write(QStringLiteral("Copy"), Section, QStringLiteral("k"),
                                    QStringLiteral("v")));
    QVERIFY(QFileInfo(other.path() + QStringLiteral("/Copy/Copy.ini")).isFile());
    // Nothing was created under the first config home: the path is worked out from the variable at
    // each call.
    QVERIFY(!QFileInfo::exists(m_home->path() + QStringLiteral("/Copy")));
}

void TestSettingsStore::locationComesFromTheUsersEnvironment_data()
{
    // Values of XDG_CONFIG_HOME and HOME ("-" for unset; "@" for the test's
    // temporary folder) and the folder the file goes in, empty for none.
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");
    QTest::newRow("config home") << "@" << "-" << "@";
    QTest::newRow("home only") << "-" << "@" << "@/.config";
    // A relative XDG_CONFIG_HOME is ignored and HOME/.config is used instead; with no usable
    // absolute folder at all, filePath is empty.
    QTest::newRow("relative config home, home") << "rel/cfg" << "@" << "@/.config";
    QTest::newRow("neither") << "-" << "-" << "";
    QTest::newRow("both empty") << "" << "" << "";
    QTest::newRow("both relative") << "cfg" << "home" << "";
}

void TestSettingsStore::locationComesFromTheUsersEnvironment()
{
    QFETCH(QString, configHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    const QByteArray savedHome = qgetenv("HOME");
    // "-" unsets the variable and each "@" becomes the temporary folder, so "@/.config" turns into
    // <temp>/.config.
    auto set = [this](const char *name, const QString &value) {
        if (value == QLatin1String("-"))
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(QString(value).replace(QLatin1Char('@'), m_home->path())));
    };
    set("XDG_CONFIG_HOME", configHome);
    set("HOME", home);
    const QString path = IniSettingsStore::filePath(App);
    const bool wrote = IniSettingsStore::write(App, Section, QStringLiteral("k"), QStringLiteral("v"));
    const QString readBack = IniSettingsStore::read(App, Section, QStringLiteral("k"));
    // HOME is restored before any check, since a failing QVERIFY returns at once; cleanup restores
    // XDG_CONFIG_HOME.
    qputenv("HOME", savedHome);

    if (folder.isEmpty()) {
        // No store at all: nothing is written anywhere, nothing read.
        QVERIFY(path.isEmpty());
        QVERIFY(!wrote);
        QVERIFY(readBack.isEmpty());
        // /.config is where an empty HOME would have put the folder.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/.config/") + App));
    } else {
        folder.replace(QLatin1Char('@'), m_home->path());
        QCOMPARE(path, folder + QStringLiteral("/Gemscry/Gemscry.ini"));
        QVERIFY(wrote);
        QCOMPARE(readBack, QStringLiteral("v"));
    }
}

void TestSettingsStore::everyCodeSurvivesTheFile()
{
    // Encoded values use the upper half of the code page, controls of the
    // 0x80..0x9F row included; the INI escaping must carry each of them, and
    // the lower half too, since a key may hold anything.
    QString all;
    for (int code = 0; code <= 255; ++code) {
        // Each character sits between 'a' and 'b', so a character that is lost, doubled or merged
        // with its neighbours changes the value read back.
        const QString value = QStringLiteral("a") + Settings::settingCharacterOf(code) + QStringLiteral("b");
        const QString key = QStringLiteral("k%1").arg(code);
        QVERIFY2(IniSettingsStore::write(App, Section, key, value), qPrintable(key));
        all.append(Settings::settingCharacterOf(code));
    }
    const QString key = encodedKey(u"Duration");
    QVERIFY(IniSettingsStore::write(App, Section, key, all));
    // A value that is nothing but code 0, with no neighbours, checks the lone control on its own.
    QVERIFY(IniSettingsStore::write(App, Section, QStringLiteral("single"),
                                    Settings::settingCharacterOf(0)));

    QCOMPARE(readFromDisk(App, key), all);
    QCOMPARE(readFromDisk(App, QStringLiteral("single")), QString(QChar(u'\0')));
    // One copy under a new name serves all 256 reads below, each parsed from disk for the same
    // reason as in readFromDisk.
    const QString copy = QStringLiteral("EveryCode");
    QDir().mkpath(QFileInfo(IniSettingsStore::filePath(copy)).absolutePath());
    QVERIFY(QFile::copy(IniSettingsStore::filePath(App), IniSettingsStore::filePath(copy)));
    for (int code = 0; code <= 255; ++code) {
        const QString expected =
            QStringLiteral("a") + Settings::settingCharacterOf(code) + QStringLiteral("b");
        QCOMPARE(IniSettingsStore::read(copy, Section, QStringLiteral("k%1").arg(code)), expected);
    }
}

void TestSettingsStore::fileHoldsNoPlainNames()
{
    QtRuntime runtime;
    // The path is built from the name the real runtime reports, so the file checked is the one
    // WriteSetting wrote.
    const QString application = runtime.executableBaseName();
    QVERIFY(WriteSetting(runtime, QStringLiteral("Duration"), QStringLiteral("12/8/2026")));
    QVERIFY(WriteSetting(runtime, QStringLiteral("Install"), QStringLiteral("1")));

    const QString path = m_home->path() + QLatin1Char('/') + application + QLatin1Char('/')
        + application + QStringLiteral(".ini");
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.contains("[Settings]"));
    QVERIFY(!bytes.contains("Duration"));
    QVERIFY(!bytes.contains("Install"));
    // The value is absent in plain form too, not only the key names.
    QVERIFY(!bytes.contains("2026"));

    QCOMPARE(readFromDisk(application, encodedKey(u"Duration")),
             EncodeSettingText(QStringLiteral("12/8/2026")));
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Install")), QStringLiteral("1"));
}

void TestSettingsStore::damagedFileReadsEmptyAndIsRepaired_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("directory");

    // The encoded key as UTF-8; the truncated row keeps only its first three bytes, which may end
    // inside a character.
    const QByteArray key = encodedKey(u"Duration").toUtf8();
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("random bytes") << randomBytes(4096, 7) << false;
    QTest::newRow("truncated section line") << QByteArray("[Setti") << false;
    QTest::newRow("truncated inside the key")
        << (QByteArray("[Settings]\n") + key.left(3)) << false;
    QTest::newRow("10 MB of garbage") << randomBytes(10 * 1024 * 1024, 11) << false;
    // A @Variant with a malformed payload, a comma list and a @Rect are all forms QSettings reads
    // as something other than plain text.
    QTest::newRow("bad variant value")
        << (QByteArray("[Settings]\n") + key + "=@Variant(\\0\\0\\0\\x7f\\0garbage)\n") << false;
    QTest::newRow("list value") << (QByteArray("[Settings]\n") + key + "=a, b, c\n") << false;
    QTest::newRow("number-like value") << (QByteArray("[Settings]\n") + key + "=@Rect(1 2 3 4)\n")
                                       << false;
    // Handled apart: a folder sits at the file's path and no bytes are written.
    QTest::newRow("directory in place of the file") << QByteArray() << true;
}

void TestSettingsStore::damagedFileReadsEmptyAndIsRepaired()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, directory);
    const QString path = IniSettingsStore::filePath(App);
    const QString key = encodedKey(u"Duration");

    if (directory)
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(writeBytes(path, bytes));

    // Another group and key in the same damaged file must read empty too.
    QCOMPARE(IniSettingsStore::read(App, Section, key), QString());
    QCOMPARE(IniSettingsStore::read(App, QStringLiteral("General"), QStringLiteral("x")), QString());

    // A damaged file must not block the next write for good.
    const QString value = EncodeSettingText(QStringLiteral("8.12.2026"));
    if (directory) {
        // A folder cannot be replaced by the file, so the write fails and the folder stays;
        // nothing further can be checked.
        QVERIFY(!IniSettingsStore::write(App, Section, key, value));
        QVERIFY(QFileInfo(path).isDir());
        return;
    }
    QVERIFY(IniSettingsStore::write(App, Section, key, value));
    // Read once through the store and once from a fresh copy, to show the repair reached the disk.
    QCOMPARE(IniSettingsStore::read(App, Section, key), value);
    QCOMPARE(readFromDisk(App, key), value);
}

void TestSettingsStore::refusedWriteLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("blocker"); // relative to the config home
    QTest::addColumn<bool>("blockerIsDirectory");
    QTest::addColumn<QString>("configHome"); // relative to the temporary directory

    // Three ways to block the file: a folder where the INI file goes, a file where its application
    // folder goes, and a config home below a regular file so its folders cannot be made.
    QTest::newRow("directory in place of the file")
        << QStringLiteral("Gemscry/Gemscry.ini") << true << QString();
    QTest::newRow("file in place of the application directory")
        << QStringLiteral("Gemscry") << false << QString();
    QTest::newRow("config home below a file")
        << QString() << false << QStringLiteral("plainfile/config");
}

void TestSettingsStore::refusedWriteLeavesEverythingAsItWas()
{
    QFETCH(QString, blocker);
    QFETCH(bool, blockerIsDirectory);
    QFETCH(QString, configHome);

    const QByteArray blockerBytes("not a settings file\n");
    QString blockerPath;
    // An empty configHome keeps the config home from init and puts the blocker at the given path
    // beneath it; otherwise the blocker is the file plainfile and the config home points inside
    // it.
    if (configHome.isEmpty()) {
        blockerPath = m_home->path() + QLatin1Char('/') + blocker;
    } else {
        blockerPath = m_home->path() + QStringLiteral("/plainfile");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path() + QLatin1Char('/') + configHome));
    }
    if (blockerIsDirectory)
        QVERIFY(QDir().mkpath(blockerPath));
    else
        QVERIFY(writeBytes(blockerPath, blockerBytes));

    const QString key = encodedKey(u"Duration");
    QVERIFY(!IniSettingsStore::write(App, Section, key, QStringLiteral("\u2020")));
    // A second refused write must fail the same way, so nothing left by the first changes its
    // outcome.
    QVERIFY(!IniSettingsStore::write(App, Section, key, QStringLiteral("\u2020")));
    // The refused value is not served from memory either.
    QCOMPARE(IniSettingsStore::read(App, Section, key), QString());

    if (blockerIsDirectory) {
        QVERIFY(QFileInfo(blockerPath).isDir());
        // The folder must stay empty, with no partial or side file left behind by the attempts.
        QVERIFY(QDir(blockerPath).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    } else {
        QVERIFY(QFileInfo(blockerPath).isFile());
        // The blocking file keeps its exact bytes.
        QCOMPARE(fileBytes(blockerPath), blockerBytes);
    }
}

void TestSettingsStore::failedWriteLeavesTheFileAsItWas_data()
{
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<bool>("fileExists");

    // Limits are in bytes: 4096 lets part of the new file through and 0 lets none through; in the
    // third row only the empty application folder exists beforehand.
    QTest::newRow("disk takes part of the file") << 4096 << true;
    QTest::newRow("disk takes nothing") << 0 << true;
    QTest::newRow("disk takes part of a first file") << 4096 << false;
}

void TestSettingsStore::failedWriteLeavesTheFileAsItWas()
{
#ifdef Q_OS_LINUX
    QFETCH(int, sizeLimit);
    QFETCH(bool, fileExists);

    // Running as root, permission bits refuse nothing; a file size limit makes
    // the kernel refuse the bytes instead, the way a full disk would.
    const QString key = encodedKey(u"Duration");
    const QString old = EncodeSettingText(QStringLiteral("12/8/2026"));
    const QString path = IniSettingsStore::filePath(App);
    const QDir folder = QFileInfo(path).absoluteDir();
    const auto entries = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    if (fileExists)
        QVERIFY(IniSettingsStore::write(App, Section, key, old));
    else
        QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QByteArray before = fileBytes(path);
    const QStringList entriesBefore = folder.entryList(entries);
    QCOMPARE(before.isEmpty(), !fileExists);

    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = rlim_t(sizeLimit);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of the signal
    // ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 20000 characters are at least 20000 bytes in any form the file takes, far past 4096.
    const bool written = IniSettingsStore::write(App, Section, key, QString(20000, QChar(0x2020)));
    const QString afterwards = IniSettingsStore::read(App, Section, key);
    // The limit and the handler are restored before any check, since a failing QVERIFY returns at
    // once and would leave later tests limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QCOMPARE(QFileInfo::exists(path), fileExists);
    QCOMPARE(fileBytes(path), before);
    // The folder's entries are compared too, so a leftover temporary file fails the test.
    QCOMPARE(folder.entryList(entries), entriesBefore);
    // The refused value must not linger in QSettings' copy of the file.
    const QString expected = fileExists ? old : QString();
    QCOMPARE(afterwards, expected);
    QCOMPARE(IniSettingsStore::read(App, Section, key), expected);

    // Once the disk takes bytes again, writing works as before.
    const QString next = EncodeSettingText(QStringLiteral("1/1/2027"));
    QVERIFY(IniSettingsStore::write(App, Section, key, next));
    QCOMPARE(readFromDisk(App, key), next);
#else
    QSKIP("needs a file size limit to refuse a write");
#endif
}

void TestSettingsStore::onlyPlainTextCounts_data()
{
    // How a date of six weeks ago stands in the file (encoded as the
    // program encodes it), and whether the reminder then asks. Bytes or a
    // serialised variant are not a value the program wrote: the start is a
    // first one, and the record begins afresh.
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<bool>("asks");
    QTest::newRow("plain text") << QByteArray("text") << true;
    QTest::newRow("@ByteArray") << QByteArray("@ByteArray") << false;
    QTest::newRow("@Variant holding bytes") << QByteArray("@Variant") << false;
}

void TestSettingsStore::onlyPlainTextCounts()
{
    QFETCH(QByteArray, form);
    QFETCH(bool, asks);
    FileBackedRuntime runtime;
    const QString application = runtime.executableBaseName();
    const QString key = encodedKey(u"Duration");
    const QString old = EncodeSettingText(QStringLiteral("11/1/2026"));
    QVERIFY(WriteSetting(runtime, QStringLiteral("Install"), QStringLiteral("3")));
    // A placeholder value gives a known "=placeholder" line in the file, which the two byte forms
    // replace as text.
    QVERIFY(IniSettingsStore::write(application, Section, key, QStringLiteral("placeholder")));

    // The bytes the planted forms carry are the UTF-8 of the encoded date, the same text the plain
    // row writes.
    const QByteArray bytes = old.toUtf8();
    QByteArray value;
    if (form == "@ByteArray") {
        value = "@ByteArray(" + escaped(bytes) + ")";
    } else if (form == "@Variant") {
        QByteArray stream;
        QDataStream out(&stream, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0); // what QSettings itself uses
        out << QVariant(bytes);
        value = "@Variant(" + escaped(stream) + ")";
    }
    if (!value.isEmpty()) {
        const QString path = IniSettingsStore::filePath(application);
        QByteArray file = fileBytes(path);
        QVERIFY(file.contains("=placeholder\n"));
        QVERIFY(writeBytes(path, file.replace("=placeholder\n", "=" + value + "\n")));
        // The value is there for anyone who asks for bytes.
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(Section);
        QCOMPARE(settings.value(key).toByteArray(), bytes);
    } else {
        QVERIFY(IniSettingsStore::write(application, Section, key, old));
    }

    // A single scripted No answer, for the box the plain-text row expects.
    runtime.answers = { NoAnswerButton };
    const auto outcome = UpdateReminder::RunUpdateReminder(runtime);
    // Plain text counts as an earlier start and brings one box, answered No; either other form is
    // treated as a first start with no box.
    QCOMPARE(runtime.boxes.size(), asks ? 1 : 0);
    QCOMPARE(outcome, asks ? UpdateReminder::ReminderOutcome::AnsweredNo
                           : UpdateReminder::ReminderOutcome::FirstStart);
    // Either way the file now holds today's date as plain text, and a count.
    QCOMPARE(readFromDisk(application, key), EncodeSettingText(QStringLiteral("12/12/2026")));
    // The count written at the start, 3, stays after a No, but restarts at 1 when the start is
    // taken as a first one.
    QCOMPARE(ReadSetting(runtime, QStringLiteral("Install")), asks ? QStringLiteral("3") : QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
