// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4's accessibility bridge on Linux trusts the length of an InsertText call.
// It resizes the given text to that length before any code of ours sees it, so a length
// beyond the text inserts uninitialised memory and a huge one allocates gigabytes.
// The guard takes each call first and clamps the length to the text given.
#pragma once

#include <QList>
#include <QVariant>

namespace bridgeguard {

// Puts the guard in front of the bridge now and whenever accessibility comes on; nothing
// where there is no such bridge. Safe to call any number of times.
void install();

// The arguments of an InsertText call (position, text, length) with the length between 0 and
// the length of the text; any other list as it is.
QList<QVariant> clampedInsertText(const QList<QVariant>& arguments);

}  // namespace bridgeguard
