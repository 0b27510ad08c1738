// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own looks that more than one screen shares: where its pictures are found and the
// back colour of the menu and the drill screens.
#pragma once

#include "widgets/design.h"

#include <QString>

namespace artwork {

// &H00FFC0C0&, light lavender blue.
inline constexpr QRgb kLavender = design::bgr(0x00FFC0C0);

// The embedded picture file of that name (a file of assets/pictures.txt).
QString picture(QStringView file);

}  // namespace artwork
