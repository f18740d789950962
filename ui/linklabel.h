#pragma once

#include <QLabel>

#include "ui/mouseclickable.h"

// A label that acts as a link: a left click inside it raises clicked().
// It takes no keyboard focus, like every label of the program.
class LinkLabel : public MouseClickable<QLabel>
{
    Q_OBJECT

public:
    using MouseClickable::MouseClickable;

    // What a click does, for the mouse and for assistive technology.
    void click() override;

Q_SIGNALS:
    void clicked();
};
