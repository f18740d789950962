#pragma once

#include <QMouseEvent>

// A Qt widget class made clickable by the mouse the way a push button is: a
// left press and then a left release inside the same widget make a click,
// which runs click(). What a click does is the subclass's business.
template <typename Widget>
class MouseClickable : public Widget
{
public:
    using Widget::Widget;

    virtual void click() = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
        Widget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton
            && this->rect().contains(event->position().toPoint());
        m_pressed = false;
        Widget::mouseReleaseEvent(event);
        if (click)
            this->click();
    }

private:
    bool m_pressed = false;
};
