#pragma once

#include <QtGlobal>

class QWidget;

// Which promotional label of the main window is in front for this run.
// The number is r x 6 + 1 rounded half to even, 1 to 7: odd numbers up to 5
// bring the co-brand label forward, even ones the full-brand label, and 7
// leaves the labels as built (co-brand in front). The label left behind is
// hidden, so only the one in front can be reached. The uneven chances (1 and
// 7 half as likely as the rest) are intended.
namespace CoBrand {

qint16 number(float r);
void apply(qint16 number, QWidget *lblCobrand, QWidget *lblFullBrand);

} // namespace CoBrand
