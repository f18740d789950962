#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The folders depend one way: app/ above divination/ above outreach/ above
// ui/. A file may include its own folder and the ones below, never one
// above; and the logic library, which this test links alone, brings nothing
// of Qt but its core into a process.
class TestLayers : public QObject
{
    Q_OBJECT

private:
    static int rank(const QString &folder)
    {
        static const QStringList order{"ui", "outreach", "divination", "app"};
        return int(order.indexOf(folder));
    }

private Q_SLOTS:
    void includesPointDown_data()
    {
        QTest::addColumn<QString>("path");
        const QDir top(QStringLiteral(GEMSCRY_SOURCE_DIR));
        for (const QString folder : {"app", "divination", "outreach", "ui"}) {
            const QStringList files = QDir(top.filePath(folder))
                                          .entryList({"*.h", "*.cpp", "*.h.in"}, QDir::Files);
            for (const QString &file : files)
                QTest::newRow(qPrintable(folder + QLatin1Char('/') + file)) << folder + QLatin1Char('/') + file;
        }
    }

    void includesPointDown()
    {
        QFETCH(QString, path);
        QFile file(QStringLiteral(GEMSCRY_SOURCE_DIR "/") + path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const int own = rank(path.section(QLatin1Char('/'), 0, 0));
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"(\\w+)/"),
                                                QRegularExpression::MultilineOption);
        auto matches = include.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const QString folder = matches.next().captured(1);
            QVERIFY2(rank(folder) >= 0, qPrintable(path + " includes from " + folder));
            QVERIFY2(rank(folder) <= own, qPrintable(path + " includes upward, from " + folder));
        }
    }

    void logicBringsOnlyQtCore()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        QVERIFY(loaded.contains("libQt6Core"));
        QVERIFY(!loaded.contains("libQt6Gui"));
        QVERIFY(!loaded.contains("libQt6Widgets"));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
