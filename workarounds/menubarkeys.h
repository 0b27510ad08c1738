// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4's menu bar (6.4.2; Qt 5 the same) gives the focus back to the window's control while an
// arrow moves to the next menu. It also tells screen readers so, right after the next menu has
// opened: a reader follows the control, and each further move on the bar goes unsaid. Left and
// Right in an open menu here go to the neighbouring menu without that detour, and to a command on
// the bar itself the way Qt's own keyboard mode goes (as after Escape), where Enter runs it.
#pragma once

class QCoreApplication;

namespace menubarkeys {

// Watches the keys of every menu of a menu bar in the program, from now on; once from main(),
// and again does nothing. The application owns what watches them.
void install(QCoreApplication& application);

}  // namespace menubarkeys
