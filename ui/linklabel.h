#pragma once

#include <QLabel>

// A label that acts as a link: a left click inside it raises clicked().
// It takes no keyboard focus, like every label of the program.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // What a click does, for assistive technology.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
