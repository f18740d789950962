#include "outreach/cobrand.h"

#include <cmath>

#include <QWidget>

namespace CoBrand {

qint16 number(float r)
{
    // Single precision and round-half-to-even, the way the number has always
    // been drawn; std::nearbyint rounds half to even in the default mode.
    const float value = r * 6.0f + 1.0f;
    return static_cast<qint16>(std::nearbyint(value));
}

void apply(qint16 number, QWidget *lblCobrand, QWidget *lblFullBrand)
{
    switch (number) {
    case 1:
    case 3:
    case 5:
        lblCobrand->raise();
        break;
    case 2:
    case 4:
    case 6:
        lblFullBrand->raise();
        break;
    default:
        break;
    }
}

} // namespace CoBrand
