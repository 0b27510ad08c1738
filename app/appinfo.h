// SPDX-License-Identifier: GPL-3.0-or-later
// The application's identity, held in one place; the version comes from the build.
#pragma once

#include <QString>

namespace appinfo {

// "rachuśki": the caption of every message box and the title in the About box.
QString title();
// "1.0.0"
QString versionText();

// Declares the identity to Qt (name, version, desktop entry); the Program does, before the
// first window shows.
void install();

}  // namespace appinfo
