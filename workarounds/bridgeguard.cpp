// SPDX-License-Identifier: GPL-3.0-or-later
#include "workarounds/bridgeguard.h"

#include <QLatin1StringView>
#include <QMap>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>

#if defined(RACHUSKI_ATSPI_GUARD)
#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>
#endif

namespace bridgeguard {

namespace {

using namespace Qt::StringLiterals;

constexpr auto kAccessible = "org.a11y.atspi.Accessible"_L1;
constexpr auto kApplication = "org.a11y.atspi.Application"_L1;
constexpr auto kComponent = "org.a11y.atspi.Component"_L1;
constexpr auto kAction = "org.a11y.atspi.Action"_L1;
constexpr auto kText = "org.a11y.atspi.Text"_L1;
constexpr auto kEditableText = "org.a11y.atspi.EditableText"_L1;
constexpr auto kProperties = "org.freedesktop.DBus.Properties"_L1;
constexpr auto kIntrospectable = "org.freedesktop.DBus.Introspectable"_L1;
constexpr auto kPeer = "org.freedesktop.DBus.Peer"_L1;

constexpr auto kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs"_L1;
constexpr auto kUnknownMethod = "org.freedesktop.DBus.Error.UnknownMethod"_L1;
constexpr auto kUnknownInterface = "org.freedesktop.DBus.Error.UnknownInterface"_L1;
constexpr auto kUnknownProperty = "org.freedesktop.DBus.Error.UnknownProperty"_L1;
constexpr auto kPropertyReadOnly = "org.freedesktop.DBus.Error.PropertyReadOnly"_L1;

// Every method Qt 6.4's bridge serves in the interfaces our controls have, with the D-Bus
// signature of its arguments. Value and Table are left out: no control of ours has them.
// So is Text.GetBoundedRanges, which the bridge does not implement: the empty list it answers
// is of a type it never registered, so the answer never leaves.
struct Member
{
    QLatin1StringView interface;
    QLatin1StringView name;
    QLatin1StringView signature;
};
constexpr Member kMembers[] = {
    {kAccessible, "GetChildAtIndex"_L1, "i"_L1},
    {kAccessible, "GetChildren"_L1, ""_L1},
    {kAccessible, "GetIndexInParent"_L1, ""_L1},
    {kAccessible, "GetRelationSet"_L1, ""_L1},
    {kAccessible, "GetRole"_L1, ""_L1},
    {kAccessible, "GetRoleName"_L1, ""_L1},
    {kAccessible, "GetLocalizedRoleName"_L1, ""_L1},
    {kAccessible, "GetState"_L1, ""_L1},
    {kAccessible, "GetAttributes"_L1, ""_L1},
    {kAccessible, "GetApplication"_L1, ""_L1},
    {kAccessible, "GetInterfaces"_L1, ""_L1},
    {kApplication, "GetLocale"_L1, "u"_L1},
    {kComponent, "Contains"_L1, "iiu"_L1},
    {kComponent, "GetAccessibleAtPoint"_L1, "iiu"_L1},
    {kComponent, "GetExtents"_L1, "u"_L1},
    {kComponent, "GetPosition"_L1, "u"_L1},
    {kComponent, "GetSize"_L1, ""_L1},
    {kComponent, "GetLayer"_L1, ""_L1},
    {kComponent, "GetMDIZOrder"_L1, ""_L1},
    {kComponent, "GrabFocus"_L1, ""_L1},
    {kComponent, "GetAlpha"_L1, ""_L1},
    {kComponent, "SetExtents"_L1, "iiiiu"_L1},
    {kComponent, "SetPosition"_L1, "iiu"_L1},
    {kComponent, "SetSize"_L1, "ii"_L1},
    {kAction, "GetDescription"_L1, "i"_L1},
    {kAction, "GetName"_L1, "i"_L1},
    {kAction, "GetKeyBinding"_L1, "i"_L1},
    {kAction, "GetActions"_L1, ""_L1},
    {kAction, "DoAction"_L1, "i"_L1},
    {kText, "GetText"_L1, "ii"_L1},
    {kText, "SetCaretOffset"_L1, "i"_L1},
    {kText, "GetTextBeforeOffset"_L1, "iu"_L1},
    {kText, "GetTextAtOffset"_L1, "iu"_L1},
    {kText, "GetTextAfterOffset"_L1, "iu"_L1},
    {kText, "GetCharacterAtOffset"_L1, "i"_L1},
    {kText, "GetAttributeValue"_L1, "is"_L1},
    {kText, "GetAttributes"_L1, "i"_L1},
    {kText, "GetDefaultAttributes"_L1, ""_L1},
    {kText, "GetDefaultAttributeSet"_L1, ""_L1},
    {kText, "GetCharacterExtents"_L1, "iu"_L1},
    {kText, "GetOffsetAtPoint"_L1, "iiu"_L1},
    {kText, "GetNSelections"_L1, ""_L1},
    {kText, "GetSelection"_L1, "i"_L1},
    {kText, "AddSelection"_L1, "ii"_L1},
    {kText, "RemoveSelection"_L1, "i"_L1},
    {kText, "SetSelection"_L1, "iii"_L1},
    {kText, "GetRangeExtents"_L1, "iiu"_L1},
    {kText, "GetAttributeRun"_L1, "ib"_L1},
    {kEditableText, "SetTextContents"_L1, "s"_L1},
    {kEditableText, "InsertText"_L1, "isi"_L1},
    {kEditableText, "CopyText"_L1, "ii"_L1},
    {kEditableText, "CutText"_L1, "ii"_L1},
    {kEditableText, "DeleteText"_L1, "ii"_L1},
    {kEditableText, "PasteText"_L1, "i"_L1},
};

// The properties of those interfaces; Id is the only one a tool may set.
struct Property
{
    QLatin1StringView interface;
    QLatin1StringView name;
    QMetaType::Type type;
    bool writable = false;
};
const Property kPropertyTable[] = {
    {kAccessible, "Name"_L1, QMetaType::QString},
    {kAccessible, "Description"_L1, QMetaType::QString},
    {kAccessible, "Parent"_L1, QMetaType::UnknownType},
    {kAccessible, "ChildCount"_L1, QMetaType::Int},
    {kApplication, "ToolkitName"_L1, QMetaType::QString},
    {kApplication, "Version"_L1, QMetaType::QString},
    {kApplication, "Id"_L1, QMetaType::Int, true},
    {kAction, "NActions"_L1, QMetaType::Int},
    {kText, "CharacterCount"_L1, QMetaType::Int},
    {kText, "CaretOffset"_L1, QMetaType::Int},
};

const QLatin1StringView kServed[] = {kAccessible,  kApplication, kComponent,
                                     kAction,      kText,        kEditableText};

// Coordinates farther out than any screen, and far enough from the ends of int that the
// bridge can add a window's place to them.
constexpr int kCoordinateLimit = 1 << 24;

// What AT-SPI's text boundary types 0 to 6 mean; the bridge asserts on any other.
constexpr uint kLastBoundary = 6;

bool served(const QString& interface)
{
    return std::find(std::begin(kServed), std::end(kServed), interface) != std::end(kServed);
}

const Member* findMember(const QString& interface, const QString& name)
{
    const auto* found = std::find_if(std::begin(kMembers), std::end(kMembers), [&](const Member& m) {
        return m.interface == interface && m.name == name;
    });
    return found == std::end(kMembers) ? nullptr : found;
}

const Property* findProperty(const QString& interface, const QString& name)
{
    const auto* found =
        std::find_if(std::begin(kPropertyTable), std::end(kPropertyTable),
                     [&](const Property& p) { return p.interface == interface && p.name == name; });
    return found == std::end(kPropertyTable) ? nullptr : found;
}

Verdict refuse(QLatin1StringView error, const QString& message)
{
    Verdict v;
    v.kind = Verdict::Refuse;
    v.error = error;
    v.message = message;
    return v;
}

Verdict withKind(Verdict::Kind kind, QList<QVariant> arguments = {})
{
    Verdict v;
    v.kind = kind;
    v.arguments = std::move(arguments);
    return v;
}

// An offset into a text of `length`: -1 is its end, as Qt takes it; others are brought onto it.
int offsetIn(const QVariant& value, int length)
{
    const int offset = value.toInt();
    return offset == -1 ? length : std::clamp(offset, 0, length);
}

// Where the character (grapheme cluster) that `offset` lies in starts, and where it ends.
int characterStart(const QString& text, int offset)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(offset);
    if (finder.isAtBoundary())
        return offset;
    return int(std::max<qsizetype>(0, finder.toPreviousBoundary()));
}

int characterEnd(const QString& text, int offset)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(offset);
    if (finder.isAtBoundary())
        return offset;
    const qsizetype next = finder.toNextBoundary();
    return int(next < 0 ? text.size() : next);
}

