// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace placement {

namespace {

// The frame of another window of the program that has one; none if no window has.
QMargins knownFrame(const QWindow* except)
{
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w != except && w->isVisible() && !w->frameMargins().isNull())
            return w->frameMargins();
    }
    return {};
}

// Centres its window again when the window first moves with a frame of its own, which is
// when a window manager has put its frame around it; then it goes.
class FrameWatcher : public QObject
{
public:
    FrameWatcher(QWidget* window, QMargins assumed) : QObject(window), m_assumed(assumed)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move) {
            auto* window = static_cast<QWidget*>(watched);
            const QWindow* handle = window->windowHandle();
            const QScreen* screen = QGuiApplication::primaryScreen();
            if (handle && screen && !handle->frameMargins().isNull()) {
                window->removeEventFilter(this);
                if (handle->frameMargins() != m_assumed)
                    window->move(centredFrame(window->size(), handle->frameMargins(),
                                              screen->availableGeometry()));
                deleteLater();
            }
        }
        return false;
    }

private:
    QMargins m_assumed;
};

}  // namespace

QPoint centredFrame(QSize size, QMargins frame, const QRect& available)
{
    const QSize whole = size.grownBy(frame);
    return {available.left() + (available.width() - whole.width()) / 2,
            available.top() + (available.height() - whole.height()) / 2};
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QWindow* handle = window->windowHandle();
    QMargins frame = handle ? handle->frameMargins() : QMargins();
    const bool known = !frame.isNull();
    if (!known)
        frame = knownFrame(handle);
    window->move(centredFrame(window->size(), frame, screen->availableGeometry()));
    if (!known)
        new FrameWatcher(window, frame);
}

}  // namespace placement
