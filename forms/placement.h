// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens: centred on the screen's available area, frame and title bar included.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace placement {

// The frame's top-left corner (where QWidget::move puts a window) that centres a window of
// `size` without its frame, and `frame` around it, in `available`.
QPoint centredFrame(QSize size, QMargins frame, const QRect& available);

// Centres a top-level window on the primary screen's available area. Before the window
// system reports the window's frame (an X11 window manager adds it only once the window is
// shown), another open window's frame stands in; the window is centred again once its own
// is known.
void centreOnScreen(QWidget* window);

}  // namespace placement