// A range of whole characters covering `start` to `end`, in the order given.
std::pair<int, int> wholeCharacters(const QString& text, int start, int end)
{
    if (start <= end)
        return {characterStart(text, start), characterEnd(text, end)};
    return {characterEnd(text, start), characterStart(text, end)};
}

// The word or sentence at `offset`, with its start and end, as Qt finds it, but without its
// walk past the text's end that never stops (at the end of a text, or at an offset before
// its first word). An offset past the last character names the last character.
QList<QVariant> itemAt(const QString& text, QTextBoundaryFinder::BoundaryType type, int offset)
{
    const int length = int(text.size());
    if (length == 0)
        return {QString(), -1, -1};
    constexpr auto edge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(std::clamp(offset, 0, length - 1));
    while (finder.position() > 0 && !(finder.boundaryReasons() & edge))
        finder.toPreviousBoundary();
    const int start = int(finder.position());
    int end = length;
    for (qsizetype next = finder.toNextBoundary(); next > 0 && next < length;
         next = finder.toNextBoundary()) {
        if (finder.boundaryReasons() & edge) {
            end = int(next);
            break;
        }
    }
    return {text.mid(start, end - start), start, end};
}

// Brings the arguments of a well-formed call onto `text`: offsets onto the text, carets and
// ranges that change it onto whole characters, coordinates onto a range that cannot overflow.
// Returns a verdict where the guard itself answers or refuses, else hands the call on.
Verdict fitted(const QString& interface, const QString& member, QList<QVariant> a,
               const QString& text)
{
    const int length = int(text.size());
    const auto coordinate = [](const QVariant& v) {
        return std::clamp(v.toInt(), -kCoordinateLimit, kCoordinateLimit);
    };
    if (interface == kComponent || member == "GetOffsetAtPoint"_L1) {
        if (member == "Contains"_L1 || member == "GetAccessibleAtPoint"_L1 ||
            member == "GetOffsetAtPoint"_L1) {
            a[0] = coordinate(a[0]);
            a[1] = coordinate(a[1]);
        }
        return withKind(Verdict::HandOn, a);
    }
    if (interface == kText) {
        if (member == "GetText"_L1 || member == "GetRangeExtents"_L1) {
            const int start = std::clamp(a[0].toInt(), 0, length);
            a[0] = start;
            a[1] = a[1].toInt() == -1 ? length : std::clamp(a[1].toInt(), start, length);
        } else if (member.startsWith("GetText"_L1)) {  // before, at or after an offset
            const uint boundary = a[1].toUInt();
            if (boundary > kLastBoundary)
                return refuse(kInvalidArgs, u"No text boundary type %1"_s.arg(boundary));
            const int offset = offsetIn(a[0], length);
            // Word (1, 2) and sentence (3, 4) at an offset: Qt's own search may never end.
            if (member == "GetTextAtOffset"_L1 && boundary >= 1 && boundary <= 4) {
                return withKind(Verdict::Answer,
                                itemAt(text,
                                       boundary <= 2 ? QTextBoundaryFinder::Word
                                                     : QTextBoundaryFinder::Sentence,
                                       offset));
            }
            a[0] = offset;
        } else if (member == "GetAttributes"_L1 || member == "GetAttributeRun"_L1) {
            // No text of ours has attributes (Qt's text box reports none), so the run at any
            // offset is the whole text. The bridge reports an empty run at the offset, and
            // Orca reads a text only as far as its runs reach: "a." of "ab".
            return withKind(Verdict::Answer,
                            {QVariant::fromValue(QMap<QString, QString>()), 0, length});
        } else if (member == "GetCharacterAtOffset"_L1 || member == "GetCharacterExtents"_L1 ||
                   member == "GetAttributeValue"_L1) {
            a[0] = std::clamp(a[0].toInt(), 0, length);
        } else if (member == "SetCaretOffset"_L1) {
            a[0] = characterStart(text, std::clamp(a[0].toInt(), 0, length));
        } else if (member == "AddSelection"_L1 || member == "SetSelection"_L1) {
            const qsizetype first = member == "AddSelection"_L1 ? 0 : 1;
            const auto [start, end] =
                wholeCharacters(text, std::clamp(a[first].toInt(), 0, length),
                                std::clamp(a[first + 1].toInt(), 0, length));
            a[first] = start;
            a[first + 1] = end;
        }
        return withKind(Verdict::HandOn, a);
    }
    if (interface == kEditableText) {
        if (member == "CopyText"_L1 || member == "CutText"_L1 || member == "DeleteText"_L1) {
            const int from = std::clamp(a[0].toInt(), 0, length);
            const int to = offsetIn(a[1], length);
            const auto [start, end] =
                wholeCharacters(text, std::min(from, to), std::max(from, to));
            a[0] = start;
            a[1] = end;
        } else if (member == "InsertText"_L1 || member == "PasteText"_L1) {
            a[0] = characterStart(text, std::clamp(a[0].toInt(), 0, length));
        }
        if (member == "InsertText"_L1) {
            // The bridge cuts or pads the given text to this length: never past its end, and
            // never through one of its characters.
            const QString given = a[1].toString();
            a[2] = characterStart(given, std::clamp(a[2].toInt(), 0, int(given.size())));
        }
        return withKind(Verdict::HandOn, a);
    }
    return withKind(Verdict::HandOn, a);
}

