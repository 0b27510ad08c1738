// SPDX-License-Identifier: GPL-3.0-or-later
// The window every screen is built on: a client area placed in twips, a default and a cancel
// button that work in any window, and keyboard focus that follows a designed tab order.
#pragma once

#include "forms/design.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
#include <QPushButton>

// The client area: back colour and an optional picture drawn beneath all controls.
class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent);
    void setBackColour(QColor colour);
    QColor backColour() const { return m_back; }
    void setBackgroundPicture(const QImage& picture);
    const QImage& backgroundPicture() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_back;
    QImage m_background;
};

class Form : public QWidget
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
    // A drop-down menu on the bar, under its design name.
    QMenu* addMenu(const QString& name, const QString& caption);
    // An item of a drop-down menu, or a command on the bar itself (menu nullptr), under its
    // design name, that runs `slot` of `receiver` when chosen.
    template <typename Receiver>
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                         Receiver* receiver, void (Receiver::*slot)())
    {
        QAction* item = newMenuItem(menu, name, caption);
        connect(item, &QAction::triggered, receiver, slot);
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
    virtual void Form_Load() {}
    // Called when the program ends: stop whatever could still raise an event.
    virtual void shutdown() {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* newMenuItem(QMenu* menu, const QString& name, const QString& caption);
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
};
