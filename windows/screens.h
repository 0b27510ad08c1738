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

class Screens : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<Form*()>;

    static Screens& instance();

    // Makes a screen known by its name; the factory builds it in its designed state.
    void registerScreen(const QString& name, Factory factory);

    // Shows a screen modeless and without an owner. A screen that is not open is created,
    // its load step runs and it appears; an open one only comes to the front, unchanged.
    // A screen counts as open until it accepts a close.
    // Returns the screen, or nullptr for a name nobody registered.
    Form* show(const QString& name);
    Form* find(const QString& name) const;
    QList<Form*> openScreens() const;

    // Ends the program at once: every screen goes and no further event procedure runs.
    void endProgram();
    bool hasEnded() const { return m_ended; }

    // What ending does once every screen is gone; tests observe it instead of quitting.
    // Returns the previous handler; an empty one leaves the event loop.
    std::function<void()> setQuitHandler(std::function<void()> quit);

    // Deletes whatever screens are left, outside any event procedure (after the event loop).
    void destroyAll();

    // For tests: forget a finished program so the next test starts afresh.
    void resetForTests();

signals:
    void screenOpened(const QString& name);

private:
    Screens() = default;
    void forget(const QString& name, QObject* screen);
    void quit();

    QHash<QString, Factory> m_factories;
    QHash<QString, Form*> m_open;
    QList<QString> m_order;  // opening order, for a stable openScreens()
    std::function<void()> m_quit;
    bool m_ended = false;
};