Verdict checkProperties(const QString& member, const QString& signature,
                        const QList<QVariant>& a, const Target& target)
{
    const auto standard = [](const QString& interface) {
        return interface == kProperties || interface == kIntrospectable || interface == kPeer;
    };
    const auto offered = [&](const QString& interface) {
        return served(interface) && target.interfaces.contains(interface);
    };
    if (member == "GetAll"_L1) {
        if (signature != "s"_L1)
            return refuse(kInvalidArgs, u"GetAll takes (s), not (%1)"_s.arg(signature));
        const QString interface = a[0].toString();
        if (!interface.isEmpty() && !standard(interface) && !offered(interface))
            return refuse(kUnknownInterface, u"No interface %1 here"_s.arg(interface));
        Verdict v = withKind(Verdict::GetAll);
        for (const Property& p : kPropertyTable) {
            if ((interface.isEmpty() && offered(p.interface)) || p.interface == interface)
                v.properties.append({p.interface, p.name});
        }
        return v;
    }
    const bool get = member == "Get"_L1;
    if (!get && member != "Set"_L1)
        return refuse(kUnknownMethod, u"No method %1 in %2"_s.arg(member, kProperties));
    const QLatin1StringView expected = get ? "ss"_L1 : "ssv"_L1;
    if (signature != expected)
        return refuse(kInvalidArgs, u"%1 takes (%2), not (%3)"_s.arg(member, expected, signature));
    const QString interface = a[0].toString();
    const QString name = a[1].toString();
    if (!standard(interface) && !offered(interface))
        return refuse(kUnknownInterface, u"No interface %1 here"_s.arg(interface));
    const Property* property = findProperty(interface, name);
    if (!property)
        return refuse(kUnknownProperty, u"No property %1 in %2"_s.arg(name, interface));
    if (get)
        return withKind(Verdict::HandOn, a);
    if (!property->writable)
        return refuse(kPropertyReadOnly, u"%1 cannot be set"_s.arg(name));
    if (a[2].metaType().id() != property->type)
        return refuse(kInvalidArgs, u"%1 takes a value of type %2"_s.arg(
                                        name, QLatin1StringView(QMetaType(property->type).name())));
    Verdict v = withKind(Verdict::HandOn, a);
    v.bridgeSendsNoReply = true;  // Qt's bridge takes the value and never answers
    return v;
}

}  // namespace

