#pragma once

// Turns a random value r in [0, 1) into a catalogue position: the integer
// part of r x 31, so each of the 31 crystals has the same chance. A value of
// 1 or more (which a well-behaved generator never gives) still lands on the
// last crystal rather than outside the table.
namespace CrystalDraw {

int position(float r);

} // namespace CrystalDraw
