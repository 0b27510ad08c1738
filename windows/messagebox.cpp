// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/messagebox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

void ModalMessageBox::show(const QString& prompt, QWidget* over)
{
    // On the heap and watched: should its window go while the box is open, the box goes with
    // it once, instead of being deleted by its parent and then again by the stack.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, m_title, prompt, QMessageBox::Ok, over);
    box->setWindowModality(Qt::ApplicationModal);
    // The style would put its icon on the button (a check mark on Linux); the box has none.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    QPointer<QWidget> owner = over ? over->window() : nullptr;
    box->exec();
    delete box.data();
    // Back to the window the box stood over: a window manager may give the focus to any
    // window of the program when the box goes (openbox gives it to the first one opened).
    if (owner && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
    }
}