Verdict check(const QString& interface, const QString& member, const QString& signature,
              const QList<QVariant>& arguments, const Target& target)
{
    if (member == "Introspect"_L1 && (interface.isEmpty() || interface == kIntrospectable)) {
        return signature.isEmpty() ? withKind(Verdict::LeaveToQt)
                                   : refuse(kInvalidArgs, u"Introspect takes no arguments"_s);
    }
    if (interface == kProperties)
        return checkProperties(member, signature, arguments, target);
    const Member* found = findMember(interface, member);
    if (!found)
        return refuse(kUnknownMethod, u"No method %1 in %2"_s.arg(member, interface));
    if (!target.interfaces.contains(interface))
        return refuse(kUnknownInterface, u"No interface %1 here"_s.arg(interface));
    if (signature != found->signature) {
        return refuse(kInvalidArgs,
                      u"%1 takes (%2), not (%3)"_s.arg(member, found->signature, signature));
    }
    return fitted(interface, member, arguments, target.text);
}

#if defined(RACHUSKI_ATSPI_GUARD)

namespace {

// Where Qt's bridge serves every accessible object, on its connection of this name.
const QString kConnection = u"a11y"_s;
const QString kPath = u"/org/a11y/atspi/accessible"_s;
const QString kRootPath = u"/org/a11y/atspi/accessible/root"_s;

// The object a path names, as the bridge finds it: the application at the root, any other
// by its accessibility id (which Qt gives out from 2^31 on).
QAccessibleInterface* objectAt(const QString& path)
{
    if (path == kRootPath)
        return QAccessible::queryAccessibleInterface(qApp);
    const QStringList parts = path.split(u'/');
    if (parts.size() != 6)
        return nullptr;
    bool ok = false;
    const uint id = parts.at(5).toUInt(&ok);
    if (!ok || int(id) >= 0)
        return nullptr;
    QAccessibleInterface* object = QAccessible::accessibleInterface(id);
    return object && object->isValid() ? object : nullptr;
}

// The interfaces the bridge lists for an object, by the bridge's own rules.
QStringList offeredInterfaces(QAccessibleInterface* object)
{
    QStringList list{kAccessible};
    const QObject* o = object->object();
    const QAccessible::Role role = object->role();
    if (!object->rect().isEmpty() || (o && o->isWidgetType()) || role == QAccessible::ListItem ||
        role == QAccessible::Cell || role == QAccessible::TreeItem || role == QAccessible::Row ||
        (o && o->inherits("QSGItem")))
        list << kComponent;
    if (role == QAccessible::Application)
        list << kApplication;
    if (object->actionInterface() || object->valueInterface())
        list << kAction;
    if (object->textInterface())
        list << kText;
    if (object->editableTextInterface())
        list << kEditableText;
    if (object->valueInterface())
        list << u"org.a11y.atspi.Value"_s;
    if (object->tableInterface())
        list << u"org.a11y.atspi.Table"_s;
    return list;
}

Target targetOf(QAccessibleInterface* object)
{
    Target target{offeredInterfaces(object), {}};
    if (QAccessibleTextInterface* text = object->textInterface())
        target.text = text->text(0, text->characterCount());
    return target;
}

class Guard final : public QDBusVirtualObject
{
public:
    explicit Guard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), m_bridge(bridge)
    {
        // The guard's own answers on text attributes carry a set of them (a{ss}).
        qDBusRegisterMetaType<QMap<QString, QString>>();
    }

