// SPDX-License-Identifier: GPL-3.0-or-later
// The offscreen platform warns at every window it cannot raise or size by hints; thousands
// of those lines would bury the one that matters. Once per process: the window tests' fixture
// and the exerciser call it.
#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>

inline void quietOffscreenPlatform()
{
    static QtMessageHandler previous = nullptr;
    static bool quiet = false;
    if (std::exchange(quiet, true))
        return;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                message.startsWith(QLatin1String("This plugin does not support")))
                return;
            if (previous)
                previous(type, context, message);
        });
}
