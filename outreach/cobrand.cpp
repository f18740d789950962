#include "outreach/cobrand.h"

#include <cmath>

namespace CoBrand {

qint16 number(float r)
{
    // In double precision r x 6 + 1 is exact for every float r, so a value
    // just below 1/12 stays below 1.5 (in float it would round up onto the
    // half). std::nearbyint rounds half to even in the default mode.
    const double value = double(r) * 6.0 + 1.0;
    return static_cast<qint16>(std::nearbyint(value));
}

bool coBrandInFront(qint16 number)
{
    return number % 2 != 0;
}

} // namespace CoBrand
