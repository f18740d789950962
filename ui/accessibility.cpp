#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>

#include "ui/lineeditaccessible.h"
#include "ui/linklabel.h"
#include "ui/picturebox.h"

namespace {

// Only what a sighted user can reach may be reached: a clickable widget
// that is hidden (the promotional label behind the one in front) offers
// nothing.
bool reachable(const QWidget *widget)
{
    return widget->isEnabled() && widget->isVisible();
}

class ClickableAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override
    {
        // A link label without a name of its own is named by its own text,
        // never by the title of the panel it sits in.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto *label = qobject_cast<QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return reachable(widget()) ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction() || !reachable(widget()))
            return;
        if (auto *picture = qobject_cast<PictureBox *>(widget()))
            picture->click();
        else if (auto *link = qobject_cast<LinkLabel *>(widget()))
            link->click();
    }
};

// A plain frame lists only the children that are shown, so a control
// that is hidden is out of the tree altogether, not merely marked unseen.
class FrameAccessible : public QAccessibleWidget
{
public:
    explicit FrameAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Border)
    {
    }

    int childCount() const override { return int(shownChildren().size()); }

    // Out of range, value() gives no widget and so no interface.
    QAccessibleInterface *child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(shownChildren().value(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shownChildren().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> shown = widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        shown.removeIf([](const QWidget *w) { return w->isWindow() || w->isHidden(); });
        return shown;
    }
};

// A window of the program's own that is neither a main window nor a dialog
// is still a window to a screen reader, so that opening it is announced.
bool isPlainWindow(const QWidget *widget)
{
    return widget->isWindow() && widget->windowType() == Qt::Window
        && !qobject_cast<const QMainWindow *>(widget) && !qobject_cast<const QDialog *>(widget);
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("PictureBox"))
        return new ClickableAccessible(widget, QAccessible::Button);
    if (className == QLatin1String("LinkLabel"))
        return new ClickableAccessible(widget, QAccessible::Link);
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("QLineEdit")
        && static_cast<QLineEdit *>(widget)->echoMode() == QLineEdit::Normal)
        return new LineEditAccessible(static_cast<QLineEdit *>(widget));
    if (className == QLatin1String("QFrame"))
        return new FrameAccessible(widget);
    // Asked with the window's own class first, before Qt's generic widget.
    if (className == QLatin1String(object->metaObject()->className()) && isPlainWindow(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

const QObject *unannounced = nullptr;
QAccessible::UpdateHandler previousHandler = nullptr;

void passOnAllBut(QAccessibleEvent *event)
{
    if (event->object() == unannounced)
        return;
    QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnAllBut);
}

} // namespace

namespace Accessibility {

Unannounced::Unannounced(const QObject *object)
{
    Q_ASSERT(!unannounced);
    unannounced = object;
    previousHandler = QAccessible::installUpdateHandler(passOnAllBut);
}

Unannounced::~Unannounced()
{
    QAccessible::installUpdateHandler(previousHandler);
    unannounced = nullptr;
}

void install()
{
    // Qt keeps one copy of a factory however often it is installed.
    QAccessible::installFactory(factory);
}

} // namespace Accessibility
