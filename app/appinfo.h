// SPDX-License-Identifier: GPL-3.0-or-later
// The application's identity, held in one place; the version comes from the build.
#pragma once

#include <QString>

namespace appinfo {

inline QString title()
{
    return QStringLiteral("rachuśki");
}

inline constexpr int kVersionMajor = RACHUSKI_VERSION_MAJOR;
inline constexpr int kVersionMinor = RACHUSKI_VERSION_MINOR;
inline constexpr int kVersionRevision = RACHUSKI_VERSION_PATCH;

// "1.0.0": each number as plain integer text.
inline QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

}  // namespace appinfo
