// SPDX-License-Identifier: GPL-3.0-or-later
// The program in Polish, Ukrainian and English: the language it starts in, every text of the
// translations finished and true to its source, and a switch that renders every open window
// again, exactly as the window would have been in that language from the start, with the game
// where it was.
#include "drill/drillscreen.h"
#include "info/aboutbox.h"
#include "info/helpscreen.h"
#include "languages/languages.h"
#include "menu/startscreen.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"
#include "tests/support/screenfixture.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <QXmlStreamReader>

Q_DECLARE_METATYPE(DrillPhase)

namespace {

const QStringList kTranslated{QStringLiteral("uk"), QStringLiteral("en")};
const QStringList kAll{QStringLiteral("pl"), QStringLiteral("uk"), QStringLiteral("en")};

// One message of a translation file as lupdate wrote it.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete", or empty for a finished one
};

QList<Message> readTranslations(const QString& language)
{
    QFile file(QStringLiteral(RACHUSKI_TRANSLATIONS_DIR "/rachuski_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    Message current;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            current = Message{context, {}, {}, {}, {}};
        else if (name == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (name == QLatin1String("comment"))
            current.comment = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
            messages.append(current);
        }
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

// The placeholders of a text, in order of their numbers, each once.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found.append(m.captured(0));
    found.sort();
    found.removeDuplicates();
    return found;
}

// Everything a window shows or tells assistive technology, by the objects' names: the
// caption and description of the window, each control's text, accessible name, description
// and whether it shows, the menus and their items, and the answer box's text.
QMap<QString, QString> snapshot(QWidget* window)
{
    QMap<QString, QString> seen;
    const auto accessible = [&](const QString& key, QObject* o) {
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o)) {
            seen[key + QStringLiteral(" name")] = iface->text(QAccessible::Name);
            seen[key + QStringLiteral(" description")] = iface->text(QAccessible::Description);
        }
    };
    seen[QStringLiteral("caption")] = window->windowTitle();
    accessible(QStringLiteral("window"), window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString key = w->objectName();
        if (key.isEmpty() || key.startsWith(QLatin1String("qt_")))
            continue;
        seen[key + QStringLiteral(" shown")] = w->isVisibleTo(window) ? QStringLiteral("yes")
                                                                     : QStringLiteral("no");
        accessible(key, w);
        if (auto* label = qobject_cast<Label*>(w))
            seen[key + QStringLiteral(" text")] = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            seen[key + QStringLiteral(" text")] = button->text();
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            seen[key + QStringLiteral(" text")] = box->text();
        else if (auto* menu = qobject_cast<QMenu*>(w))
            seen[key + QStringLiteral(" title")] = menu->title();
        if (auto* picture = qobject_cast<PictureBox*>(w))
            seen[key + QStringLiteral(" where-am-I")] = picture->quietDescription();
    }
    for (QAction* item : window->findChildren<QAction*>()) {
        if (!item->objectName().isEmpty())
            seen[item->objectName() + QStringLiteral(" item")] = item->text();
    }
    return seen;
}

// The differences of two snapshots, one line each, for a failure's message.
QString differences(const QMap<QString, QString>& got, const QMap<QString, QString>& want)
{
    QStringList lines;
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        if (got.value(it.key()) != it.value())
            lines << QStringLiteral("%1: „%2” instead of „%3”")
                         .arg(it.key(), got.value(it.key()), it.value());
    }
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        if (!want.contains(it.key()))
            lines << QStringLiteral("%1: unexpected").arg(it.key());
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInfo("this system's interface languages: %s",
              qPrintable(QLocale::system().uiLanguages().join(QLatin1Char(' '))));
        f.install();
    }
    void cleanup()
    {
        f.uiLanguages = QStringList{QStringLiteral("pl")};
        f.reset();
    }

    void startLanguage_data();
    void startLanguage();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void switchingRendersEveryWindowAgain_data();
    void switchingRendersEveryWindowAgain();
    void anUnknownLanguageChangesNothing();
    void theMenuSwitchesEveryOpenWindow();
    void qtsOwnTextsFollow_data();
    void qtsOwnTextsFollow();

private:
    // Opens `screen` and brings a drill screen to `phase` (after a wrong answer, when asked).
    Form* open(const QString& screen, std::optional<DrillPhase> phase, bool wrongLast);
    ScreenFixture f;
};

