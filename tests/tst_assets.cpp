/*
 * Parses the JPEG and ICO files from their raw bytes into JpegFacts and IcoFacts and checks those
 * values against expected values from the data tables. IcoFacts can read any pixel's mask bit and
 * palette colour, which are used to cross-check what Qt's icon reader decodes. The alpha PNG
 * copies are then compared pixel by pixel with Qt's decoding of each image in the matching icon
 * file. The icon and pointers that Pictures builds, and the ready raw pixels it serves, are
 * compared with the decoded files in the same way.
 */
#include <QBitmap>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>

#include "divination/crystalcatalogue.h"
#include "ui/pictures.h"

// Checks the pictures, icon and cursors compiled into the program: the exact
// file layouts other tools rely on (baseline JFIF 4:2:0, one-image palette
// icons with an AND mask), read from the raw bytes, and that Qt decodes them
// to what the bytes say; and that the alpha copies the program reads instead
// are the same pictures.

namespace {

// A path that cannot be opened yields an empty array, and every caller treats empty as a missing
// resource.
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Filled by readJpeg. When error is set, the other fields hold only what was read before the
// failure.
struct JpegFacts
{
    QString error;
    bool jfifFirst = false;
    int frameMarker = 0; // the first SOFn marker, 0xC0 for baseline
    int precision = 0;
    int width = 0;
    int height = 0;
    QList<int> sampling; // one Hi/Vi byte per component
};

// Walks the marker segments after SOI and returns at the first frame header. Reaching SOS (0xDA)
// first, or running out of bytes, is an error.
JpegFacts readJpeg(const QByteArray &data)
{
    JpegFacts facts;
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        facts.error = QStringLiteral("no SOI");
        return facts;
    }
    qsizetype pos = 2;
    bool first = true;
    // Four bytes are needed to read a segment's marker and its two length bytes before trusting
    // them.
    while (pos + 4 <= n) {
        if (b[pos] != 0xFF) {
            facts.error = QStringLiteral("no marker at %1").arg(pos);
            return facts;
        }
        const int marker = b[pos + 1];
        // The big-endian length counts its own two bytes but not the marker, so the next segment
        // starts at pos + 2 + length. For example, an APP0 of length 16 at pos 2 puts the next
        // marker at 20.
        const int length = (b[pos + 2] << 8) | b[pos + 3];
        // A length below 2 cannot even cover the length field, and a segment must end inside the
        // data.
        if (length < 2 || pos + 2 + length > n) {
            facts.error = QStringLiteral("segment %1 runs past the end").arg(marker, 2, 16);
            return facts;
        }
        const uchar *body = b + pos + 4;
        // Only the first segment after SOI counts. Length 7 covers the two length bytes plus the
        // five compared bytes, so the memcmp stays inside the segment.
        if (first)
            facts.jfifFirst = marker == 0xE0 && length >= 7 && memcmp(body, "JFIF\0", 5) == 0;
        first = false;
        // C0 to CF are the SOFn markers except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic conditioning).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            facts.frameMarker = marker;
            // The SOF body holds precision, then height before width, then the component count,
            // then three bytes per component: id, sampling byte and quantisation table.
            facts.precision = body[0];
            facts.height = (body[1] << 8) | body[2];
            facts.width = (body[3] << 8) | body[4];
            const int components = body[5];
            // Eight bytes of fixed fields, counting the length bytes, plus three per component
            // must fit. Three components need 17.
            if (length < 8 + 3 * components) {
                facts.error = QStringLiteral("short SOF");
                return facts;
            }
            for (int i = 0; i < components; ++i)
                facts.sampling.append(body[6 + 3 * i + 1]);
            return facts;
        }
        // The scan starts the coded data, so a frame header can no longer follow.
        if (marker == 0xDA)
            break;
        pos += 2 + length;
    }
    facts.error = QStringLiteral("no frame header before the scan");
    return facts;
}

// Directory fields start at -1, so a result that stopped on an error cannot match any expected
// value by chance.
struct IcoFacts
{
    QString error;
    int reserved = -1, type = -1, count = -1;
    int width = -1, height = -1, colorCount = -1, planes = -1, bitCount = -1;
    quint32 bytesInRes = 0, offset = 0;
    int headerSize = 0, dibWidth = 0, dibHeight = 0, dibBitCount = 0;
    QList<QRgb> palette;
    QByteArray xorBits;
    QByteArray andBits;

