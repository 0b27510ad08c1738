// SPDX-License-Identifier: GPL-3.0-or-later
// QMessageBox leaves the focus afterwards to the window manager and puts its style's icon on the OK
// button. How the program shows a message, and its one kind of message: modal, one OK button, no
// icon (not on the button either), the application title.
#pragma once

#include <QString>

#include <utility>

class QWidget;

class MessagePresenter
{
public:
    virtual ~MessagePresenter() = default;
    // Shows the prompt over the window of `over` and returns when the child has closed it.
    // Nothing else of the program takes input meanwhile; timers of other screens keep running.
    virtual void show(const QString& prompt, QWidget* over) = 0;
};

// The program's own message box, captioned with its title.
class ModalMessageBox final : public MessagePresenter
{
public:
    explicit ModalMessageBox(QString title) : m_title(std::move(title)) {}
    void show(const QString& prompt, QWidget* over) override;

private:
    QString m_title;
};
