// SPDX-License-Identifier: GPL-3.0-or-later
// Qt centres a new window without its frame, and only one much smaller than the screen; and at
// a fractional scale it rounds the available area to logical pixels, and a window's place and
// size back to device pixels, each on its own, so a frame that fits in logical pixels can
// reach a device pixel past the area.
// Where a window opens: centred on the screen's available area, frame and title bar included,
// never with its title bar or menu bar off that area, and worked out in device pixels.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace placement {

// A screen as the window system has it: its available area in device pixels, how many device
// pixels one logical pixel is, and its top-left corner, which is the same in both.
struct Screen
{
    QRect available;
    qreal ratio = 1;
    QPoint origin;
};

// A window as Qt hands it to the window system: its size without the frame in logical pixels,
// its frame in device pixels, and whether Qt places the frame's corner (a window not created
// yet) or the window inside a frame it knows.
struct Window
{
    QSize size;
    QMargins frame;
    bool framePlaced = false;
};

// Where the whole frame lies, in device pixels, when QWidget::move has put it at `corner`.
QRect deviceFrame(QPoint corner, const Window& window, const Screen& screen);

// The corner for QWidget::move that centres the whole frame on the available area, as near as
// device pixels allow. A frame larger than the area keeps its top-left corner on the area's
// (as Windows places windows): what is cut off is the bottom and the right, never the title
// bar and menu bar by which the window is moved and used.
QPoint centredFrame(const Window& window, const Screen& screen);

// A window whose design puts its client area at the logical point `designed`: nothing while its
// whole frame lies on the available area there; else the corner for QWidget::move that moves
// it the least onto the area, top-left corner first.
std::optional<QPoint> keptOnScreen(QPoint designed, const Window& window, const Screen& screen);

// Centres a top-level window on the primary screen's available area. Before the window
// system reports the window's frame (an X11 window manager adds it only once the window is
// shown), another open window's frame stands in; the window is placed again once its own
// is known.
void centreOnScreen(QWidget* window);

// Leaves a top-level window where its design puts its client area, unless its frame would
// then reach past the primary screen's available area: then it moves as keptOnScreen says,
// and again once the window's own frame is known if another window's stood in for it.
void keepOnScreen(QWidget* window);

}  // namespace placement
