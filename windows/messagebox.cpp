// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/messagebox.h"

#include "windows/appidentity.h"

#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace msgbox {

namespace {
Handler& handler()
{
    static Handler h;
    return h;
}
}  // namespace

void MsgBox(const QString& prompt, QWidget* over)
{
    if (handler()) {
        handler()(prompt);
        return;
    }
    // On the heap and watched: should its window go while the box is open, the box goes with
    // it once, instead of being deleted by its parent and then again by the stack.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, appTitle(), prompt, QMessageBox::Ok, over);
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

Handler setHandler(Handler h)
{
    Handler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace msgbox