    // The AND mask has one bit per pixel, with the leftmost pixel in bit 7 and each row padded to
    // 32 bits. Row 31 - y assumes 32 stored rows, which iconFiles checks through dibHeight 64. For
    // x = 10 the bit is in byte 1, shifted right by 5.
    bool transparent(int x, int y) const
    {
        const int row = dibWidth > 0 ? 31 - y : 0; // rows are stored bottom-up
        // For a width of 32 this is (32 + 31) / 32 * 4 = 4 bytes a row.
        const int stride = ((dibWidth + 31) / 32) * 4;
        return (uchar(andBits[row * stride + x / 8]) >> (7 - x % 8)) & 1;
    }

    // Pixels are packed from the high bits down, and each row is padded to 32 bits. For 4 bits at
    // x = 3, bit = 12 selects byte 1, and the shift of 8 - 4 - 4 = 0 takes the low nibble. An
    // index past the palette gives 0 through QList::value.
    QRgb colour(int x, int y) const
    {
        const int row = 31 - y;
        const int stride = ((dibWidth * dibBitCount + 31) / 32) * 4;
        const int bit = x * dibBitCount;
        const int byte = uchar(xorBits[row * stride + bit / 8]);
        const int index = (byte >> (8 - dibBitCount - bit % 8)) & ((1 << dibBitCount) - 1);
        return palette.value(index);
    }
};

// Reads the 6-byte directory header and the first 16-byte entry, then the BITMAPINFOHEADER at the
// entry's offset, its palette, and the XOR and AND bitmaps that follow it.
IcoFacts readIco(const QByteArray &data)
{
    IcoFacts f;
    // Little-endian readers with no bounds check of their own. The size checks below run before
    // each group of reads.
    auto u8 = [&](qsizetype at) { return int(uchar(data[at])); };
    auto u16 = [&](qsizetype at) { return u8(at) | (u8(at + 1) << 8); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); };
    if (data.size() < 22) {
        f.error = QStringLiteral("shorter than a directory");
        return f;
    }
    f.reserved = u16(0);
    f.type = u16(2);
    f.count = u16(4);
    f.width = u8(6);
    f.height = u8(7);
    f.colorCount = u8(8);
    f.planes = u16(10);
    f.bitCount = u16(12);
    f.bytesInRes = u32(14);
    f.offset = u32(18);
    // 40 bytes is the BITMAPINFOHEADER, which holds every header field read next, including the
    // colour count at offset 32.
    if (f.offset + 40 > quint32(data.size())) {
        f.error = QStringLiteral("image offset past the end");
        return f;
    }
    const qsizetype dib = f.offset;
    f.headerSize = int(u32(dib));
    f.dibWidth = int(u32(dib + 4));
    f.dibHeight = int(u32(dib + 8));
    f.dibBitCount = u16(dib + 14);
    if (f.dibBitCount != 1 && f.dibBitCount != 4 && f.dibBitCount != 8) {
        f.error = QStringLiteral("not a palette image");
        return f;
    }
    const quint32 used = u32(dib + 32);
    // A colour count of zero means the full palette for the bit depth, for example 256 entries at
    // 8 bits.
    const int paletteSize = used ? int(used) : (1 << f.dibBitCount);
    const qsizetype paletteAt = dib + f.headerSize;
    // An icon's DIB height covers the XOR and AND bitmaps together, so 64 means 32 image rows.
    const int rows = f.dibHeight / 2;
    // For 32 pixels at 4 bits a row is 16 bytes, so the XOR bitmap is 512 bytes. The AND bitmap is
    // 4 bytes a row, 128 in all.
    const int xorSize = ((f.dibWidth * f.dibBitCount + 31) / 32) * 4 * rows;
    const int andSize = ((f.dibWidth + 31) / 32) * 4 * rows;
    const qsizetype pixelsAt = paletteAt + 4 * paletteSize;
    if (pixelsAt + xorSize + andSize > data.size()) {
        f.error = QStringLiteral("pixels run past the end");
        return f;
    }
    for (int i = 0; i < paletteSize; ++i)
        f.palette.append(qRgb(u8(paletteAt + 4 * i + 2), u8(paletteAt + 4 * i + 1), u8(paletteAt + 4 * i)));
    f.xorBits = data.mid(pixelsAt, xorSize);
    f.andBits = data.mid(pixelsAt + xorSize, andSize);
    return f;
}

// What the program makes of a picture.
enum class Use { ProgramIcon, Pointer, MonochromePointer };

} // namespace

