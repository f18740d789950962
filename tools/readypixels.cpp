// Build-time tool: decodes a picture the way the program would and writes
// its pixels ready to show, so that the pictures the first window needs cost
// no decoding at start. The file holds the width and height (two 32-bit
// integers in the machine's order) and then the rows, four bytes a pixel, in
// Qt's RGB32 or ARGB32 layout.
#include <QCoreApplication>
#include <QSaveFile>
#include <QImage>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 4 || (args[3] != QLatin1String("rgb32") && args[3] != QLatin1String("argb32"))) {
        err << "usage: gemscry-readypixels IN OUT rgb32|argb32" << Qt::endl;
        return 2;
    }
    const QImage::Format format = args[3] == QLatin1String("rgb32") ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    const QImage image = QImage(args[1]).convertToFormat(format);
    if (image.isNull()) {
        err << "cannot read " << args[1] << Qt::endl;
        return 1;
    }
    QByteArray bytes;
    const qint32 size[2] = { image.width(), image.height() };
    bytes.append(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        err << "cannot write " << args[2] << Qt::endl;
        return 1;
    }
    return 0;
}
