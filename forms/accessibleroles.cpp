// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/accessibleroles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace accessibleroles {

namespace {

// A window is reached by what its title bar shows: its name is its caption, exactly, also
// while it is minimized (where Qt would say the window's icon text instead).
class WindowInterface : public QAccessibleWidget
{
public:
    explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// Matched by class name, so that this file needs neither class.
QAccessibleInterface* roleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("Form"))
        return new WindowInterface(widget);
    if (className == QLatin1String("PictureBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace accessibleroles