// Registers Use as a metatype so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Use)

class TestAssets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureFiles_data();
    void pictureFiles();
    void everyCataloguePictureIsCompiledIn();
    void iconFiles_data();
    void iconFiles();
    void cursorFingertip_data();
    void cursorFingertip();
    void alphaCopyIsTheIconFile_data();
    void alphaCopyIsTheIconFile();
    void readyPixelsAreThePicture_data();
    void readyPixelsAreThePicture();
};

void TestAssets::pictureFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    const struct { const char *file; int width, height; } rows[] = {
        {"01-red-jasper", 120, 120},     {"02-green-aventurine", 119, 120}, {"03-sodalite", 119, 120},
        {"04-hematite", 120, 116},       {"05-moonstone", 120, 113},        {"06-tiger-eye", 120, 109},
        {"07-rose-quartz", 102, 120},    {"08-carnelian", 120, 120},        {"09-jade", 120, 120},
        {"10-amethyst", 120, 120},       {"11-bloodstone", 120, 120},       {"12-emerald", 120, 120},
        {"13-ruby", 120, 103},           {"14-sapphire", 120, 90},          {"15-diamond", 120, 117},
        {"16-pearl", 120, 120},          {"17-coral", 120, 100},            {"18-turquoise", 120, 115},
        {"19-peridot", 119, 120},        {"21-topaz", 120, 116},            {"22-garnet", 120, 120},
        {"23-azurite", 120, 120},        {"24-cats-eye", 120, 120},         {"26-malachite", 120, 91},
        {"27-quartz", 101, 120},         {"28-selenite", 120, 104},         {"29-lapiz-lazuli", 120, 84},
        {"30-celestite", 120, 120},      {"31-citrine", 120, 117},          {"32-chrysocolla", 120, 120},
        {"33-aquamarine", 115, 115},     {"main", 121, 131},
    };
    for (const auto &row : rows)
        QTest::newRow(row.file) << QString::fromLatin1(row.file) << row.width << row.height;
}

// Checks the raw JPEG header first, then what Qt decodes, so a layout fault and a decoding fault
// fail on separate checks.
void TestAssets::pictureFiles()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);

    const QByteArray bytes = resourceBytes(QStringLiteral(":/assets/pictures/%1.jpg").arg(file));
    QVERIFY2(!bytes.isEmpty(), "resource missing");

    const JpegFacts jpeg = readJpeg(bytes);
    QVERIFY2(jpeg.error.isEmpty(), qPrintable(jpeg.error));
    QVERIFY2(jpeg.jfifFirst, "APP0 JFIF must follow SOI");
    QCOMPARE(jpeg.frameMarker, 0xC0);
    QCOMPARE(jpeg.precision, 8);
    // Luma is sampled 2 by 2 and both chroma components 1 by 1, which is 4:2:0. The high nibble of
    // each byte is horizontal and the low nibble vertical.
    QCOMPARE(jpeg.sampling, (QList<int>{0x22, 0x11, 0x11}));
    QCOMPARE(jpeg.width, width);
    QCOMPARE(jpeg.height, height);

    QImage image;
    QVERIFY(image.loadFromData(bytes, "JPEG"));
    QCOMPARE(image.size(), QSize(width, height));

    // A painted picture, not a flat placeholder: the light-blue backdrop on
    // its own gives a few dozen colours at 5 bits a channel, an object on it
    // well over a hundred.
    QSet<QRgb> colours;
    // Samples every second pixel in both directions, a quarter of the picture, and drops the low
    // three bits of each channel.
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            colours.insert(image.pixel(x, y) & 0xf8f8f8);
    QVERIFY2(colours.size() > 100, qPrintable(QStringLiteral("only %1 colours").arg(colours.size())));

    // The backdrop fades into the window's light blue (190, 219, 255), so
    // the corners must be a light blue and not the object or a dark frame.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, height - 1), QPoint(width - 1, height - 1)}) {
        const QRgb c = image.pixel(corner);
        // The corner must be bright and ordered red ≤ green ≤ blue, with 2 of slack on blue. The
        // window colour (190, 219, 255) passes: 255 ≥ 235, 219 ≥ 200, 190 ≥ 170 and 190 ≤ 219 ≤
        // 257.
        QVERIFY2(qBlue(c) >= 235 && qGreen(c) >= 200 && qRed(c) >= 170 && qRed(c) <= qGreen(c) && qGreen(c) <= qBlue(c) + 2,
                 qPrintable(QStringLiteral("corner (%1,%2) is #%3").arg(corner.x()).arg(corner.y()).arg(c & 0xffffff, 6, 16)));
    }
}

