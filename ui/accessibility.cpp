#include "ui/accessibility.h"

#include <QAccessibleWidget>

#include "ui/linklabel.h"
#include "ui/picturebox.h"

namespace {

class ClickableAccessible : public QAccessibleWidget
{
public:
    ClickableAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        // A link label without a name of its own is named by its text.
        if (value.isEmpty() && t == QAccessible::Name) {
            if (auto *label = qobject_cast<QLabel *>(widget()))
                value = label->text();
        }
        return value;
    }

    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction() || !widget()->isEnabled())
            return;
        if (auto *picture = qobject_cast<PictureBox *>(widget()))
            picture->click();
        else if (auto *link = qobject_cast<LinkLabel *>(widget()))
            link->click();
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("PictureBox"))
        return new ClickableAccessible(widget, QAccessible::Button);
    if (className == QLatin1String("LinkLabel"))
        return new ClickableAccessible(widget, QAccessible::Link);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace Accessibility
