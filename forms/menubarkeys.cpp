// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/menubarkeys.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace menubarkeys {

namespace {

class ArrowKeys final : public QObject
{
public:
    explicit ArrowKeys(QMenuBar* bar) : QObject(bar), m_bar(bar)
    {
        bar->installEventFilter(this);
        for (QAction* item : bar->actions())
            watch(item);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_bar) {
            if (event->type() == QEvent::ActionAdded)
                watch(static_cast<QActionEvent*>(event)->action());
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!menu || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        int step = key->key() == Qt::Key_Right ? 1 : key->key() == Qt::Key_Left ? -1 : 0;
        if (step == 0)
            return false;
        if (m_bar->isRightToLeft())
            step = -step;
        // In Qt's keyboard mode the bar holds the focus, and that is what Qt gives back; a
        // submenu opens and closes as Qt has it.
        if (m_bar->hasFocus() || (menu->activeAction() && menu->activeAction()->menu()))
            return false;
        QAction* next = neighbour(menu->menuAction(), step);
        if (!next)
            return false;
        if (next->menu()) {
            // Closed first, so that Qt opens the next one as from the window, with no focus to
            // hand back; its own focus on the control is given back without a word.
            menu->hide();
            m_bar->setActiveAction(next);
        } else {
            // A command: Qt's keyboard mode, entered as Escape enters it from a menu (keeping
            // the control to give the focus back to), then the same arrow on the bar.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &escape);
            QKeyEvent arrow(QEvent::KeyPress, key->key(), Qt::NoModifier);
            QCoreApplication::sendEvent(m_bar, &arrow);
        }
        return true;
    }

private:
    void watch(QAction* item)
    {
        if (item && item->menu())
            item->menu()->installEventFilter(this);
    }

    // The next item of the bar from `from` in the direction of `step`, round the end as Qt
    // goes: shown, enabled, not a separator. nullptr when `from` is no item of the bar or no
    // other item qualifies.
    QAction* neighbour(QAction* from, int step) const
    {
        const QList<QAction*> items = m_bar->actions();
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

    QMenuBar* m_bar;
};

}  // namespace

void install(QMenuBar* bar)
{
    new ArrowKeys(bar);
}

}  // namespace menubarkeys
