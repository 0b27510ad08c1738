// SPDX-License-Identifier: GPL-3.0-or-later
// Qt would call our windows, picture boxes and notices panels, a minimized window by icon text,
// and a message box an alert.
// Lets screen readers know our windows as windows, named by their captions, picture boxes as
// graphics (not shown while they draw blank), notices as notifications and the message box as
// a dialog.
#pragma once

namespace accessibleroles {
// Lets Qt ask for these roles from now on; once from main(), before the first window. Qt
// keeps one copy however often it is called.
void install();
}  // namespace accessibleroles
