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

// JPEGs are written baseline, not progressive nor with optimised tables, at
// the 4:2:0 chroma Qt's writer uses; tst_assets checks the committed files.
bool writeImage(const QString &path, const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    const bool jpeg = qstrcmp(format, "jpeg") == 0;
    if (jpeg) {
        writer.setQuality(92);
        writer.setOptimizedWrite(false);
        writer.setProgressiveScanWrite(false);
    }
    if (!writer.write(image.convertToFormat(jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32))) {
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
        ok &= writeImage(assets.filePath(file), CrystalArt::render(picture, 1.0), "jpeg");
        const QString large = file.chopped(4) + QStringLiteral("@2x.jpg");
        ok &= writeImage(assets.filePath(large), CrystalArt::render(picture, 2.0), "jpeg");
    }

    // Beside each icon file, the same picture with alpha for a mask: the
    // program starts with these, since applying a mask costs Qt a
    // colour-conversion table the first time.
    const QImage icon = IconArt::programIcon(32);
    ok &= writeFile(assets.filePath(QStringLiteral("icons/gemscry.ico")), IcoFile::encode(icon, 8));
    ok &= writeImage(assets.filePath(QStringLiteral("icons/gemscry.png")), IcoFile::masked(icon, 8), "png");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral("icons/hicolor/%1x%1/apps/gemscry.png").arg(size);
        ok &= writeImage(assets.filePath(file), IconArt::programIcon(size), "png");
    }

    const QImage hand = IconArt::hand();
    ok &= writeFile(assets.filePath(QStringLiteral("cursors/hand.ico")), IcoFile::encode(hand, 4));
    ok &= writeFile(assets.filePath(QStringLiteral("cursors/hand-mono.ico")), IcoFile::encode(hand, 1));
    ok &= writeImage(assets.filePath(QStringLiteral("cursors/hand.png")), IcoFile::masked(hand, 4), "png");
    ok &= writeImage(assets.filePath(QStringLiteral("cursors/hand-mono.png")), IcoFile::masked(hand, 1), "png");
    return ok ? 0 : 1;
}
