// Reads what a window of another process shows, for the real-binary tests:
// they have no other way to see whether a click on the crystal ball or on
// Refresh was handled than to look at the pixels.
//
//   windowprobe hash <window id> <x> <y> <width> <height>
//
// prints a digest of the pixels of that rectangle (window coordinates), so a
// test can compare one moment with another.
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 6 || args[0] != QStringLiteral("hash")) {
        QTextStream(stderr) << "usage: windowprobe hash <window id> <x> <y> <width> <height>\n";
        return 2;
    }
    bool ok = true;
    int numbers[4] = {};
    const WId window = args[1].toULongLong(&ok, 0);
    for (int i = 0; ok && i < 4; ++i)
        numbers[i] = args[i + 2].toInt(&ok);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!ok || !screen) {
        QTextStream(stderr) << "windowprobe: bad arguments or no screen\n";
        return 2;
    }
    const QImage image = screen->grabWindow(window, numbers[0], numbers[1], numbers[2], numbers[3])
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || image.width() != numbers[2] || image.height() != numbers[3]) {
        QTextStream(stderr) << "windowprobe: could not read the window\n";
        return 1;
    }
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        digest.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                      image.width() * 4));
    QTextStream(stdout) << digest.result().toHex() << Qt::endl;
    return 0;
}
