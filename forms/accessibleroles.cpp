// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/accessibleroles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace accessibleroles {

namespace {

// Matched by class name, so that this file needs neither class.
QAccessibleInterface* roleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("Form"))
        return new QAccessibleWidget(widget, QAccessible::Window);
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