// Every catalogue key, plus the crystal ball's, is mapped through picturePath. The resulting ":/"
// path exists only if the picture was compiled into the resources.
void TestAssets::everyCataloguePictureIsCompiledIn()
{
    QStringList keys;
    for (int position = 0; position < CrystalCatalogue::Count; ++position)
        keys << QString::fromLatin1(CrystalCatalogue::entry(position).pictureKey);
    keys << QString::fromLatin1(CrystalCatalogue::CrystalBallKey);
    for (const QString &key : std::as_const(keys)) {
        const QString path = CrystalCatalogue::picturePath(key.toLatin1().constData());
        QVERIFY2(QFile::exists(path), qPrintable(key + QStringLiteral(" -> ") + path));
    }
}

void TestAssets::iconFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("colorCount");

    // The directory's colour count byte is 0 for a 256-colour palette, because it only counts
    // palettes smaller than that.
    QTest::newRow("program icon") << QStringLiteral(":/assets/icons/gemscry.ico") << 8 << 0;
    QTest::newRow("hand") << QStringLiteral(":/assets/cursors/hand.ico") << 4 << 16;
    QTest::newRow("hand mono") << QStringLiteral(":/assets/cursors/hand-mono.ico") << 1 << 2;
}

void TestAssets::iconFiles()
{
    QFETCH(QString, path);
    QFETCH(int, bits);
    QFETCH(int, colorCount);

    const QByteArray bytes = resourceBytes(path);
    QVERIFY2(!bytes.isEmpty(), "resource missing");
    const IcoFacts ico = readIco(bytes);
    QVERIFY2(ico.error.isEmpty(), qPrintable(ico.error));

    QCOMPARE(ico.reserved, 0);
    QCOMPARE(ico.type, 1);
    QCOMPARE(ico.count, 1);
    QCOMPARE(ico.width, 32);
    QCOMPARE(ico.height, 32);
    QCOMPARE(ico.colorCount, colorCount);
    QCOMPARE(ico.bitCount, bits);
    // A single image must run exactly to the end of the file, with no trailing bytes.
    QCOMPARE(qsizetype(ico.offset + ico.bytesInRes), bytes.size());
    QCOMPARE(ico.headerSize, 40);
    QCOMPARE(ico.dibWidth, 32);
    QCOMPARE(ico.dibHeight, 64);
    QCOMPARE(ico.dibBitCount, bits);
    QCOMPARE(ico.palette.size(), 1 << bits);

    // Masked-out pixels must draw nothing: AND bit set and colour black, or
    // the screen under them would be inverted.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (ico.transparent(x, y))
                QCOMPARE(ico.colour(x, y) & 0xffffff, 0u);
    // A clear corner and an opaque centre keep the pixel loops from passing on an all-clear or
    // all-opaque mask.
    QVERIFY(ico.transparent(0, 0));
    QVERIFY(!ico.transparent(16, 16));

    QImage image;
    QVERIFY2(image.loadFromData(bytes, "ICO"), "Qt's icon reader refused the file");
    QCOMPARE(image.size(), QSize(32, 32));
    // Converting to ARGB32 makes pixel() report alpha, so Qt's transparency can be set against the
    // AND bit.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Qt must make exactly the masked pixels fully transparent, no more and no fewer.
            QCOMPARE(qAlpha(pixel) == 0, ico.transparent(x, y));
            if (!ico.transparent(x, y))
                QCOMPARE(pixel & 0xffffff, ico.colour(x, y) & 0xffffff);
        }
    }
}

void TestAssets::cursorFingertip_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("hand") << QStringLiteral(":/assets/cursors/hand.ico");
    QTest::newRow("hand mono") << QStringLiteral(":/assets/cursors/hand-mono.ico");
}

