// SPDX-License-Identifier: GPL-3.0-or-later
// What both first-paint probes (Linux and Windows) watch for: the first paint of any widget.
// All widgets of a window are painted and flushed before control returns to the event loop,
// so the probe's report runs from there, once.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

class FirstPaintFilter : public QObject
{
public:
    explicit FirstPaintFilter(std::function<void()> report) : m_report(std::move(report)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            QTimer::singleShot(0, this, m_report);
        }
        return false;
    }

private:
    std::function<void()> m_report;
    bool m_seen = false;
};
