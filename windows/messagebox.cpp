// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/messagebox.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace {

// Puts `window` in front with the focus, when it is still shown.
void giveFocusTo(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}

// On X11, gives the focus to `window` while `box`, its transient, still has it: Qt then sets
// the focus itself, before the box goes. Left to the window manager when the box has gone,
// the focus may go to another window first (openbox never picks a tool window such as the
// About box while a normal one is open), and a screen reader announces both windows.
void handFocusTo(QWidget* window, QWidget* box)
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return;
    // The server ignores a focus request older than the focus's last change, and Qt dates
    // its requests by the last event it saw: older than the box's own focus when an
    // assistive tool pressed OK. So the request carries the server's present time.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = box->screen();
    using SetTime = void (*)(QScreen*, quint32);
    const auto setTime = native ? reinterpret_cast<SetTime>(reinterpret_cast<QFunctionPointer>(
                                      native->nativeResourceFunctionForScreen("setapptime")))
                                : nullptr;
    if (setTime && screen)
        setTime(screen, quint32(quintptr(native->nativeResourceForScreen("gettimestamp", screen))));
    giveFocusTo(window);
}

class Box final : public QMessageBox
{
public:
    Box(const QString& title, const QString& prompt, QWidget* over)
        : QMessageBox(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, over),
          m_owner(over ? over->window() : nullptr)
    {
    }

    // The window the box stands over, while it lasts.
    QWidget* owner() const { return m_owner; }

    // Every way the box closes (OK, Enter, Escape, its close box) hides it through here.
    void setVisible(bool visible) override
    {
        if (!visible && isVisible())
            handFocusTo(m_owner, this);
        QMessageBox::setVisible(visible);
    }

private:
    QPointer<QWidget> m_owner;
};

}  // namespace

void ModalMessageBox::show(const QString& prompt, QWidget* over)
{
    // On the heap and watched: should its window go while the box is open, the box goes with
    // it once, instead of being deleted by its parent and then again by the stack.
    QPointer<Box> box = new Box(m_title, prompt, over);
    box->setWindowModality(Qt::ApplicationModal);
    // The style would put its icon on the button (a check mark on Linux); the box has none.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    const QPointer<QWidget> owner = box->owner();
    box->exec();
    delete box.data();
    // Back to the window the box stood over, whichever window a window manager would pick
    // (where the box could not hand the focus over, or the window system refused it); a
    // window that has the focus already keeps it without a word.
    giveFocusTo(owner);
}
