// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on every screen, walked through the accessibility interfaces.
#include "forms/label.h"
#include "forms/picturebox.h"
#include "tests/support/screennames.h"
#include "tests/support/screenfixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct Seen
{
    QAccessible::Role role;
    QString name;
    QString description;
};

// Every interface below `iface`, by its object's name.
void walk(QAccessibleInterface* iface, QHash<QString, Seen>& seen)
{
    for (int n = 0; n < iface->childCount(); ++n) {
        QAccessibleInterface* child = iface->child(n);
        if (!child)
            continue;
        if (child->object() && !child->object()->objectName().isEmpty())
            seen.insert(child->object()->objectName(),
                        {child->role(), child->text(QAccessible::Name),
                         child->text(QAccessible::Description)});
        walk(child, seen);
    }
}

QHash<QString, Seen> walkWindow(QWidget* window)
{
    QHash<QString, Seen> seen;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    if (!iface)
        return seen;
    seen.insert(QString(), {iface->role(), iface->text(QAccessible::Name),
                            iface->text(QAccessible::Description)});
    walk(iface, seen);
    return seen;
}

}  // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { f.install(); }
    void cleanup() { f.reset(); }

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void namesAndDescriptions_data();
    void namesAndDescriptions();
    void slotsSayWhetherTheyHoldAReward();

private:
    ScreenFixture f;
};

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString& name :
         screenames::all())
        QTest::newRow(qPrintable(name)) << name;
}

// Labels keep their shown text as their name; every other control and the window carry a
// Polish name of their own, and each is reached by walking the window's interfaces.
void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, screen);
    Form* s = f.show(screen);
    QVERIFY(s);
    if (auto* drill = qobject_cast<DrillScreen*>(s)) {
        // Numbers in the operands, a feedback line and the counts.
        f.answer(drill, QStringLiteral("0"));
    }
    const QHash<QString, Seen> seen = walkWindow(s);

    QCOMPARE(seen.value(QString()).role, QAccessible::Window);
    QVERIFY(seen.value(QString()).name.startsWith(QStringLiteral("rachuśki: ")));

    int controls = 0;
    for (QWidget* w : s->client()->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        QAccessible::Role role;
        if (auto* label = qobject_cast<Label*>(w)) {
            role = QAccessible::StaticText;
            QVERIFY2(seen.contains(name), qPrintable(name));
            QCOMPARE(seen[name].name, label->text());
        } else if (qobject_cast<QPushButton*>(w)) {
            role = QAccessible::Button;
        } else if (qobject_cast<QLineEdit*>(w)) {
            role = QAccessible::EditableText;
        } else if (qobject_cast<PictureBox*>(w)) {
            role = QAccessible::Graphic;
        } else {
            continue;  // the About box's etched lines only decorate
        }
        ++controls;
        QVERIFY2(seen.contains(name), qPrintable(name));
        QCOMPARE(seen[name].role, role);
        if (role != QAccessible::StaticText) {
            QVERIFY2(!seen[name].name.isEmpty(), qPrintable(name));
            QVERIFY2(!seen[name].name.contains(QLatin1Char('&')), qPrintable(name));
        }
    }
    QVERIFY(controls > 0);
}

