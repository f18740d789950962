#pragma once

#include <QImage>
#include <QList>
#include <QString>

class Canvas;

// The 31 crystal pictures and the crystal ball, painted procedurally. Each
// picture is drawn in its own logical size and can be rendered at any scale
// from the same drawing code. Layout on disk and encoding are main()'s job.
class CrystalArt
{
public:
    struct Picture
    {
        const char *key; // as the catalogue names it, e.g. "24 cat's eye"
        int width;
        int height;
        void (*paint)(Canvas &canvas);
    };

    static const QList<Picture> &pictures();
    // "24 cat's eye" -> "24-cats-eye"
    static QString baseName(const char *key);
    static QImage render(const Picture &picture, qreal scale);
};
