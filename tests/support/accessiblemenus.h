// SPDX-License-Identifier: GPL-3.0-or-later
// The menu items of a window as assistive technology reaches them: each drop-down menu's
// interface lists its items, and the menu bar lists its own commands.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

// Every item that a press can trigger (not the items that only open a menu).
inline QList<QAccessibleInterface*> accessibleMenuItems(QWidget* window)
{
    QList<QWidget*> menus;
    for (QMenu* menu : window->findChildren<QMenu*>())
        menus << menu;
    if (QMenuBar* bar = window->findChild<QMenuBar*>())
        menus << bar;
    QList<QAccessibleInterface*> items;
    for (QWidget* menu : std::as_const(menus)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        for (int n = 0; iface && n < iface->childCount(); ++n) {
            QAccessibleInterface* item = iface->child(n);
            auto* action = item ? qobject_cast<QAction*>(item->object()) : nullptr;
            if (action && !action->menu() && item->actionInterface())
                items << item;
        }
    }
    return items;
}
