// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4's Linux accessibility bridge reports a changed description without the new text (it sends the object itself).
// Orca says the new description of the focused control as it is, with no role name before it,
// and so says nothing at all for Qt. Here a description is set as Qt sets it, and on Linux the
// change goes out once more, with its text, as AT-SPI describes the event.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace descriptionevent {

// The Qt versions whose bridge was read and found to send the change without its text:
// 6.4 (6.4.2). A later Qt leaves the second event out, which would otherwise make a reader
// say the line twice where that Qt sends it right; play by ear shows whether it still needs it.
inline constexpr bool kNeeded =
    QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0);

// Whether a screen reader says a new description of the focused control: on Linux, Orca
// does; on Windows a line to be heard goes out as a notification instead.
#if defined(Q_OS_LINUX)
inline constexpr bool kSaidWhenFocused = true;
#else
inline constexpr bool kSaidWhenFocused = false;
#endif

// Gives `control` the description `text` and tells screen readers the new text.
void set(QWidget* control, const QString& text);

}  // namespace descriptionevent
