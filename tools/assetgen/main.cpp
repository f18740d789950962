// Paints every picture the program ships and writes it under the assets
// folder given on the command line. Run through tools/make-assets.sh; the
// output is committed, so the program's build never needs this tool.

#include "crystalart.h"
#include "divination/crystalcatalogue.h"
#include "iconart.h"
#include "icofile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        err() << "cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

// The program's pictures must be plain baseline JFIF with 4:2:0 chroma; if a
// different Qt or libjpeg ever writes something else, stop rather than
// commit it.
QString jpegLayoutProblem(const QByteArray &data)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return QStringLiteral("no SOI");
    qsizetype pos = 2;
    bool first = true;
    while (pos + 4 <= n) {
        if (b[pos] != 0xFF)
            return QStringLiteral("marker expected");
        const uchar marker = b[pos + 1];
        const int length = (b[pos + 2] << 8) | b[pos + 3];
        if (first && (marker != 0xE0 || pos + 9 > n || memcmp(b + pos + 4, "JFIF\0", 5) != 0))
            return QStringLiteral("APP0 JFIF is not the first segment");
        first = false;
        if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QStringLiteral("not baseline (SOF%1)").arg(marker - 0xC0);
        if (marker == 0xC0) {
            if (b[pos + 4] != 8 || b[pos + 9] != 3)
                return QStringLiteral("not 8-bit, 3 components");
            if (b[pos + 11] != 0x22 || b[pos + 14] != 0x11 || b[pos + 17] != 0x11)
                return QStringLiteral("chroma not 4:2:0");
            return {};
        }
        pos += 2 + length;
    }
    return QStringLiteral("no SOF0");
}

bool writeJpeg(const QString &path, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(92);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        err() << "cannot encode " << path << ": " << writer.errorString() << Qt::endl;
        return false;
    }
    const QString problem = jpegLayoutProblem(bytes);
    if (!problem.isEmpty()) {
        err() << path << ": " << problem << Qt::endl;
        return false;
    }
    return writeFile(path, bytes);
}

bool writePng(const QString &path, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        err() << "cannot encode " << path << ": " << writer.errorString() << Qt::endl;
        return false;
    }
    return writeFile(path, bytes);
}

} // namespace

int main(int argc, char **argv)
{
    // Painting onto QImage needs no screen; the application object is only
    // there so the JPEG and PNG writer plugins are found.
    QCoreApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err() << "usage: gemscry-assetgen <assets-folder>" << Qt::endl;
        return 2;
    }
    const QDir assets(args.at(1));

    // The pictures go where the program reads them: the catalogue names each
    // picture's resource path, and the resources are compiled from assets/
    // under the same relative path.
    const QList<CrystalArt::Picture> pictures = CrystalArt::pictures();
    const QString resourceRoot = QStringLiteral(":/assets/");
    bool ok = pictures.size() == CrystalCatalogue::CrystalBallPicture;
    for (int i = 0; ok && i < pictures.size(); ++i)
        ok = pictures[i].number == i + 1;
    if (!ok) {
        err() << "the picture families do not number their pictures 1 to "
              << CrystalCatalogue::CrystalBallPicture << " once each" << Qt::endl;
        return 1;
    }
    for (const CrystalArt::Picture &picture : pictures) {
        const char *key = picture.number == CrystalCatalogue::CrystalBallPicture
            ? CrystalCatalogue::CrystalBallKey
            : CrystalCatalogue::entry(picture.number - 1).pictureKey;
        QString file = CrystalCatalogue::picturePath(key);
        file.remove(0, resourceRoot.size());
        ok &= writeJpeg(assets.filePath(file), CrystalArt::render(picture, 1.0));
        ok &= writeJpeg(assets.filePath(file.chopped(4) + QStringLiteral("@2x.jpg")), CrystalArt::render(picture, 2.0));
    }

    ok &= writeFile(assets.filePath(QStringLiteral("icons/gemscry.ico")), IcoFile::encode(IconArt::programIcon(32), 8));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("icons/hicolor/%1x%1/apps/gemscry.png").arg(size);
        ok &= writePng(assets.filePath(dir), IconArt::programIcon(size));
    }

    const QImage hand = IconArt::hand();
    ok &= writeFile(assets.filePath(QStringLiteral("cursors/hand.ico")), IcoFile::encode(hand, 4));
    ok &= writeFile(assets.filePath(QStringLiteral("cursors/hand-mono.ico")), IcoFile::encode(hand, 1));
    return ok ? 0 : 1;
}
