#pragma once

#include <QtGlobal>

// Which promotional label of the main window is in front for this run.
// The number is r x 6 + 1 rounded half to even, 1 to 7: odd numbers up to 5
// bring the co-brand label forward, even ones the full-brand label, and 7
// leaves the labels as built (co-brand in front). The label left behind is
// hidden, so only the one in front can be reached. The uneven chances (1 and
// 7 half as likely as the rest) are intended.
namespace CoBrand {

qint16 number(float r);
// True when the co-brand label is the one in front: the odd numbers, 7
// included, since that is how the labels were built.
bool coBrandInFront(qint16 number);

} // namespace CoBrand
