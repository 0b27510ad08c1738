// SPDX-License-Identifier: GPL-3.0-or-later
// The offscreen platform warns at every window it cannot raise or size by hints; thousands
// of those lines would bury the one that matters.
#pragma once

#include <QString>
#include <QtGlobal>

inline void quietOffscreenPlatform()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                message.startsWith(QLatin1String("This plugin does not support")))
                return;
            if (previous)
                previous(type, context, message);
        });
}
