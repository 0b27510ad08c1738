// SPDX-License-Identifier: GPL-3.0-or-later
// Qt centres a new window without its frame, and only one much smaller than the screen.
// Where a window opens: centred on the screen's available area, frame and title bar included,
// and never with its title bar or menu bar off that area.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace placement {

// The top-left corner for a window's whole frame `frame` moved the least so that the frame
// lies in `available`. A frame larger than the area keeps its top-left corner at the area's
// (as Windows places windows): what is cut off is the bottom and the right, never the title
// bar and menu bar by which the window is moved and used.
QPoint keptOnScreen(const QRect& frame, const QRect& available);

// The frame's top-left corner (where QWidget::move puts a window) that centres a window of
// `size` without its frame, and `frame` around it, in `available`; kept on the screen as
// keptOnScreen does when the window is larger than the area.
QPoint centredFrame(QSize size, QMargins frame, const QRect& available);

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
