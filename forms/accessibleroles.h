// SPDX-License-Identifier: GPL-3.0-or-later
// Lets screen readers know our windows as windows, named by their captions, and picture boxes
// as graphics (Qt would call both plain panels).
#pragma once

namespace accessibleroles {
// Safe to call any number of times.
void install();
}  // namespace accessibleroles