// Scans row by row from the top, so the first opaque pixel found fixes the fingertip's row. Every
// opaque pixel on that row is then held to the tip's columns.
void TestAssets::cursorFingertip()
{
    QFETCH(QString, path);
    const IcoFacts ico = readIco(resourceBytes(path));
    QVERIFY2(ico.error.isEmpty(), qPrintable(ico.error));

    int top = -1;
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (ico.transparent(x, y))
                continue;
            colours.insert(ico.colour(x, y) & 0xffffff);
            if (top < 0)
                top = y;
            if (y == top) {
                // The hot spot sits on the fingertip, so every opaque pixel of
                // the topmost row must be the tip itself, and outline-black.
                QVERIFY2(x >= 14 && x <= 17, qPrintable(QStringLiteral("opaque pixel at column %1").arg(x)));
                QCOMPARE(ico.colour(x, y) & 0xffffff, 0u);
            }
        }
    }
    QVERIFY2(top >= 8 && top <= 11, qPrintable(QStringLiteral("fingertip on row %1").arg(top)));
    // Only black and white are drawn, for the outline and the fill, so no other palette colour is
    // used.
    QCOMPARE(colours, (QSet<QRgb>{0x000000u, 0xffffffu}));
}

void TestAssets::alphaCopyIsTheIconFile_data()
{
    QTest::addColumn<QString>("icoPath");
    QTest::addColumn<int>("imageNumber");
    QTest::addColumn<QString>("pngPath");
    QTest::addColumn<Use>("use");
    QTest::addColumn<QPoint>("hotSpot");

    // The hot spots are where the pointers have always pointed: the centre of
    // the fingertip's topmost row.
    const struct
    {
        const char *name;
        QString ico;
        QString png;
        Use use;
        QPoint hotSpot;
    } files[] = {
        {"program icon", QStringLiteral(":/assets/icons/gemscry.ico"), QStringLiteral(":/assets/icons/gemscry.png"),
         Use::ProgramIcon, QPoint()},
        {"hand", QStringLiteral(":/assets/cursors/hand.ico"), QStringLiteral(":/assets/cursors/hand.png"),
         Use::Pointer, QPoint(15, 9)},
        {"hand mono", QStringLiteral(":/assets/cursors/hand-mono.ico"), QStringLiteral(":/assets/cursors/hand-mono.png"),
         Use::MonochromePointer, QPoint(15, 9)},
    };
    // One row per picture the icon file holds, so a size added to a file is
    // checked without a new row here.
    for (const auto &file : files) {
        // Each image in the icon file gets its own row, named by its size, for example "hand
        // 32x32".
        QImageReader reader(file.ico);
        const int count = reader.imageCount();
        QVERIFY2(count > 0, qPrintable(file.ico + QStringLiteral(": ") + reader.errorString()));
        for (int number = 0; number < count; ++number) {
            QVERIFY(reader.jumpToImage(number));
            const QSize size = reader.size();
            QTest::addRow("%s %dx%d", file.name, size.width(), size.height())
                << file.ico << number << file.png << file.use << file.hotSpot;
        }
    }
}

