// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("client"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_back = palette().color(QPalette::Button);
}

void ClientArea::setBackColour(QColor colour)
{
    m_back = colour;
    update();
}

void ClientArea::setBackgroundPicture(const Picture& picture)
{
    m_background = picture;
    update();
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), m_back);
    if (!m_background.isNull())
        p.drawImage(QPoint(0, 0), m_background.forRatio(p.device()->devicePixelRatio()));
}

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client = new ClientArea(this);
    layout->addWidget(m_client);
    applyWindowFlags();
}

QMenuBar* Form::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        // Our windows draw their own menu bar so the client area stays where it is designed.
        m_menuBar->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(m_menuBar);
        fitWindowToClient();
    }
    return m_menuBar;
}

QMenu* Form::addMenu(const QString& name, const char* caption)
{
    QMenu* menu = menuBar()->addMenu(translated(caption));
    menu->setObjectName(name);
    m_menuCaptions.append({menu, caption});
    return menu;
}

QAction* Form::newMenuItem(QMenu* menu, const QString& name, const char* caption)
{
    const QString text = translated(caption);
    QAction* item = menu ? menu->addAction(text) : menuBar()->addAction(text);
    item->setObjectName(name);
    m_itemCaptions.append({item, caption});
    return item;
}

QString Form::translated(const char* source) const
{
    return QCoreApplication::translate(metaObject()->className(), source);
}

void Form::retranslateMenus()
{
    for (const auto& [menu, caption] : std::as_const(m_menuCaptions)) {
        if (menu)
            menu->setTitle(translated(caption));
    }
    for (const auto& [item, caption] : std::as_const(m_itemCaptions)) {
        if (item)
            item->setText(translated(caption));
    }
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateMenus();
        retranslate();
    }
    QWidget::changeEvent(event);
}

void Form::setBorder(Border border)
{
    m_border = border;
    applyWindowFlags();
    fitWindowToClient();
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    m_clientSize = QSize(design::px(widthTwips), design::px(heightTwips));
    fitWindowToClient();
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (m_border) {
    case Border::FixedSingle:
    case Border::Sizable:
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
        break;
    case Border::SizableWithMaximize:
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        break;
    case Border::FixedDialog:
        // A tool window stays out of the taskbar; the end-of-program rule counts it anyway.
        flags |= Qt::Tool;
        break;
    }
    setWindowFlags(flags);
}

void Form::fitWindowToClient()
{
    if (m_clientSize.isEmpty())
        return;
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    const QSize size(m_clientSize.width(), m_clientSize.height() + menuHeight);
    const bool fixed = m_border == Border::FixedSingle || m_border == Border::FixedDialog;
    if (fixed) {
        setFixedSize(size);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    }
}

void Form::setDefaultButton(QPushButton* button)
{
    if (m_default == button)
        return;
    if (m_default)
        m_default->setDefault(false);
    m_default = button;
    if (m_default)
        m_default->setDefault(true);
}

void Form::setTabOrderList(const QList<QWidget*>& order)
{
    for (QWidget* w : std::as_const(m_tabOrder))
        w->removeEventFilter(this);
    m_tabOrder = order;
    for (QWidget* w : order) {
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        w->installEventFilter(this);
    }
    for (qsizetype n = 1; n < order.size(); ++n)
        QWidget::setTabOrder(order[n - 1], order[n]);
}

bool Form::isAvailable(QWidget* w) const
{
    return w && w->isEnabled() && w->isVisibleTo(const_cast<Form*>(this));
}

bool Form::mayAct(const QWidget* control) const
{
    if (m_closing || !isVisible() || !isEnabled())
        return false;
    // While a modal box is open, only the box itself takes input.
    if (const QWidget* modal = QApplication::activeModalWidget();
        modal && (!control || control->window() != modal))
        return false;
    if (!control)
        return true;
    return control->window() == this && control->isEnabled() &&
           control->isVisibleTo(const_cast<Form*>(this));
}

bool Form::mayAct(const QAction* item) const
{
    return item && item->isEnabled() && item->isVisible() && mayAct(static_cast<QWidget*>(nullptr));
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing under an open message box would delete the box's owner inside the box.
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != this) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (m_closing)
        return;
    m_closing = true;
    shutdown();
    emit closing();
}

void Form::focusFirstAvailable()
{
    for (QWidget* w : std::as_const(m_tabOrder)) {
        if (isAvailable(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // Qt only moves the focus off a hidden control while its window is active; a window in
    // the background must hand it on as well, so that it is right when the window returns.
    // Tab and Shift+Tab, and a control disabled, are Qt's own along the chain set above.
    if (event->type() == QEvent::Hide) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w == focusWidget() && !isAvailable(w)) {
            if (!focusNextPrevChild(true))
                w->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A focused push button takes Enter itself; otherwise the default button does.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && isAvailable(focused))
            focused->click();
        else if (m_default && isAvailable(m_default))
            m_default->click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && m_menuBar &&
        !m_menuBar->actions().isEmpty()) {
        // F10 opens the first menu, as in most desktop programs; Alt works through Qt itself.
        m_menuBar->setActiveAction(m_menuBar->actions().constFirst());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        // Help from every window, as desktop programs have it; the screen shows nothing new.
        if (mayAct())
            emit helpRequested();
        event->accept();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        if (m_cancel && isAvailable(m_cancel))
            m_cancel->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
