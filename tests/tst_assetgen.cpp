#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Runs the picture generator into a scratch folder and holds every file it
// writes against the committed one, byte for byte. The committed pictures are
// what the program ships, so a change to the generator's code that alters a
// single pixel, or a build whose arithmetic differs from the one that painted
// them, has to show up here rather than in a later regeneration.

namespace {

const QStringList Folders = {QStringLiteral("pictures"), QStringLiteral("icons"), QStringLiteral("cursors")};

QSet<QString> filesUnder(const QString &root)
{
    QSet<QString> files;
    const QDir base(root);
    for (const QString &folder : Folders) {
        QDirIterator it(base.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.insert(base.relativeFilePath(it.next()));
    }
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAssetGen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void regeneratedFileMatchesCommitted_data();
    void regeneratedFileMatchesCommitted();

private:
    QTemporaryDir m_out;
};

void TestAssetGen::initTestCase()
{
    QVERIFY(m_out.isValid());
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(QStringLiteral(GEMSCRY_ASSETGEN), {m_out.path()});
    QVERIFY2(generator.waitForFinished(-1), qPrintable(generator.errorString()));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
}

void TestAssetGen::regeneratedFileMatchesCommitted_data()
{
    QTest::addColumn<QString>("file");

    // Both sides' lists, so a picture the generator stopped writing and one
    // it writes but nobody committed each fail on their own row.
    const QSet<QString> committed = filesUnder(QStringLiteral(GEMSCRY_ASSETS_DIR));
    QVERIFY2(committed.size() > 60, "committed assets not found");
    QStringList all = (committed | filesUnder(m_out.path())).values();
    all.sort();
    for (const QString &file : std::as_const(all))
        QTest::newRow(qPrintable(file)) << file;
}

void TestAssetGen::regeneratedFileMatchesCommitted()
{
    QFETCH(QString, file);
    const QString committedPath = QDir(QStringLiteral(GEMSCRY_ASSETS_DIR)).filePath(file);
    const QString generatedPath = QDir(m_out.path()).filePath(file);
    QVERIFY2(QFile::exists(committedPath), "written by the generator but not committed");
    QVERIFY2(QFile::exists(generatedPath), "committed but no longer written by the generator");

    const QByteArray committed = readAll(committedPath);
    const QByteArray generated = readAll(generatedPath);
    QVERIFY(!committed.isEmpty());
    if (committed != generated) {
        qsizetype at = 0;
        while (at < committed.size() && at < generated.size() && committed[at] == generated[at])
            ++at;
        QFAIL(qPrintable(QStringLiteral("first differs at byte %1 (%2 bytes committed, %3 generated)")
                             .arg(at).arg(committed.size()).arg(generated.size())));
    }
}

QTEST_GUILESS_MAIN(TestAssetGen)
#include "tst_assetgen.moc"
