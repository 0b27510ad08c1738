// SPDX-License-Identifier: GPL-3.0-or-later
// Qt gives Enter to the default button and Escape to cancel only in a QDialog, not a window.
// The window every screen is built on: a client area placed in twips, a default and a cancel
// button that work in any window, and keyboard focus that follows a designed tab order.
#pragma once

#include "widgets/actiongate.h"
#include "widgets/design.h"
#include "widgets/picture.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <type_traits>

class QAction;
class QMenu;
class QMenuBar;

// The client area: back colour and an optional picture drawn beneath all controls.
class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent);
    void setBackColour(QColor colour);
    QColor backColour() const { return m_back; }
    void setBackgroundPicture(const Picture& picture);
    const Picture& backgroundPicture() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_back;
    Picture m_background;
};

class Form : public QWidget, public ActionGate
{
    Q_OBJECT
public:
    enum class Border {
        FixedSingle,          // not resizable; minimize button, no maximize button
        Sizable,              // resizable; minimize button, no maximize button
        SizableWithMaximize,  // resizable; minimize and maximize buttons
        FixedDialog,          // not resizable, close box only, not in the taskbar
    };
    enum class Placement { CentreScreen, Manual };

    explicit Form(const QString& name, QWidget* parent = nullptr);

    // The area the controls are placed in; its top-left is the origin of every place.
    ClientArea* client() const { return m_client; }
    QMenuBar* menuBar();
    // A drop-down menu on the bar, under its design name. Captions of menus and their items
    // are source texts of the screen's class (QT_TR_NOOP there), shown in the language of the
    // moment.
    QMenu* addMenu(const QString& name, const char* caption);
    // An item of a drop-down menu, or a command on the bar itself (menu nullptr), under its
    // design name, that runs an event procedure of this window when chosen (through mayAct,
    // like every event).
    template <typename Procedure>
    QAction* addMenuItem(QMenu* menu, const QString& name, const char* caption,
                         Procedure procedure)
    {
        QAction* item = newMenuItem(menu, name, caption);
        connectEvent(item, &QAction::triggered, procedure);
        return item;
    }

    void setBorder(Border border);
    Border border() const { return m_border; }
    // Sizes the window so that its client area is exactly this large.
    void setClientSize(int widthTwips, int heightTwips);
    QSize designedClientSize() const { return m_clientSize; }
    void setPlacement(Placement placement) { m_placement = placement; }
    Placement placement() const { return m_placement; }

    // Enter (main or keypad) triggers the focused push button, or else the default button.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return m_default; }
    // Escape triggers the cancel button.
    void setCancelButton(QPushButton* button) { m_cancel = button; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Controls that can take the focus, in order. Tab and Shift+Tab move along it, and a
    // focused control that is disabled or hidden hands the focus to the next available one.
    void setTabOrderList(const QList<QWidget*>& order);
    const QList<QWidget*>& tabOrderList() const { return m_tabOrder; }
    // Puts the focus on the first visible, enabled control of the tab order.
    void focusFirstAvailable();

    // The load step, run once right after the screen has been created.
    virtual void load() {}
    // Called when the window closes or the program ends: stop whatever could still raise
    // an event.
    virtual void shutdown() {}

    // Whether a control of this window may act now. Mouse, keys and assistive technology
    // alike reach event procedures only through this: the window is open (shown, enabled,
    // not closing), the control is shown within it and enabled, and no modal box is open
    // unless the control lies in it. nullptr asks for the window itself.
    bool mayAct(const QWidget* control = nullptr) const override;
    // The same for a menu item: enabled and shown, in a window that may act.
    bool mayAct(const QAction* item) const;
    // The window has accepted a close; it takes no more events and goes at the next chance.
    bool isClosing() const { return m_closing; }

signals:
    // Sent once, when the window has accepted a close.
    void closing();
    // F1 (or a screen's own menu item) asks for the help screen, which only the program knows.
    void helpRequested();

protected:
    // Connects a control's event (a click, a menu item's trigger) to an event procedure of
    // this window -- a member function of its class, or a function of its own -- through
    // mayAct, so that a hidden or disabled control, or one behind a message box, does nothing
    // whatever presses it.
    template <typename Control, typename Signal, typename Procedure>
    void connectEvent(Control* control, Signal signal, Procedure procedure)
    {
        connect(control, signal, this, [this, control, procedure] {
            if (mayAct(control))
                run(procedure);
        });
    }

    // `source` in the language of the moment, in the context of the screen's class: what
    // tr() gives for it in the class itself, for a text lupdate found in QT_TR_NOOP.
    QString translated(const char* source) const;
    // Sets every text of the screen in the language of the moment (captions, names,
    // descriptions, and what the screen shows of its state): run by the screen once it is
    // built, and by the window whenever the language changes.
    virtual void retranslate() {}
    void changeEvent(QEvent* event) override;

    // A window behind a message box stays open; one that closes leaves its events behind.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Screen> void run(void (Screen::*procedure)())
    {
        static_assert(std::is_base_of_v<Form, Screen>);
        (static_cast<Screen*>(this)->*procedure)();
    }
    template <typename Procedure> void run(const Procedure& procedure) { procedure(); }

    QAction* newMenuItem(QMenu* menu, const QString& name, const char* caption);
    void retranslateMenus();
    bool isAvailable(QWidget* w) const;
    void applyWindowFlags();
    void fitWindowToClient();

    ClientArea* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    Border m_border = Border::Sizable;
    Placement m_placement = Placement::CentreScreen;
    QSize m_clientSize;
    QPointer<QPushButton> m_default;
    QPointer<QPushButton> m_cancel;
    QList<QWidget*> m_tabOrder;
    // The source captions of the menus and items on the bar, set again on a change of language.
    QList<std::pair<QPointer<QMenu>, const char*>> m_menuCaptions;
    QList<std::pair<QPointer<QAction>, const char*>> m_itemCaptions;
    bool m_closing = false;
};
