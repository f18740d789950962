#pragma once

#include <QWidget>

// Tells a screen reader something that happened without moving the focus
// or drawing anything: a reading that was drawn, the ball that came back.
//
// Where the toolkit has announcements, it sends one. Older ones have none,
// so the announcer is an empty, zero-sized child that the accessibility
// layer presents as a notification named by the message; showing it again
// is what makes a screen reader (Orca reads notifications as they appear)
// speak the message. Either way nothing on screen changes.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &message);

    // The last message, which is also the notification's name.
    QString message() const { return m_message; }

private:
    QString m_message;
};
