// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6's accessibility bridge on Linux trusts every call an assistive tool sends it. It reads
// arguments a call may lack (a crash; Properties.GetAll always lacks one), converts arguments
// of the wrong type, pads a text out to any position (gigabytes), walks text ranges of any
// length, loops for ever over a word at many offsets and puts a caret inside a character.
// The guard takes each call first: it refuses, with a D-Bus error, whatever the bridge would
// misread, brings offsets, positions and lengths onto the object's text and its characters,
// and answers what the bridge cannot (GetAll, the word or sentence at an offset, a text's
// runs of attributes) itself.
// Which Qt versions need it: every one read, 6.4.2 and a later qtbase alike, so it stands
// for Qt 6 from 6.4 on, on Linux (kNeeded). It stands in front of Qt's own AtSpiAdaptor only;
// its table of members is 6.4's, and a member a later bridge adds is refused until the table
// has it. Qt 7's bridge is unread: there the guard stays out until someone reads it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <utility>

class QCoreApplication;

namespace bridgeguard {

// The Qt versions whose bridge was read and found to need the guard.
inline constexpr bool kNeeded =
    QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(7, 0, 0);

// Puts the guard in front of the bridge now and whenever accessibility comes on; nothing
// where there is no such bridge, or where the Qt is not one that kNeeded names. Once from main(), and again does nothing; the application
// owns what watches for the bridge.
void install(QCoreApplication& application);

// What the guard knows of the object a call is sent to.
struct Target
{
    QStringList interfaces;  // the AT-SPI interfaces the bridge lists for it
    QString text;            // its text, where it has the Text interface
};

// What becomes of a call.
struct Verdict
{
    enum Kind {
        HandOn,     // to the bridge, with `arguments`
        Refuse,     // an `error` reply with `message`
        Answer,     // the guard replies `arguments` itself
        GetAll,     // the guard replies with the values of `properties`, read from the bridge
        LeaveToQt,  // Qt's own D-Bus handling answers it (introspection)
    };
    Kind kind = Refuse;
    QList<QVariant> arguments;
    QString error;
    QString message;
    QList<std::pair<QString, QString>> properties;  // interface and property name
    bool bridgeSendsNoReply = false;  // HandOn: the guard replies once the bridge has acted
};

// The verdict on a call of `member` in `interface` with the D-Bus `signature` of its
// `arguments` (a variant argument unwrapped to its value) sent to `target`. Only the
// interfaces, members and properties the bridge serves for the program's own controls pass.
Verdict check(const QString& interface, const QString& member, const QString& signature,
              const QList<QVariant>& arguments, const Target& target);

}  // namespace bridgeguard
