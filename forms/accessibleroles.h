// SPDX-License-Identifier: GPL-3.0-or-later
// Lets screen readers know our windows as windows, named by their captions, picture boxes as
// graphics and notices as notifications (Qt would call all of them plain panels).
#pragma once

namespace accessibleroles {
// Safe to call any number of times.
void install();
}  // namespace accessibleroles
