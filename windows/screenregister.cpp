// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/screenregister.h"

#include "windows/form.h"
#include "windows/placement.h"

#include <QTimer>

#include <utility>

ScreenRegister::ScreenRegister(std::function<void()> quit) : m_quit(std::move(quit)) {}

ScreenRegister::~ScreenRegister()
{
    // The screens' going must not end the program once more.
    m_ended = true;
    destroyAll();
}

void ScreenRegister::registerScreen(const QString& name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

Form* ScreenRegister::find(const QString& name) const
{
    return m_open.value(name, nullptr);
}

QList<Form*> ScreenRegister::openScreens() const
{
    QList<Form*> list;
    for (const QString& name : m_order)
        list.append(m_open.value(name));
    return list;
}

Form* ScreenRegister::show(const QString& name)
{
    if (m_ended)
        return nullptr;
    if (Form* open = find(name)) {
        if (open->isMinimized())
            open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    const Factory factory = m_factories.value(name);
    if (!factory)
        return nullptr;
    Form* form = factory();
    m_open.insert(name, form);
    m_order.append(name);
    // A closing screen leaves the register at once, not when it is deleted later: a show in
    // the same moment must create the screen afresh rather than raise the one that goes.
    connect(form, &Form::closing, this, [this, name, form] { forget(name, form); });
    connect(form, &QObject::destroyed, this, [this, name](QObject* o) { forget(name, o); });
    form->load();
    if (m_ended)
        return nullptr;
    form->focusFirstAvailable();
    if (form->placement() == Form::Placement::CentreScreen)
        placement::centreOnScreen(form);
    else
        placement::keepOnScreen(form);
    form->show();
    form->raise();
    form->activateWindow();
    emit screenOpened(name);
    return form;
}

void ScreenRegister::forget(const QString& name, QObject* screen)
{
    if (m_open.value(name) != screen)
        return;
    m_open.remove(name);
    m_order.removeAll(name);
    if (m_open.isEmpty() && !m_ended) {
        m_ended = true;
        m_quit();
    }
}

void ScreenRegister::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    const QList<Form*> screens = openScreens();
    // Silence first, so that nothing raised by one screen's going reaches another.
    for (Form* form : screens) {
        form->shutdown();
        form->setEnabled(false);
    }
    for (Form* form : screens) {
        form->hide();
        form->deleteLater();
    }
    m_quit();
}

void ScreenRegister::destroyAll()
{
    const QList<Form*> screens = openScreens();
    for (Form* form : screens)
        delete form;
}
