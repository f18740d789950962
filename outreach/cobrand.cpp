#include "outreach/cobrand.h"

#include <cmath>

#include <QWidget>

namespace CoBrand {

qint16 number(float r)
{
    // In double precision r x 6 + 1 is exact for every float r, so a value
    // just below 1/12 stays below 1.5 (in float it would round up onto the
    // half). std::nearbyint rounds half to even in the default mode.
    const double value = double(r) * 6.0 + 1.0;
    return static_cast<qint16>(std::nearbyint(value));
}

void apply(qint16 number, QWidget *lblCobrand, QWidget *lblFullBrand)
{
    QWidget *front = lblCobrand; // 7 keeps the stacking as built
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
        front = lblFullBrand;
        break;
    default:
        break;
    }
    // The label behind is covered completely; hiding it changes nothing on
    // screen but keeps it from keyboard, pointer and screen reader alike.
    QWidget *back = front == lblCobrand ? lblFullBrand : lblCobrand;
    front->show();
    back->hide();
}

} // namespace CoBrand
