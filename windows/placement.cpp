// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <functional>

namespace placement {

namespace {

// One side of a window's frame on the screen, in device pixels. Qt hands the window system
// the logical place of what it positions multiplied by the ratio and rounded; that lies
// `lead` device pixels into the frame (the frame's edge once Qt knows the frame, which Qt
// counts as `leadLogical` logical pixels; nothing while Qt places the frame itself).
struct Axis
{
    int lead = 0;
    int leadLogical = 0;
    int length = 0;  // the whole frame's
    qreal ratio = 1;
    int origin = 0;

    // Where the frame starts when its logical corner is at `corner`.
    int start(int corner) const
    {
        return qRound(qreal(corner + leadLogical - origin) * ratio) + origin - lead;
    }

    // The corner whose frame starts nearest `target` between `low` and `high`; where no corner
    // does, the first whose frame starts at `low` or after it.
    int cornerFor(int target, int low, int high) const
    {
        target = std::clamp(target, low, std::max(low, high));
        int corner = qRound(qreal(target + lead - origin) / ratio) + origin - leadLogical;
        while (start(corner) > target)
            --corner;
        while (start(corner + 1) <= target)
            ++corner;
        const int below = start(corner);
        const int above = start(corner + 1);
        const auto fits = [&](int s) { return s >= low && s <= high; };
        if (fits(below) && (!fits(above) || target - below <= above - target))
            return corner;
        if (fits(above) || below < low)
            return corner + 1;
        return corner;
    }
};

// Qt's own rounding: a logical size to device pixels, device margins to logical ones.
int toDevice(int logical, qreal ratio)
{
    return qRound(qreal(logical) * ratio);
}

int toLogical(int device, qreal ratio)
{
    return qRound(qreal(device) * (qreal(1) / ratio));
}

Axis axis(int size, int before, int after, bool framePlaced, qreal ratio, int origin)
{
    Axis a;
    a.lead = framePlaced ? 0 : before;
    a.leadLogical = framePlaced ? 0 : toLogical(before, ratio);
    a.length = before + toDevice(size, ratio) + after;
    a.ratio = ratio;
    a.origin = origin;
    return a;
}

Axis horizontal(const Window& w, const Screen& s)
{
    return axis(w.size.width(), w.frame.left(), w.frame.right(), w.framePlaced, s.ratio,
                s.origin.x());
}

Axis vertical(const Window& w, const Screen& s)
{
    return axis(w.size.height(), w.frame.top(), w.frame.bottom(), w.framePlaced, s.ratio,
                s.origin.y());
}

// The last device pixel at which a frame of `length` can start in [start, start + size).
int lastStart(int start, int size, int length)
{
    return start + size - length;
}

}  // namespace

QRect deviceFrame(QPoint corner, const Window& window, const Screen& screen)
{
    const Axis x = horizontal(window, screen);
    const Axis y = vertical(window, screen);
    return QRect(x.start(corner.x()), y.start(corner.y()), x.length, y.length);
}

QPoint centredFrame(const Window& window, const Screen& screen)
{
    const QRect& a = screen.available;
    const Axis x = horizontal(window, screen);
    const Axis y = vertical(window, screen);
    return {x.cornerFor(a.left() + (a.width() - x.length) / 2, a.left(),
                        lastStart(a.left(), a.width(), x.length)),
            y.cornerFor(a.top() + (a.height() - y.length) / 2, a.top(),
                        lastStart(a.top(), a.height(), y.length))};
}

std::optional<QPoint> keptOnScreen(QPoint designed, const Window& window, const Screen& screen)
{
    const QRect& a = screen.available;
    const Axis x = horizontal(window, screen);
    const Axis y = vertical(window, screen);
    // Left where it is designed to be, Qt puts the client area there and the frame around it.
    const int left = toDevice(designed.x() - screen.origin.x(), screen.ratio) +
                     screen.origin.x() - window.frame.left();
    const int top = toDevice(designed.y() - screen.origin.y(), screen.ratio) +
                    screen.origin.y() - window.frame.top();
    const int lastLeft = lastStart(a.left(), a.width(), x.length);
    const int lastTop = lastStart(a.top(), a.height(), y.length);
    if (left >= a.left() && left <= lastLeft && top >= a.top() && top <= lastTop)
        return std::nullopt;
    return QPoint(x.cornerFor(left, a.left(), lastLeft), y.cornerFor(top, a.top(), lastTop));
}

namespace {

// The primary screen, which windows open on, in device pixels.
Screen primaryScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QHighDpiScaling::ScaleAndOrigin scale = QHighDpiScaling::scaleAndOrigin(screen);
    return {screen->handle()->availableGeometry(), scale.factor, scale.origin};
}

// A window's frame in device pixels, as the window system reports it; none before.
QMargins deviceMargins(const QWindow* window)
{
    return window && window->handle() ? window->handle()->frameMargins() : QMargins();
}

// The frame of another window of the program that has one; none if no window has.
QMargins knownFrame(const QWindow* except)
{
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w != except && w->isVisible() && !deviceMargins(w).isNull())
            return deviceMargins(w);
    }
    return {};
}

// A window as Qt will hand it to the window system, with the frame it has or, before the
// window system reports one, the stand-in for it.
Window windowOf(const QWidget* widget, bool* frameKnown)
{
    const QWindow* handle = widget->windowHandle();
    QMargins frame = deviceMargins(handle);
    *frameKnown = !frame.isNull();
    if (!*frameKnown)
        frame = knownFrame(handle);
    // QWidget::move places the frame's corner until the window exists, the window after.
    return {widget->size(), frame, !widget->testAttribute(Qt::WA_WState_Created)};
}

// Calls `place` once more when the window first moves with a frame of its own, which is when
// a window manager has put its frame around it; then it goes.
class FrameWatcher : public QObject
{
public:
    using Place = std::function<void(QWidget* window)>;

    FrameWatcher(QWidget* window, Place place) : QObject(window), m_place(std::move(place))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move) {
            auto* window = static_cast<QWidget*>(watched);
            if (QGuiApplication::primaryScreen() && !deviceMargins(window->windowHandle()).isNull()) {
                window->removeEventFilter(this);
                m_place(window);
                deleteLater();
            }
        }
        return false;
    }

private:
    Place m_place;
};

void moveTo(QWidget* window, QPoint corner)
{
    if (corner != window->frameGeometry().topLeft())
        window->move(corner);
}

}  // namespace

void centreOnScreen(QWidget* window)
{
    if (!QGuiApplication::primaryScreen())
        return;
    bool known = false;
    window->move(centredFrame(windowOf(window, &known), primaryScreen()));
    if (!known) {
        new FrameWatcher(window, [](QWidget* w) {
            bool ownKnown = false;
            moveTo(w, centredFrame(windowOf(w, &ownKnown), primaryScreen()));
        });
    }
}

void keepOnScreen(QWidget* window)
{
    if (!QGuiApplication::primaryScreen())
        return;
    bool known = false;
    const QPoint designed = window->geometry().topLeft();
    if (const auto corner = keptOnScreen(designed, windowOf(window, &known), primaryScreen()))
        window->move(*corner);
    // The window moves again when the window manager frames it, if its own frame needs it.
    if (!known) {
        new FrameWatcher(window, [designed](QWidget* w) {
            bool ownKnown = false;
            if (const auto corner = keptOnScreen(designed, windowOf(w, &ownKnown), primaryScreen()))
                moveTo(w, *corner);
            else if (w->geometry().topLeft() != designed)  // moved for a frame it does not have
                w->setGeometry(QRect(designed, w->size()));
        });
    }
}

}  // namespace placement
