#pragma once

#include <QImage>

// The program icon (a small crystal ball on a stand) and the pointing-hand
// link cursor. The icon is vector artwork painted afresh at every size; the
// hand is pixel art, because a 32x32 cursor must be crisp to the pixel.
class IconArt
{
public:
    // Transparent ARGB image, size x size pixels.
    static QImage programIcon(int size);
    // 32x32 ARGB: black outline, white fill, fully transparent elsewhere.
    static QImage hand();
};
