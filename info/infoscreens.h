// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen and the About box.
#pragma once

class Screens;

namespace info {
// Makes "pomoc" and "frmAbout" known to the show operation.
void registerScreens(Screens& screens);
}  // namespace info
