// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's quit on the last window closed acts only inside exec(), and Qt keeps no register of screens.
// Every screen exists at most once; the program ends when the last one closes or at once.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class Form;

class ScreenRegister : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<Form*()>;

    // `quit` is what ending does once every screen is gone: the program leaves its event loop.
    explicit ScreenRegister(std::function<void()> quit);
    // Whatever screens are left go with it, and ending is not run again.
    ~ScreenRegister() override;

    // Makes a screen known by its name; the factory builds it in its designed state.
    void registerScreen(const QString& name, Factory factory);

    // Shows a screen modeless and without an owner. A screen that is not open is created,
    // its load step runs and it appears; an open one only comes to the front, unchanged.
    // A screen counts as open until it accepts a close.
    // Returns the screen, or nullptr for a name nobody registered or after the end.
    Form* show(const QString& name);
    Form* find(const QString& name) const;
    QList<Form*> openScreens() const;

    // Ends the program at once: every screen goes and no further event procedure runs.
    void endProgram();
    bool hasEnded() const { return m_ended; }

    // Deletes whatever screens are left, outside any event procedure (after the event loop).
    void destroyAll();

signals:
    void screenOpened(const QString& name);

private:
    void forget(const QString& name, QObject* screen);

    QHash<QString, Factory> m_factories;
    QHash<QString, Form*> m_open;
    QList<QString> m_order;  // opening order, for a stable openScreens()
    std::function<void()> m_quit;
    bool m_ended = false;
};
