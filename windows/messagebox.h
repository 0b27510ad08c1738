// SPDX-License-Identifier: GPL-3.0-or-later
// QMessageBox leaves the focus afterwards to the window manager and runs a nested event loop.
// The program's one kind of message: modal, one OK button, no icon (not on the button either),
// the application title.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace msgbox {

// Shows the prompt and returns when the child has closed the box. Nothing else of the
// program takes input meanwhile; timers of other screens keep running.
void MsgBox(const QString& prompt, QWidget* over = nullptr);

// Tests answer the box without a nested event loop. Returns the previous handler;
// an empty handler brings back the real box.
using Handler = std::function<void(const QString& prompt)>;
Handler setHandler(Handler handler);

}  // namespace msgbox
