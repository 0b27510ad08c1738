// SPDX-License-Identifier: GPL-3.0-or-later
// The names under which screens are shown; each also names the window object.
#pragma once

#include <QString>

namespace screenames {
inline const QString kStart = QStringLiteral("start");
inline const QString kDodawanie = QStringLiteral("dodawanie");
inline const QString kOdejmowanie = QStringLiteral("odejmowanie");
inline const QString kMnozenie = QStringLiteral("mnozenie");
inline const QString kDzielenie = QStringLiteral("dzielenie");
inline const QString kHelp = QStringLiteral("pomoc");
inline const QString kAbout = QStringLiteral("frmAbout");
}  // namespace screenames