// Every pixel of the alpha copy is the icon file's as Qt decodes it: its
// colour where the mask keeps it, fully transparent where the mask takes it
// away; and what the program makes of the copy (icon, pointer, hot spot) is
// what it made of the icon file.
void TestAssets::alphaCopyIsTheIconFile()
{
    QFETCH(QString, icoPath);
    QFETCH(int, imageNumber);
    QFETCH(QString, pngPath);
    QFETCH(Use, use);
    QFETCH(QPoint, hotSpot);

    QImageReader reader(icoPath, "ico");
    QVERIFY(reader.jumpToImage(imageNumber));
    const QImage designed = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!designed.isNull(), qPrintable(reader.errorString()));

    // The signature is checked on the raw bytes, so a copy in another format that Qt would still
    // load does not pass.
    QVERIFY2(resourceBytes(pngPath).startsWith("\x89PNG\r\n\x1a\n"), "not a PNG");
    const QImage copy = QImage(pngPath).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!copy.isNull());
    QCOMPARE(copy.size(), designed.size());

    int kept = 0;
    for (int y = 0; y < designed.height(); ++y) {
        for (int x = 0; x < designed.width(); ++x) {
            const QRgb want = designed.pixel(x, y);
            const QRgb got = copy.pixel(x, y);
            const QString where = QStringLiteral("pixel (%1, %2): file %3, copy %4")
                                      .arg(x).arg(y).arg(want, 8, 16, QLatin1Char('0')).arg(got, 8, 16, QLatin1Char('0'));
            // Where the decoded file is opaque, the copy must match all four channels exactly.
            if (qAlpha(want) == 255) {
                ++kept;
                QVERIFY2(got == want, qPrintable(where));
            } else {
                QVERIFY2(qAlpha(want) == 0, qPrintable(QStringLiteral("a mask is all or nothing; ") + where));
                QVERIFY2(qAlpha(got) == 0, qPrintable(where));
            }
        }
    }
    // A mask that kept nothing or kept everything would leave one branch of the comparison
    // unchecked.
    QVERIFY2(kept > 0 && kept < designed.width() * designed.height(), "the mask keeps some pixels, not all");

    // Both sides of each comparison are brought to one pixel format, so pixels are compared rather
    // than storage formats.
    const auto premultiplied = [](const QImage &image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    switch (use) {
    case Use::ProgramIcon: {
        // The expected image goes through QPixmap as well, so both sides undergo the same pixmap
        // conversion.
        const QImage fromFile = premultiplied(QPixmap::fromImage(designed).toImage());
        QCOMPARE(premultiplied(Pictures::programIconPixmap().toImage()), fromFile);
        // Runs for each image row of the icon file, at that image's size.
        QCOMPARE(premultiplied(Pictures::programIcon().pixmap(designed.size()).toImage()), fromFile);
        break;
    }
    case Use::Pointer: {
        const QCursor cursor = Pictures::handCursor();
        QCOMPARE(premultiplied(cursor.pixmap().toImage()), premultiplied(QPixmap::fromImage(designed).toImage()));
        QCOMPARE(cursor.hotSpot(), hotSpot);
        break;
    }
    case Use::MonochromePointer: {
        // Black where the file is black, white where it is drawn otherwise,
        // clear where it is not drawn.
        const QCursor cursor = Pictures::monochromeHandCursor();
        // The monochrome pointer is built from a bitmap and a mask, so it has no colour pixmap.
        QVERIFY(cursor.pixmap().isNull());
        QCOMPARE(cursor.bitmap().toImage(),
                 QBitmap::fromImage(designed.createMaskFromColor(qRgba(0, 0, 0, 255), Qt::MaskOutColor)).toImage());
        // The mask keeps the pixels whose alpha is nonzero, which the checks above limit to 255.
        QCOMPARE(cursor.mask().toImage(), QBitmap::fromImage(designed.createAlphaMask()).toImage());
        QCOMPARE(cursor.hotSpot(), hotSpot);
        break;
    }
    }
    // The program icon's row carries QPoint(), which is null, so only the pointers check that
    // their hot spot lands on an opaque pixel.
    if (!hotSpot.isNull())
        QVERIFY2(qAlpha(designed.pixel(hotSpot)) == 255, "the hot spot is on the drawn hand");
}

void TestAssets::readyPixelsAreThePicture_data()
{
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("icon");

    // The format is carried as an int and cast back to QImage::Format in the test.
    QTest::newRow("crystal ball") << ":/assets/ready/main.rgb32" << ":/assets/pictures/main.jpg"
                                  << int(QImage::Format_RGB32) << false;
    QTest::newRow("icon 16") << ":/assets/ready/icon16.argb32" << ":/assets/icons/hicolor/16x16/apps/gemscry.png"
                             << int(QImage::Format_ARGB32) << true;
    QTest::newRow("icon 32") << ":/assets/ready/icon32.argb32" << ":/assets/icons/gemscry.png"
                             << int(QImage::Format_ARGB32) << true;
    QTest::newRow("icon 48") << ":/assets/ready/icon48.argb32" << ":/assets/icons/hicolor/48x48/apps/gemscry.png"
                             << int(QImage::Format_ARGB32) << true;
}

// What the first window shows without decoding anything is the picture it
// was made from, pixel for pixel, and the program icon carries each size.
void TestAssets::readyPixelsAreThePicture()
{
    QFETCH(QString, ready);
    QFETCH(QString, source);
    QFETCH(int, format);
    QFETCH(bool, icon);

    // A null image is the failure case, as the message states.
    const QImage shown = Pictures::readyPixels(ready, QImage::Format(format));
    QVERIFY2(!shown.isNull(), qPrintable(ready + QStringLiteral(" is missing, compressed or cut short")));
    // The source is decoded by Qt and converted to the same format, so any pixel value that
    // differs fails at its coordinates.
    const QImage expected = QImage(source).convertToFormat(QImage::Format(format));
    QCOMPARE(shown.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("%1 differs at %2,%3").arg(ready).arg(x).arg(y)));
        }
    }
    if (icon)
        QVERIFY(Pictures::programIcon().availableSizes().contains(shown.size()));
}

// QTEST_MAIN rather than the guiless form, since QPixmap and QCursor need a GUI application.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
