// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/bridgeguard.h"

#include <QtGlobal>

#include <algorithm>

#if defined(RACHUSKI_ATSPI_GUARD)
#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>
#endif

namespace bridgeguard {

QList<QVariant> clampedInsertText(const QList<QVariant>& arguments)
{
    if (arguments.size() != 3)
        return arguments;
    QList<QVariant> clamped = arguments;
    const qsizetype given = arguments.at(1).toString().size();
    clamped[2] = int(std::clamp<qsizetype>(arguments.at(2).toInt(), 0, given));
    return clamped;
}

#if defined(RACHUSKI_ATSPI_GUARD)

namespace {

// Where Qt 6.4's bridge serves every accessible object, on its connection of this name.
const QString kConnection = QStringLiteral("a11y");
const QString kPath = QStringLiteral("/org/a11y/atspi/accessible");

class Guard final : public QDBusVirtualObject
{
public:
    explicit Guard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), m_bridge(bridge) {}

    QString introspect(const QString& path) const override
    {
        return m_bridge ? m_bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!m_bridge)
            return false;
        if (message.interface() == QLatin1String("org.a11y.atspi.EditableText") &&
            message.member() == QLatin1String("InsertText")) {
            QDBusMessage clamped = message;  // the same call, to be answered as such
            clamped.setArguments(clampedInsertText(message.arguments()));
            return m_bridge->handleMessage(clamped, connection);
        }
        return m_bridge->handleMessage(message, connection);
    }

private:
    QPointer<QDBusVirtualObject> m_bridge;
};

// Once the bridge has registered itself: takes its place and hands it every call.
void standInFront()
{
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return;
    QObject* registered = bus.objectRegisteredAt(kPath);
    if (!registered || dynamic_cast<Guard*>(registered))
        return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(registered);
    if (!bridge)
        return;
    bus.unregisterObject(kPath);
    auto* guard = new Guard(bridge);
    if (!bus.registerVirtualObject(kPath, guard, QDBusConnection::SubPath)) {
        // Never leave the program unreachable: put the bridge back as it was.
        delete guard;
        bus.registerVirtualObject(kPath, bridge, QDBusConnection::SubPath);
    }
}

// The bridge registers itself right after it reports accessibility on, in the same step.
class Observer final : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, qApp, &standInFront);
    }
};

}  // namespace

void install()
{
    static const bool installed = [] {
        static Observer observer;
        QAccessible::installActivationObserver(&observer);
        QTimer::singleShot(0, qApp, &standInFront);
        return true;
    }();
    Q_UNUSED(installed);
}

#else

void install() {}

#endif

}  // namespace bridgeguard
