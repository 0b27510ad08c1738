// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <functional>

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

// The area windows open in.
QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Places its window again when the window first moves with a frame of its own, which is
// when a window manager has put its frame around it; then it goes.
class FrameWatcher : public QObject
{
public:
    using Place = std::function<void(QWidget* window, QMargins frame)>;

    FrameWatcher(QWidget* window, Place place) : QObject(window), m_place(std::move(place))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move) {
            auto* window = static_cast<QWidget*>(watched);
            const QWindow* handle = window->windowHandle();
            if (handle && QGuiApplication::primaryScreen() && !handle->frameMargins().isNull()) {
                window->removeEventFilter(this);
                m_place(window, handle->frameMargins());
                deleteLater();
            }
        }
        return false;
    }

private:
    Place m_place;
};

// The frame a window has, or the stand-in for one the window system has not reported yet.
QMargins frameOf(const QWidget* window, bool* known)
{
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    *known = !frame.isNull();
    return *known ? frame : knownFrame(handle);
}

// Where the frame of a window whose client area the design puts at `designed` goes: there,
// or as far as it must move to lie on the available area.
QPoint keptFrame(const QWidget* window, QPoint designed, QMargins frame)
{
    const QRect whole(designed - QPoint(frame.left(), frame.top()), window->size().grownBy(frame));
    return keptOnScreen(whole, availableArea());
}

}  // namespace

QPoint keptOnScreen(const QRect& frame, const QRect& available)
{
    // Past the far edge first, so that the near edge wins when the frame is larger.
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        return qMax(areaStart, qMin(start, areaStart + areaLength - length));
    };
    return {along(frame.x(), frame.width(), available.x(), available.width()),
            along(frame.y(), frame.height(), available.y(), available.height())};
}

QPoint centredFrame(QSize size, QMargins frame, const QRect& available)
{
    const QSize whole = size.grownBy(frame);
    const QPoint centred(available.left() + (available.width() - whole.width()) / 2,
                         available.top() + (available.height() - whole.height()) / 2);
    return keptOnScreen(QRect(centred, whole), available);
}

void centreOnScreen(QWidget* window)
{
    if (!QGuiApplication::primaryScreen())
        return;
    bool known = false;
    const QMargins frame = frameOf(window, &known);
    window->move(centredFrame(window->size(), frame, availableArea()));
    if (!known) {
        new FrameWatcher(window, [frame](QWidget* w, QMargins own) {
            if (own != frame)
                w->move(centredFrame(w->size(), own, availableArea()));
        });
    }
}

void keepOnScreen(QWidget* window)
{
    if (!QGuiApplication::primaryScreen())
        return;
    bool known = false;
    const QMargins frame = frameOf(window, &known);
    const QPoint designed = window->geometry().topLeft();
    const QPoint corner = keptFrame(window, designed, frame);
    // A window that fits where it is designed to be is left to open there.
    if (corner == designed - QPoint(frame.left(), frame.top()))
        return;
    window->move(corner);
    // The move places the frame, so the window moves again when the window manager frames it.
    if (!known) {
        new FrameWatcher(window, [designed](QWidget* w, QMargins own) {
            const QPoint corner = keptFrame(w, designed, own);
            if (corner != w->frameGeometry().topLeft())
                w->move(corner);
        });
    }
}

}  // namespace placement