void TestLanguages::startLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("uk") << QStringList{"uk"} << "uk";
    QTest::newRow("uk-UA") << QStringList{"uk-UA"} << "uk";
    QTest::newRow("en-GB") << QStringList{"en-GB"} << "en";
    QTest::newRow("en-US, then Polish") << QStringList{"en-US", "pl-PL"} << "en";
    QTest::newRow("de-DE: Polish") << QStringList{"de-DE"} << "pl";
    QTest::newRow("de-DE, then Ukrainian") << QStringList{"de-DE", "uk-UA"} << "uk";
    QTest::newRow("pl-PL") << QStringList{"pl-PL"} << "pl";
    QTest::newRow("none") << QStringList{} << "pl";
    // What Qt reports for the C locale is no choice of language.
    QTest::newRow("C") << QStringList{"C"} << "pl";
    QTest::newRow("underscore form") << QStringList{"uk_UA"} << "uk";
}

void TestLanguages::startLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(::startLanguage(uiLanguages), language);
    // And the program built with them starts in it.
    f.uiLanguages = uiLanguages;
    f.reset();
    QCOMPARE(f.program().translations().current(), language);
}

void TestLanguages::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("type");
    for (const QString& language : kTranslated) {
        const QList<Message> messages = readTranslations(language);
        QVERIFY2(!messages.isEmpty(), qPrintable(language));
        for (const Message& m : messages) {
            QTest::addRow("%s %s: %s", qPrintable(language), qPrintable(m.context),
                          qPrintable(m.source.left(40)))
                << language << m.context << m.source << m.comment << m.translation << m.type;
        }
    }
}

void TestLanguages::everyTextIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(QString, translation);
    QFETCH(QString, type);
    QVERIFY2(type.isEmpty(), qPrintable(type));  // neither unfinished nor gone from the code
    QVERIFY(!translation.trimmed().isEmpty());
    QCOMPARE(placeholders(translation), placeholders(source));
    // A reader would say a colon as a word.
    if (context == QLatin1String("spoken"))
        QVERIFY2(!translation.contains(QLatin1Char(':')), qPrintable(translation));
    // What the program really finds: the translations built into it, as the file has them.
    QVERIFY(f.program().translations().use(language));
    // UTF-8, as the sources hand their texts over (qPrintable would use Windows' code page).
    const QByteArray contextText = context.toUtf8();
    const QByteArray sourceText = source.toUtf8();
    const QByteArray commentText = comment.toUtf8();
    QCOMPARE(QCoreApplication::translate(contextText.constData(), sourceText.constData(),
                                         comment.isEmpty() ? nullptr : commentText.constData()),
             translation);
}

Form* TestLanguages::open(const QString& screen, std::optional<DrillPhase> phase, bool wrongLast)
{
    Form* form = f.show(screen);
    if (auto* drill = qobject_cast<DrillScreen*>(form); drill && phase) {
        f.bringTo(drill, *phase);
        if (wrongLast)
            f.answer(drill, QStringLiteral("1"));
    }
    return form;
}

void TestLanguages::switchingRendersEveryWindowAgain_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<std::optional<DrillPhase>>("phase");  // none: as the window opens
    QTest::addColumn<bool>("wrongLast");                    // a wrong answer last
    QTest::addColumn<QString>("language");
    for (const QString& language : kTranslated) {
        const auto row = [&](const QString& screen, const char* state,
                             std::optional<DrillPhase> phase, bool wrongLast) {
            QTest::addRow("%s %s, to %s", qPrintable(screen), state, qPrintable(language))
                << screen << phase << wrongLast << language;
        };
        row(StartScreen::kName, "open", std::nullopt, false);
        row(HelpScreen::kName, "open", std::nullopt, false);
        row(AboutBox::kName, "open", std::nullopt, false);
        for (Operation operation : allOperations()) {
            const QString name = topic(operation).name;
            row(name, "fresh", std::nullopt, false);
            row(name, "mid-problem", DrillPhase::ProblemOpen, false);
            row(name, "after a wrong answer", DrillPhase::WaitingForProblem, true);
            row(name, "in the finale", DrillPhase::Finished, false);
        }
    }
}

