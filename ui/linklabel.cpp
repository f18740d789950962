/*
 * Turns each click, from mouse or assistive technology, into clicked().
 */
#include "ui/linklabel.h"

void LinkLabel::click()
{
    Q_EMIT clicked();
}
