#pragma once

#include <QString>

// The fixed table of crystals that every reading draws from. Position, name,
// description and picture are tied together only by their order, so the table
// is one constant array and nothing else may reorder it. Picture n + 1 of the
// main window's image list belongs to position n; picture 32 is the crystal
// ball and belongs to no entry.
struct CrystalEntry
{
    int position;
    const char *name;
    const char *pictureKey;
    const char *description;

    int picture() const { return position + 1; }
};

namespace CrystalCatalogue {

inline constexpr int Count = 31;
inline constexpr int CrystalBallPicture = 32;
inline constexpr const char *CrystalBallKey = "main";

// position must lie in 0..30; the draw cannot produce anything else.
const CrystalEntry &entry(int position);

// Resource path of the picture stored under a picture key, e.g. "24 cat's eye".
QString picturePath(const char *pictureKey);

} // namespace CrystalCatalogue

// Turns a random value r in [0, 1) into a catalogue position: the integer
// part of r x 31, so each of the 31 crystals has the same chance. A value of
// 1 or more (which a well-behaved generator never gives) still lands on the
// last crystal rather than outside the table.
namespace CrystalDraw {

int position(float r);

} // namespace CrystalDraw
