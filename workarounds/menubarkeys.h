// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4's menu bar (6.4.2; Qt 5 the same) gives the focus back to the window's control while an
// arrow moves to the next menu. It also tells screen readers so, right after the next menu has
// opened: a reader follows the control, and each further move on the bar goes unsaid. Left and
// Right in an open menu here go to the neighbouring menu without that detour, and to a command on
// the bar itself the way Qt's own keyboard mode goes (as after Escape), where Enter runs it.
#pragma once

#include <QtGlobal>

class QCoreApplication;

namespace menubarkeys {

// The Qt versions whose menu bar was read and found to give the focus back: 6.4 (6.4.2). On a
// later Qt the keys are Qt's own; tst_speech's moves on the menu bar show whether that Qt still
// needs this.
inline constexpr bool kNeeded =
    QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0);

// Watches the keys of every menu of a menu bar in the program, from now on; once from main(),
// and again does nothing. The application owns what watches them.
void install(QCoreApplication& application);

}  // namespace menubarkeys