void TestLanguages::switchingRendersEveryWindowAgain()
{
    QFETCH(QString, screen);
    QFETCH(std::optional<DrillPhase>, phase);
    QFETCH(bool, wrongLast);
    QFETCH(QString, language);

    // The window as a child who started in that language sees it.
    f.uiLanguages = QStringList{language};
    f.reset();
    Form* there = open(screen, phase, wrongLast);
    QVERIFY(there);
    const QMap<QString, QString> inLanguage = snapshot(there);
    const auto* thereDrill = qobject_cast<DrillScreen*>(there);
    const std::optional<DrillState> stateThere =
        thereDrill ? std::optional(thereDrill->state()) : std::nullopt;
    const std::optional<DrillPhase> phaseThere =
        thereDrill ? std::optional(thereDrill->phase()) : std::nullopt;

    // The same window and game in Polish, switched while open.
    f.uiLanguages = QStringList{QStringLiteral("pl")};
    f.reset();
    Form* here = open(screen, phase, wrongLast);
    QVERIFY(here);
    const QMap<QString, QString> inPolish = snapshot(here);
    QVERIFY(inPolish != inLanguage);
    QVERIFY(f.program().translations().use(language));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QMap<QString, QString> switched = snapshot(here);
    QVERIFY2(switched == inLanguage, qPrintable(differences(switched, inLanguage)));
    if (auto* drill = qobject_cast<DrillScreen*>(here)) {
        QCOMPARE(drill->state().x, stateThere->x);
        QCOMPARE(drill->state().i, stateThere->i);
        QCOMPARE(drill->state().k, stateThere->k);
        QCOMPARE(drill->phase(), *phaseThere);
    }

    // And back: Polish exactly as it was.
    QVERIFY(f.program().translations().use(QStringLiteral("pl")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QMap<QString, QString> back = snapshot(here);
    QVERIFY2(back == inPolish, qPrintable(differences(back, inPolish)));
}

void TestLanguages::anUnknownLanguageChangesNothing()
{
    Form* start = f.show(StartScreen::kName);
    QVERIFY(start);
    const QMap<QString, QString> before = snapshot(start);
    QVERIFY(!f.program().translations().use(QStringLiteral("de")));
    QVERIFY(!f.program().translations().use(QString()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.program().translations().current(), QStringLiteral("pl"));
    QVERIFY(snapshot(start) == before);
}

void TestLanguages::theMenuSwitchesEveryOpenWindow()
{
    Form* start = f.show(StartScreen::kName);
    QVERIFY(start);
    auto* drill = f.show<DrillScreen>(topic(Operation::Division).name);
    QVERIFY(drill);
    QAction* ukrainian = menuItem(drill, QStringLiteral("jezyk_uk"));
    QVERIFY(ukrainian);
    QCOMPARE(ukrainian->text(), QStringLiteral("українська"));
    QVERIFY(menuItem(start, QStringLiteral("jezyk_pl"))->isChecked());
    ukrainian->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.program().translations().current(), QStringLiteral("uk"));
    // Both windows, and both menus know the choice.
    QCOMPARE(drill->windowTitle(), QStringLiteral("ділення"));
    QCOMPARE(start->windowTitle(), QStringLiteral("rachuśki на натуральних числах"));
    QVERIFY(menuItem(start, QStringLiteral("jezyk_uk"))->isChecked());
    QVERIFY(!menuItem(start, QStringLiteral("jezyk_pl"))->isChecked());
    // Behind a message box the menu does nothing, like every control.
    f.showRealMessageBox();
    QTimer::singleShot(0, [&] {
        menuItem(start, QStringLiteral("jezyk_en"))->trigger();
        QCOMPARE(f.program().translations().current(), QStringLiteral("uk"));
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    drill->setFocus();
    answerBox(drill)->setText(QStringLiteral("x"));
    f.random.pushSomeProblem(Operation::Division);
    askButton(drill)->click();
    answerBox(drill)->setText(QStringLiteral("x"));
    checkButton(drill)->click();
    QCOMPARE(f.program().translations().current(), QStringLiteral("uk"));
}

void TestLanguages::qtsOwnTextsFollow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("press");  // what a reader calls a button's action
    QTest::newRow("pl") << "pl" << "Wciśnij";
    QTest::newRow("uk") << "uk" << "Натиснути";
    QTest::newRow("en") << "en" << "Press";
}

// Qt's own translations are built in: the accessibility actions of a button in each language.
void TestLanguages::qtsOwnTextsFollow()
{
    QFETCH(QString, language);
    QFETCH(QString, press);
    auto* drill = f.show<DrillScreen>(topic(Operation::Addition).name);
    QVERIFY(drill);
    QVERIFY(f.program().translations().use(language));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(askButton(drill));
    QVERIFY(button && button->actionInterface());
    QCOMPARE(button->actionInterface()->localizedActionName(
                 QAccessibleActionInterface::pressAction()),
             press);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