void TestAccessibility::namesAndDescriptions_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");  // empty: the window
    QTest::addColumn<QString>("name");     // empty: not checked (a label's shown text)
    QTest::addColumn<QString>("description");

    const QString start = screenames::kStart;
    QTest::newRow("start: window") << start << ""
                                   << "rachuśki: menu główne"
                                   << "Wybierz jeden z czterech tematów ćwiczeń";
    QTest::newRow("start: title") << start << "Label3"
                                  << ""
                                  << "Tytuł programu";
    QTest::newRow("start: tile") << start << "Label2"
                                 << ""
                                 << "Temat: kliknij, aby ćwiczyć dodawanie";
    QTest::newRow("start: arrow") << start << "Picture5"
                                  << "Strzałka do tematu dzielenie"
                                  << "";

    for (const QString& drill : {screenames::kDodawanie, screenames::kMnozenie}) {
        const QByteArray tag = drill.toLatin1() + ": ";
        QTest::newRow(tag + "first operand") << drill << "Label1"
                                             << ""
                                             << "Pierwsza liczba działania";
        QTest::newRow(tag + "second operand") << drill << "Label2"
                                              << ""
                                              << "Druga liczba działania";
        QTest::newRow(tag + "feedback") << drill << "Label3"
                                        << ""
                                        << "Ocena odpowiedzi, a na końcu gry ocena szkolna";
        QTest::newRow(tag + "correct count") << drill << "Label4"
                                             << ""
                                             << "Liczba dobrych odpowiedzi";
        QTest::newRow(tag + "wrong count") << drill << "Label5"
                                           << ""
                                           << "Liczba złych odpowiedzi";
        QTest::newRow(tag + "answer box") << drill << "Text1"
                                          << "Wynik"
                                          << "Wpisz wynik działania i naciśnij Enter";
        QTest::newRow(tag + "ask") << drill << "Command1"
                                   << "zadaj przykład"
                                   << "Pokazuje nowe działanie";
        QTest::newRow(tag + "check") << drill << "Command2"
                                     << "sprawdź"
                                     << "Sprawdza wpisany wynik";
    }
    QTest::newRow("mnozenie: window") << QString(screenames::kMnozenie) << ""
                                      << "rachuśki: tabliczka mnożenia"
                                      << "";
    QTest::newRow("mnozenie: sign read out") << QString(screenames::kMnozenie) << "Label6"
                                             << "*"
                                             << "Znak działania: razy";
    QTest::newRow("dzielenie: sign read out") << QString(screenames::kDzielenie) << "Label6"
                                              << ":"
                                              << "Znak działania: podzielić przez";
    QTest::newRow("dodawanie: decoration") << QString(screenames::kDodawanie) << "Picture4"
                                           << "Obrazek: siedzący biały piesek"
                                           << "";
    QTest::newRow("dzielenie: decoration") << QString(screenames::kDzielenie) << "Picture4"
                                           << "Obrazek: lecący trzmiel"
                                           << "";

    QTest::newRow("pomoc: window") << QString(screenames::kHelp) << ""
                                   << "rachuśki: opis programu"
                                   << "";
    QTest::newRow("pomoc: text") << QString(screenames::kHelp) << "Label1"
                                 << ""
                                 << "Opis programu i jego obsługi";
    QTest::newRow("pomoc: close") << QString(screenames::kHelp) << "Command1"
                                  << "zamknij"
                                  << "Zamyka opis programu";

    const QString about = screenames::kAbout;
    QTest::newRow("about: window") << about << ""
                                   << "rachuśki: informacje o programie"
                                   << "";
    QTest::newRow("about: OK") << about << "cmdOK"
                               << "OK"
                               << "Zamyka informacje o programie";
    QTest::newRow("about: system information, in Polish") << about << "cmdSysInfo"
                                                          << "Informacje o systemie"
                                                          << "Uruchamia systemowe narzędzie z "
                                                             "informacjami o komputerze";
    QTest::newRow("about: version") << about << "lblVersion"
                                    << "Wersja 1.0.0"
                                    << "";
    QTest::newRow("about: title") << about << "lblTitle"
                                  << "rachuśki"
                                  << "Tytuł programu";
}

void TestAccessibility::namesAndDescriptions()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Form* s = f.show(screen);
    QVERIFY(s);
    const QHash<QString, Seen> seen = walkWindow(s);
    QVERIFY2(seen.contains(control), qPrintable(control));
    if (!name.isEmpty())
        QCOMPARE(seen[control].name, name);
    QCOMPARE(seen[control].description, description);
}

void TestAccessibility::slotsSayWhetherTheyHoldAReward()
{
    auto* s = f.show<DrillScreen>(screenames::kDodawanie);
    QVERIFY(s);
    auto nameOf = [s](int n) { return walkWindow(s).value(slotName(n)).name; };
    QCOMPARE(nameOf(0), QStringLiteral("Miejsce na nagrodę 1: puste"));
    QCOMPARE(nameOf(9), QStringLiteral("Miejsce na nagrodę 10: puste"));

    f.answer(s);
    QCOMPARE(nameOf(0), QStringLiteral("Miejsce na nagrodę 1: czerwone serce"));
    QCOMPARE(nameOf(1), QStringLiteral("Miejsce na nagrodę 2: puste"));

    s->nowa->trigger();
    QCOMPARE(nameOf(0), QStringLiteral("Miejsce na nagrodę 1: puste"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