    QString introspect(const QString& path) const override
    {
        return m_bridge ? m_bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!m_bridge)
            return false;
        QAccessibleInterface* object = objectAt(message.path());
        const Target target = object ? targetOf(object) : Target{};
        // Variant arguments are judged by their value, and handed on as they came.
        QList<QVariant> arguments = message.arguments();
        for (QVariant& argument : arguments) {
            if (argument.metaType() == QMetaType::fromType<QDBusVariant>())
                argument = qvariant_cast<QDBusVariant>(argument).variant();
        }
        const Verdict verdict = check(message.interface(), message.member(),
                                      message.signature(), arguments, target);
        if (!object && verdict.kind != Verdict::LeaveToQt) {
            return refused(message, connection, u"org.freedesktop.DBus.Error.UnknownObject"_s,
                           u"No object at %1"_s.arg(message.path()));
        }
        switch (verdict.kind) {
        case Verdict::LeaveToQt:
            return false;
        case Verdict::Refuse:
            return refused(message, connection, verdict.error, verdict.message);
        case Verdict::Answer:
            connection.send(message.createReply(verdict.arguments));
            return true;
        case Verdict::GetAll:
            connection.send(message.createReply(
                QVariant::fromValue(values(verdict.properties, message.path(), connection))));
            return true;
        case Verdict::HandOn:
            break;
        }
        QList<QVariant> handed = verdict.arguments;
        const QList<QVariant> given = message.arguments();
        for (qsizetype n = 0; n < handed.size() && n < given.size(); ++n) {
            if (given.at(n).metaType() == QMetaType::fromType<QDBusVariant>())
                handed[n] = given.at(n);
        }
        QDBusMessage call = message;  // the same call, to be answered as such
        call.setArguments(handed);
        if (!m_bridge->handleMessage(call, connection)) {
            return refused(message, connection, u"org.freedesktop.DBus.Error.Failed"_s,
                           u"%1.%2 did nothing here"_s.arg(message.interface(), message.member()));
        }
        if (verdict.bridgeSendsNoReply)
            connection.send(message.createReply());
        return true;
    }

