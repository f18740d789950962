/*
 * Merges the four families' pictures into one list ordered by number, and renders a picture by
 * running its paint function on a new canvas.
 */
#include "crystalart.h"

#include "canvas.h"

#include <algorithm>

QList<CrystalArt::Picture> CrystalArt::pictures()
{
    QList<Picture> all = polishedStones() + cutGems() + crystalClusters() + curios();
    std::sort(all.begin(), all.end(), [](const Picture &a, const Picture &b) { return a.number < b.number; });
    return all;
}

QImage CrystalArt::render(const Picture &picture, qreal scale)
{
    Canvas canvas(picture.width, picture.height, scale);
    picture.paint(canvas);
    return canvas.finish();
}
