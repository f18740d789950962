#include "ui/imagelist.h"

#include "ui/pictures.h"

#include <QFile>
#include <QGuiApplication>

namespace {

// "x/name.jpg" -> "x/name@2x.jpg": Qt's naming for the same picture drawn at
// twice the pixels.
QString doubleSizePath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// ":/assets/pictures/main.jpg" -> ":/assets/ready/main.rgb32": where a
// picture that the first window shows is kept decoded.
QString readyPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return QStringLiteral(":/assets/ready/") + path.mid(slash + 1, dot - slash - 1) + QStringLiteral(".rgb32");
}

} // namespace

void ImageList::add(const QString &resourcePath)
{
    m_entries.append({resourcePath, {}});
}

QPixmap ImageList::picture(int position) const
{
    Q_ASSERT(position >= 1 && position <= count());
    const Entry &entry = m_entries.at(position - 1);
    if (entry.pixmap.isNull()) {
        // On a screen scaled by two or more the double-size drawing keeps the
        // picture crisp; its device pixel ratio keeps the size the layout
        // expects.
        const QString twice = doubleSizePath(entry.path);
        if (qApp && qApp->devicePixelRatio() > 1.0 && QFile::exists(twice)
            && entry.pixmap.load(twice)) {
            entry.pixmap.setDevicePixelRatio(2.0);
        } else if (const QImage ready = Pictures::readyPixels(readyPath(entry.path), QImage::Format_RGB32);
                   !ready.isNull()) {
            entry.pixmap = QPixmap::fromImage(ready);
        } else {
            entry.pixmap.load(entry.path);
        }
    }
    return entry.pixmap;
}
