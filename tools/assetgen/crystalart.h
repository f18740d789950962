#pragma once

#include <QImage>
#include <QList>
#include <functional>

class Canvas;

// The 31 crystal pictures and the crystal ball, painted procedurally and
// numbered as the main window's image list numbers them: picture n + 1 for
// the crystal at catalogue position n, the ball last. Each picture is drawn
// in its own logical size and renders at any scale from the same code.
// Pictures come in families that share their way of drawing; a family file
// holds a table with a row per picture and, where pictures differ by more
// than numbers, a named surface or paint function for each. File names and
// encoding are main()'s job.
namespace CrystalArt {

struct Picture
{
    int number;
    int width;
    int height;
    std::function<void(Canvas &)> paint;
};

QList<Picture> polishedStones(); // tumbled stones and cabochons
QList<Picture> cutGems();
QList<Picture> crystalClusters();
QList<Picture> curios(); // the carvings, the pieces that are no stone, the ball

// Every family's pictures, ordered by number.
QList<Picture> pictures();
QImage render(const Picture &picture, qreal scale);

} // namespace CrystalArt
