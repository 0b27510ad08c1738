// SPDX-License-Identifier: GPL-3.0-or-later
// The wiring of the screens: which name shows which screen, and where each screen's requests
// to open another one go. Used by main and by the tests.
#pragma once

namespace program {
// Registers the main menu, the four drill screens, the help screen and the About box.
void registerScreens();
// Shows the main menu screen, as the program does when it starts.
void start();
}  // namespace program
