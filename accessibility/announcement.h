// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4 has no announcement event (it comes with 6.8).
// Says a line through a screen reader without moving the focus or changing the screen, as
// what screen readers already present wherever the focus is: a notification that appears.
// Orca speaks it with its role name and keeps the text of its labels as its last
// notification, which the user can hear again; on Windows the same line goes out as UI
// Automation's notification event.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The notification object itself: no size, no focus, no mouse. Its one label holds the line;
// it has no name of its own, so that a reader says the line once and saves it.
class Notice : public QWidget
{
    Q_OBJECT
public:
    Notice(const QString& text, QWidget* parent);
    QString text() const;

private:
    QLabel* m_line = nullptr;
};

class Announcement
{
public:
    // `window` carries the notices; they are its children and go with it.
    explicit Announcement(QWidget* window) : m_window(window) {}
    // Presents `text` once: a new notice that appears, in place of the one before. Nothing
    // for empty text.
    void say(const QString& text);

private:
    QWidget* m_window = nullptr;
    QPointer<Notice> m_notice;
};
