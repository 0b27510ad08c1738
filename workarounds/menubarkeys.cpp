// SPDX-License-Identifier: GPL-3.0-or-later
#include "workarounds/menubarkeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace menubarkeys {

namespace {

class ArrowKeys final : public QObject
{
public:
    static constexpr const char* kName = "menuBarArrowKeys";

    explicit ArrowKeys(QCoreApplication* application) : QObject(application)
    {
        setObjectName(QLatin1String(kName));
        application->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        QMenuBar* bar = menu ? barOf(menu) : nullptr;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!bar || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        int step = key->key() == Qt::Key_Right ? 1 : key->key() == Qt::Key_Left ? -1 : 0;
        if (step == 0)
            return false;
        if (bar->isRightToLeft())
            step = -step;
        // In Qt's keyboard mode the bar holds the focus, and that is what Qt gives back; a
        // submenu opens and closes as Qt has it.
        if (bar->hasFocus() || (menu->activeAction() && menu->activeAction()->menu()))
            return false;
        QAction* next = neighbour(bar, menu->menuAction(), step);
        if (!next)
            return false;
        if (next->menu()) {
            // Closed first, so that Qt opens the next one as from the window, with no focus to
            // hand back; its own focus on the control is given back without a word.
            menu->hide();
            bar->setActiveAction(next);
        } else {
            // A command: Qt's keyboard mode, entered as Escape enters it from a menu (keeping
            // the control to give the focus back to), then the same arrow on the bar.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &escape);
            QKeyEvent arrow(QEvent::KeyPress, key->key(), Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &arrow);
        }
        return true;
    }

private:
    // The bar a drop-down menu hangs from, or nullptr for a menu on no bar.
    static QMenuBar* barOf(QMenu* menu)
    {
        for (QObject* holder : menu->menuAction()->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(holder))
                return bar;
        }
        return nullptr;
    }

    // The next item of the bar from `from` in the direction of `step`, round the end as Qt
    // goes: shown, enabled, not a separator. nullptr when `from` is no item of the bar or no
    // other item qualifies.
    static QAction* neighbour(const QMenuBar* bar, QAction* from, int step)
    {
        const QList<QAction*> items = bar->actions();
        const qsizetype start = items.indexOf(from);
        const qsizetype count = items.size();
        if (start < 0)
            return nullptr;
        for (qsizetype n = 1; n < count; ++n) {
            QAction* item = items[((start + step * n) % count + count) % count];
            if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                return item;
        }
        return nullptr;
    }
};

}  // namespace

void install(QCoreApplication& application)
{
    if (kNeeded && !application.findChild<QObject*>(QLatin1String(ArrowKeys::kName),
                                         Qt::FindDirectChildrenOnly))
        new ArrowKeys(&application);
}

}  // namespace menubarkeys
