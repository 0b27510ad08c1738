// SPDX-License-Identifier: GPL-3.0-or-later
#include "workarounds/descriptionevent.h"

#include <QWidget>

#if defined(RACHUSKI_ATSPI_GUARD)
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#endif

namespace descriptionevent {

void set(QWidget* control, const QString& text)
{
    // Qt's own event, for every platform and every listener in the program.
    control->setAccessibleDescription(text);
#if defined(RACHUSKI_ATSPI_GUARD)
    if constexpr (!kNeeded)
        return;
    // The bridge's connection (as bridgeguard finds it) and the path it serves the control
    // at; not connected while no reader has switched accessibility on.
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!bus.isConnected() || !iface)
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1")
                             .arg(QAccessible::uniqueId(iface));
    QDBusMessage event = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    // Kind, two numbers, the new value, and the (empty) properties of AT-SPI's event.
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    bus.send(event);
#endif
}

}  // namespace descriptionevent
