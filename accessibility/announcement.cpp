// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/announcement.h"

#include <QAccessible>
#include <QLabel>

Notice::Notice(const QString& text, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("notice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Orca reads a notification's name and then the labels within it, and saves only the
    // labels' text as the notification to hear again.
    m_line = new QLabel(text, this);
    m_line->setGeometry(0, 0, 0, 0);
}

QString Notice::text() const
{
    return m_line->text();
}

void Announcement::say(const QString& text)
{
    if (text.isEmpty())
        return;
    // A fresh object each time: a reader caches what it has read of an object, and a new one
    // appearing is the one thing it presents however the focus stands.
    delete m_notice.data();
    m_notice = new Notice(text, m_window);
    m_notice->show();
#ifdef Q_OS_WIN
    // Windows readers take a line from UI Automation's notification event, which Qt 6.4
    // raises for a value change that carries text (on Linux it would only log a warning).
    QAccessibleValueChangeEvent event(m_notice, text);
    QAccessible::updateAccessibility(&event);
#endif
}
