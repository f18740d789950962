#include "divination/crystaldraw.h"

#include <algorithm>
#include <cmath>

#include "divination/crystalcatalogue.h"

namespace CrystalDraw {

int position(float r)
{
    // Double precision keeps r x 31 exact for every float r.
    const int p = int(std::floor(double(r) * CrystalCatalogue::Count));
    return std::clamp(p, 0, CrystalCatalogue::Count - 1);
}

} // namespace CrystalDraw
