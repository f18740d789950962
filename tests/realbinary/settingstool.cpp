// Reads and writes Gemscry's stored values from outside the program, for the
// real-binary tests: they need to plant a date that is days old and to read
// back what the program wrote, both in the program's own encoding.
//
//   settingstool <application> get <plain key>
//   settingstool <application> set <plain key> <plain value>
//   settingstool <application> set-date <plain key> <days from today>
//   settingstool date <days from today>
//   settingstool crystals            the names a reading can show, one a line
#include <QCoreApplication>
#include <QTextStream>

#include "app/datetext.h"
#include "app/settings.h"
#include "divination/crystalcatalogue.h"
#include "ui/inisettingsstore.h"

namespace {

const QString Section = QStringLiteral("Settings");

QString dateText(const QString &days)
{
    return DateText::toText(QDate::currentDate().addDays(days.toInt()), QLocale::system());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);

    if (args.size() == 1 && args[0] == QStringLiteral("crystals")) {
        for (int position = 0; position < CrystalCatalogue::Count; ++position)
            out << QString::fromLatin1(CrystalCatalogue::entry(position).name) << Qt::endl;
        return 0;
    }
    if (args.size() == 2 && args[0] == QStringLiteral("date")) {
        out << dateText(args[1]) << Qt::endl;
        return 0;
    }
    if (args.size() == 3 && args[1] == QStringLiteral("get")) {
        out << Settings::DecodeSettingText(IniSettingsStore::read(args[0], Section, Settings::EncodeSettingText(args[2])))
            << Qt::endl;
        return 0;
    }
    if (args.size() == 4 && (args[1] == QStringLiteral("set") || args[1] == QStringLiteral("set-date"))) {
        const QString value = args[1] == QStringLiteral("set") ? args[3] : dateText(args[3]);
        const bool ok = IniSettingsStore::write(args[0], Section, Settings::EncodeSettingText(args[2]),
                                                Settings::EncodeSettingText(value));
        return ok ? 0 : 1;
    }
    QTextStream(stderr) << "usage: settingstool <application> get|set|set-date ... | date <days> | crystals\n";
    return 2;
}
