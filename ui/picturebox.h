#pragma once

#include <QFrame>
#include <QPixmap>

#include "ui/mouseclickable.h"

// A picture with a flat one-pixel border that takes the size of each picture
// it is given, growing or shrinking around its top-left corner. It keeps
// showing its picture in full colour while disabled (a reading stays on
// screen, it is only no longer clickable). Mouse click, Space and Enter all
// raise clicked(), and only while enabled.
class PictureBox : public MouseClickable<QFrame>
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }

    // What a click does, for the mouse, the keyboard and assistive
    // technology: raises clicked() while enabled.
    void click() override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_picture;
};