private:
    static bool refused(const QDBusMessage& message, const QDBusConnection& connection,
                        const QString& error, const QString& text)
    {
        connection.send(message.createErrorReply(error, text));
        return true;
    }

    // The values of `properties` at `path`, each read from the bridge by a Get call to this
    // very connection, which Qt's D-Bus module delivers at once, in this thread.
    static QVariantMap values(const QList<std::pair<QString, QString>>& properties,
                              const QString& path, const QDBusConnection& connection)
    {
        QVariantMap values;
        for (const auto& [interface, name] : properties) {
            QDBusMessage get = QDBusMessage::createMethodCall(connection.baseService(), path,
                                                              kProperties, u"Get"_s);
            get << interface << name;
            const QDBusMessage reply = connection.call(get, QDBus::Block);
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
                continue;
            QVariant value = reply.arguments().constFirst();
            if (value.metaType() == QMetaType::fromType<QDBusVariant>())
                value = qvariant_cast<QDBusVariant>(value).variant();
            values.insert(name, value);
        }
        return values;
    }

    QPointer<QDBusVirtualObject> m_bridge;
};

// Once the bridge has registered itself: takes its place and hands it what passes. Stands
// aside for anything but the bridge whose calls were read (Qt's AtSpiAdaptor).
void standInFront()
{
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return;
    QObject* registered = bus.objectRegisteredAt(kPath);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(registered);
    if (!bridge || qstrcmp(bridge->metaObject()->className(), "AtSpiAdaptor") != 0)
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
// Owned by the application, so that it goes before Qt's accessibility does.
class Observer final : public QObject, public QAccessible::ActivationObserver
{
public:
    static constexpr const char* kName = "accessibilityBridgeGuard";

    explicit Observer(QCoreApplication* application) : QObject(application)
    {
        setObjectName(QLatin1String(kName));
        QAccessible::installActivationObserver(this);
        QTimer::singleShot(0, this, &standInFront);
    }
    ~Observer() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, this, &standInFront);
    }
};

}  // namespace

void install(QCoreApplication& application)
{
    if (kNeeded && !application.findChild<QObject*>(QLatin1String(Observer::kName),
                                         Qt::FindDirectChildrenOnly))
        new Observer(&application);
}

#else

void install(QCoreApplication&) {}

#endif

}  // namespace bridgeguard
