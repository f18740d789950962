#include "ui/windowgeometry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace WindowGeometry {

void centreOnScreen(QWidget *window)
{
    // A Wayland compositor places every window itself and offers a client
    // no way to ask for a position.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize size = window->frameGeometry().size().expandedTo(window->sizeHint());
    window->move(available.x() + (available.width() - size.width()) / 2,
                 available.y() + (available.height() - size.height()) / 2);
}

void autoSizeCentred(QLabel *label, int centreX)
{
    const QSize hint = label->text().isEmpty() ? QSize(0, label->height()) : label->sizeHint();
    label->setGeometry(centreX - hint.width() / 2, label->y(), hint.width(), hint.height());
}

int centreLine(const QWidget *widget)
{
    return widget->x() + widget->width() / 2;
}

} // namespace WindowGeometry
