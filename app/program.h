// SPDX-License-Identifier: GPL-3.0-or-later
// Makes every screen known to the show operation; used by the program and by tests.
#pragma once

namespace program {
// Registers the main menu, the four drill screens, the help screen and the About box.
void registerScreens();
}  // namespace program
