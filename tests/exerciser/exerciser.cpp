// SPDX-License-Identifier: GPL-3.0-or-later
// The randomized exerciser: from a printed seed, a long series of whatever a child can do --
// clicks on every control at its real position, keys, pastes, menu items, closing and
// reopening windows, timer ticks -- with the program's invariants checked after every action.
//
//   RACHUSKI_SEED=<n>      replay one seed (with RACHUSKI_ACTIONS, or the CI length)
//   RACHUSKI_SOAK=<n>      one long run of n actions (seed from RACHUSKI_SEED or the clock)
//
// A failure prints the seed and the last actions so it can be replayed.
#include "accessibility/accessibleroles.h"
#include "app/program.h"
#include "drill/drillscreen.h"
#include "rules/grading.h"
#include "rules/numbertext.h"
#include "rules/randomsource.h"
#include "tests/support/accessiblemenus.h"
#include "tests/support/controls.h"
#include "tests/support/quietplatform.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"
#include "windows/screenregister.h"
#include "workarounds/menubarkeys.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <random>

namespace {

// These are the screen names openScreen chooses from. "start" has no menu item in openScreen's
// map, so choosing it opens nothing.
const QStringList kScreens = {"start",     "dodawanie", "odejmowanie", "mnozenie",
                              "dzielenie", "pomoc",     "frmAbout"};

// The program's random source, drawn from the exerciser's seed so a run can be replayed.
class SeededSource final : public RandomSource
{
public:
    // Values come from the program's own generator class, so each problem is built from the same
    // 24-bit floats the program uses.
    float next() override { return m_engine.next(); }
    // In place of the clock, each screen opening reseeds from the next value of m_seeds. The
    // problems then depend only on the run's seed and the order of openings.
    void seedFromClock() override { m_engine.seed(m_seeds()); }
    // Both generators restart from the run's seed, so a replay with the same seed gives the same
    // series of screen seeds and values.
    void reseed(std::uint32_t seed)
    {
        m_seeds.seed(seed);
        m_engine.seed(seed);
    }

private:
    ClockSeededRandom m_engine;  // the program's own generator, seeded from the run's seed
    std::mt19937 m_seeds;
};

// Grade captions by the number of wrong answers of a finished game (ten correct ones), in the
// language of the moment (the words looked up by their Polish source).
QString gradeForWrongAnswers(qint64 k)
{
    // A caption is the translated words, a space, and the grade number.
    const auto caption = [](const char* words, int grade) {
        return QStringLiteral("%1 %2").arg(QCoreApplication::translate("feedback", words)).arg(grade);
    };
    // Thresholds on k: 0 gives 6, 1 gives 5, 2–3 give 4, 4–10 give 3, 11–23 give 2, and anything
    // more gives 1. For example, k = 7 gives grade 3.
    if (k == 0)
        return caption("Świetnie!", 6);
    if (k == 1)
        return caption("Bardzo dobrze!", 5);
    if (k <= 3)
        return caption("Nieźle!", 4);
    if (k <= 10)
        return caption("Dostatecznie!", 3);
    if (k <= 23)
        return caption("Poucz się!", 2);
    return caption("Naucz się!", 1);
}

// What the exerciser last saw of one drill screen: the transitions it may make follow.
struct Seen
{
    // The defaults match a freshly opened drill screen, and checkDrill uses them as the "before"
    // for a screen it has not seen yet.
    DrillPhase phase = DrillPhase::WaitingForProblem;
    qint16 i = 0;
    qint64 k = 0;
    // This is the screen's default button at the last look. Each step must leave it on the button
    // the state table names.
    QPushButton* defaultButton = nullptr;
};

// Types text as key presses; characters without a key of their own come as text alone,
// as an input method would give them.
void typeInto(QWidget* target, const QString& text)
{
    // The index is advanced by hand because a surrogate pair uses two code units but is sent as
    // one event.
    for (qsizetype n = 0; n < text.size(); ++n) {
        const QChar c = text[n];
        // ASCII goes through keyClick with a char, which QTest turns into a real key press.
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, char(c.unicode()));
        } else {
            // A high surrogate followed by another unit is sent together with it as one text
            // event. A high surrogate in the last position goes alone.
            const qsizetype length = c.isHighSurrogate() && n + 1 < text.size() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(n, length),
                                Qt::NoModifier);
            // This skips the low surrogate already sent with its high half.
            n += length - 1;
        }
        if (!target->isVisible())
            return;  // a Tab or an Enter on the way may have closed or hidden it
    }
}

// fail throws this and run catches it. Unlike QFAIL, which only returns from the current function,
// a throw unwinds out of nested actions and lambdas.
class Failure
{
public:
    QString what;
};

}  // namespace

// Qt Test object that drives one seeded run per data row. act chooses an action, the event loop
// runs, afterEnd restarts after a quit, and check compares the program with the invariants and the
// last seen state.
class Exerciser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomActions_data();
    void randomActions();

private:
    void run(std::uint32_t seed, qint64 actions);
    void start();
    void act();
    void check();
    void checkDrill(DrillScreen* s);
    void afterEnd();
    // This never returns: control goes back to the catch in run, which reports the seed and the
    // recent actions.
    [[noreturn]] void fail(const QString& what) { throw Failure{what}; }
    void log(const QString& action);

    // Actions
    void clickControl();
    void pressKey();
    void typeText();
    void paste();
    void triggerMenuItem();
    void closeScreen();
    void openScreen();
    void tick();
    void answerCorrectly();
    void accessibilityAction();
    void playThroughAccessibility(DrillScreen* s);

    QList<QWidget*> openForms() const;
    DrillScreen* someDrill();
    QWidget* focusTarget(QWidget* form) const;
    QString randomText(int maxLength);
    // Returns a uniform value in 0..n-1 drawn from m_rng. n must be at least 1, so callers check
    // for emptiness before picking.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    // pick(100) < percent, so chance(25) holds for the draws 0..24, one in four.
    bool chance(int percent) { return pick(100) < percent; }

    // Drives every choice the exerciser makes. It is kept apart from m_source so the program's
    // draws do not shift the choices.
    std::mt19937 m_rng;
    SeededSource m_source;
    // What the run observes of the program: its messages and its end.
    class ObservedMessages final : public MessagePresenter
    {
    public:
        explicit ObservedMessages(Exerciser& run) : m_run(run) {}
        // Each prompt the program would show in a box comes to message() instead, so no real modal
        // window stops the run.
        void show(const QString& prompt, QWidget*) override { m_run.message(prompt); }

    private:
        Exerciser& m_run;
    };
    void message(const QString& prompt);
    ObservedMessages m_observedMessages{*this};
    // A fresh program for every start, on the surroundings above.
    std::optional<Program> m_program;
    // The last 30 logged actions, printed when a run fails.
    std::deque<QString> m_recent;
    // Last state seen per open drill screen. check rebuilds it each time, so a closed and reopened
    // screen is judged as fresh.
    std::map<const DrillScreen*, Seen> m_seen;
    QList<QPointer<DrillScreen>> m_known;
    // Set while a message is being handled. A second message arriving inside the first counts as a
    // failure.
    bool m_inMessage = false;
    int m_messages = 0;
    // Set only by the program's quit handler. run acts on it after the event loop has run.
    bool m_quitObserved = false;
    qint64 m_actions = 0;
    // These counters feed only the progress and summary lines.
    qint64 m_ends = 0;
    qint64 m_finales = 0;
    qint64 m_correct = 0;
    qint64 m_wrong = 0;
    qint64 m_asks = 0;
    qint64 m_opened = 0;
    qint64 m_accessible = 0;  // actions sent through the accessibility interface
};

void Exerciser::initTestCase()
{
    // Runs once before any data row, so every row's program uses the same platform and installed
    // helpers.
    quietOffscreenPlatform();
    // What main() installs besides the program.
    accessibleroles::install();
    menubarkeys::install(*QCoreApplication::instance());
}

void Exerciser::message(const QString& prompt)
{
    // The box is modal: nothing may reach a check step while it is open.
    if (m_inMessage)
        fail(QStringLiteral("message box opened while another was open"));
    // The comparisons below use translate, so the accepted prompts match whatever language is
    // active at that moment.
    m_inMessage = true;
    ++m_messages;
    // Only the "type a number" prompt and the About box's information prompt are expected. Any
    // other message fails the run.
    if (prompt != QCoreApplication::translate("feedback", "Wpisz w okienko liczbę") &&
        prompt != QCoreApplication::translate("AboutBox",
                                              "System Information Is Unavailable At This Time"))
        fail(QStringLiteral("unexpected message: ") + prompt);
    m_inMessage = false;
}

void Exerciser::randomActions_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<qint64>("actions");
    const QByteArray soak = qgetenv("RACHUSKI_SOAK");
    const QByteArray seedText = qgetenv("RACHUSKI_SEED");
    const QByteArray countText = qgetenv("RACHUSKI_ACTIONS");
    // The action count defaults to 3000 and applies to replays and to the fixed seeds. A soak
    // takes its own count.
    const qint64 ciActions = countText.isEmpty() ? 3000 : countText.toLongLong();
    if (!soak.isEmpty()) {
        // Without RACHUSKI_SEED the soak seed is the system clock count cut to 32 bits. That seed
        // is printed by run so it can be replayed.
        const quint32 seed =
            seedText.isEmpty()
                ? quint32(std::chrono::system_clock::now().time_since_epoch().count())
                : seedText.toUInt();
        QTest::newRow("soak") << seed << soak.toLongLong();
    } else if (!seedText.isEmpty()) {
        QTest::newRow("replay") << seedText.toUInt() << ciActions;
    } else {
        // Fixed seeds, so that CI is repeatable; the long soak explores new ones.
        for (quint32 seed : {1u, 20240611u, 314159u, 2718281u, 99991u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << ciActions;
    }
}

void Exerciser::randomActions()
{
    QFETCH(quint32, seed);
    QFETCH(qint64, actions);
    run(seed, actions);
}

// Each data row starts from a clean state. Every counter, the trail and the seen states are reset
// before the first action.
void Exerciser::run(std::uint32_t seed, qint64 actions)
{
    qInfo("exerciser: seed %u, %lld actions (replay: RACHUSKI_SEED=%u RACHUSKI_ACTIONS=%lld)", seed,
          actions, seed, actions);
    // The exerciser's choices and the program's problems come from one seed, so RACHUSKI_SEED
    // reproduces both.
    m_rng.seed(seed);
    m_source.reseed(seed);
    m_recent.clear();
    m_seen.clear();
    m_known.clear();
    m_actions = m_ends = m_finales = m_opened = m_correct = m_wrong = m_asks = m_accessible = 0;
    m_messages = 0;
    QElapsedTimer clock;
    clock.start();
    try {
        start();
        // Order per action: act, then deliver the pending events (queued clicks, posted work),
        // then restart if the program ended, then check. check after afterEnd sees the new
        // program.
        for (m_actions = 0; m_actions < actions; ++m_actions) {
            act();
            QCoreApplication::processEvents();
            if (m_quitObserved)
                afterEnd();
            check();
            // Progress is printed every 100000 actions. The m_actions test skips the very first
            // action.
            if (m_actions && m_actions % 100000 == 0)
                qInfo("exerciser: %lld actions, %lld ends, %lld finales, %lld s", m_actions, m_ends,
                      m_finales, qint64(clock.elapsed() / 1000));
        }
    } catch (const Failure& failure) {
        QString trail;
        for (const QString& a : m_recent)
            trail += QStringLiteral("\n    ") + a;
        // The program and its deferred deletes are torn down before QFAIL returns from run, so no
        // window of a failed row reaches the next one.
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\n  last actions:%4")
                             .arg(seed)
                             .arg(m_actions)
                             .arg(failure.what, trail)));
    }
    // Reached only when no Failure was thrown, because QFAIL in the catch returns from run.
    qInfo("exerciser: seed %u done: %lld actions (%lld through accessibility), %lld problems "
          "asked, %lld correct and %lld wrong answers, %d messages, %lld screens opened, %lld "
          "finales, %lld program ends, %.1f s",
          seed, m_actions, m_accessible, m_asks, m_correct, m_wrong, m_messages, m_opened,
          m_finales, m_ends, clock.elapsed() / 1000.0);
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Exerciser::log(const QString& action)
{
    // Each entry is prefixed with the action's index, the same number a failure reports.
    m_recent.push_back(QStringLiteral("%1: %2").arg(m_actions).arg(action));
    // Only the 30 newest entries are kept.
    if (m_recent.size() > 30)
        m_recent.pop_front();
}

void Exerciser::start()
{
    // The old program goes first, and its deferred deletes are flushed. Otherwise check would
    // still count its windows among the top-level widgets next to the new ones.
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_quitObserved = false;
    Program::Surroundings surroundings;
    surroundings.random = &m_source;
    surroundings.messages = &m_observedMessages;
    // The quit handler only sets a flag. The ending is examined in run, after the action and its
    // events, not inside the program's own call.
    surroundings.quit = [this] { m_quitObserved = true; };
    m_program.emplace(std::move(surroundings));
    // The new register is connected on every start. The old connection goes away with the old
    // program.
    connect(&m_program->screens(), &ScreenRegister::screenOpened, this, [this] { ++m_opened; });
    // show returns null when the screen could not be opened, and that fails the run at once.
    if (!m_program->screens().show(QStringLiteral("start")))
        fail(QStringLiteral("the main menu did not open"));
    log(QStringLiteral("program start"));
}

// "zakończ", "KONIEC" or the last window closed: every window goes and nothing runs after.
void Exerciser::afterEnd()
{
    if (!m_program->screens().hasEnded())
        fail(QStringLiteral("quit without the program ending"));
    // Every screen still registered must be hidden and may have no active timer child.
    for (Form* form : m_program->screens().openScreens()) {
        if (form->isVisible())
            fail(QStringLiteral("window %1 still shown after the end").arg(form->objectName()));
        for (QTimer* t : form->findChildren<QTimer*>())
            if (t->isActive())
                fail(QStringLiteral("timer of %1 still running after the end")
                         .arg(form->objectName()));
    }
    // Nothing may happen any more: a later show is refused.
    if (m_program->screens().show(QStringLiteral("dodawanie")))
        fail(QStringLiteral("a screen opened after the end"));
    ++m_ends;
    // The saved states are keyed by pointers into the old program. A new screen at a reused
    // address would otherwise inherit a stale Seen.
    m_seen.clear();
    m_known.clear();
    start();
}

QList<QWidget*> Exerciser::openForms() const
{
    // Only forms on view are picked, so actions go to windows a child could see.
    QList<QWidget*> forms;
    for (Form* f : m_program->screens().openScreens())
        if (f && f->isVisible())
            forms.append(f);
    return forms;
}

DrillScreen* Exerciser::someDrill()
{
    QList<DrillScreen*> drills;
    for (QWidget* f : openForms())
        if (auto* d = qobject_cast<DrillScreen*>(f))
            drills.append(d);
    // Returns a random visible drill screen, or null when none is on view.
    return drills.isEmpty() ? nullptr : drills[pick(int(drills.size()))];
}

QWidget* Exerciser::focusTarget(QWidget* form) const
{
    QWidget* w = form->focusWidget();
    // Keys go to the form's focus widget while it is visible, and to the form itself otherwise.
    return w && w->isVisible() ? w : form;
}

QString Exerciser::randomText(int maxLength)
{
    // The digits appear four times, so they are drawn more often than the other characters.
    static const QString alphabet = QStringLiteral(
        "0123456789012345678901234567890123456789-,.eE+ \tabcxyząęłóźż%$/\u00a0\u066b");
    QString text;
    // The length is uniform in 0..maxLength, so the empty text is one of the cases.
    const int n = pick(maxLength + 1);
    for (int c = 0; c < n; ++c)
        text += alphabet[pick(int(alphabet.size()))];
    // Three times in a hundred a character is added after the drawn ones. The text can then run
    // one character, two code units, past maxLength.
    if (chance(3))
        text += QString::fromUtf8("\xF0\x9F\x98\x80");  // a character outside the basic plane
    return text;
}

void Exerciser::act()
{
    // The shares per hundred: 25 clicks, 17 keys, 6 typing, 5 pastes, 6 menu items, 2 closes, 5
    // openings, 6 ticks, 10 accessibility actions and 18 plays.
    const int r = pick(100);
    if (r < 25)
        clickControl();
    else if (r < 42)
        pressKey();
    else if (r < 48)
        typeText();
    else if (r < 53)
        paste();
    else if (r < 59)
        triggerMenuItem();
    else if (r < 61)
        closeScreen();
    else if (r < 66)
        openScreen();
    else if (r < 72)
        tick();
    else if (r < 82)
        accessibilityAction();
    else
        answerCorrectly();
}

// What assistive technology does, on any control of any open window, shown or hidden,
// enabled or not: an action it offers (press, focus), text set, inserted or replaced in a
// text box, or a menu item pressed. A pressed button acts 100 ms later, as Qt animates it.
void Exerciser::accessibilityAction()
{
    const QList<QWidget*> forms = openForms();
    if (forms.isEmpty())
        return;
    QWidget* form = forms[pick(int(forms.size()))];
    // A quarter of these actions press a menu item through its accessible interface rather than
    // acting on a control.
    if (chance(25)) {
        const QList<QAccessibleInterface*> items = accessibleMenuItems(form);
        if (items.isEmpty())
            return;
        QAccessibleInterface* item = items[pick(int(items.size()))];
        auto* a = qobject_cast<QAction*>(item->object());
        // Four times in five, the items that end or restart a game are passed over, as in
        // triggerMenuItem.
        if ((a->objectName() == QLatin1String("zak") || a->objectName() == QLatin1String("nowa")) &&
            !chance(20))
            return;
        log(QStringLiteral("accessible press of menu %1.%2")
                .arg(form->objectName(), a->objectName()));
        ++m_accessible;
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return;
    }
    // Half the time only what a child cannot reach: hidden or disabled controls.
    const bool unreachable = chance(50);
    QList<QWidget*> controls;
    // The same four control kinds as clickControl, without its visibility filter.
    for (QWidget* w : form->findChildren<QWidget*>())
        if ((qobject_cast<QPushButton*>(w) || qobject_cast<Label*>(w) ||
             qobject_cast<QLineEdit*>(w) || qobject_cast<PictureBox*>(w)) &&
            (!unreachable || !w->isVisibleTo(form) || !w->isEnabled()))
            controls.append(w);
    if (controls.isEmpty())
        return;
    QWidget* w = controls[pick(int(controls.size()))];
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    // Some widgets have no accessible interface. Such an action is simply dropped.
    if (!iface)
        return;
    const QString what = QStringLiteral("%1.%2 (%3%4)")
                             .arg(form->objectName(), w->objectName())
                             .arg(w->isVisibleTo(form) ? "shown" : "hidden")
                             .arg(w->isEnabled() ? "" : ", disabled");
    ++m_accessible;
    // Six times in ten an editable control gets text: either a number 0..119 or up to five random
    // characters.
    if (iface->role() == QAccessible::EditableText && chance(60)) {
        const QString text = chance(50) ? QString::number(pick(120)) : randomText(5);
        QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
        // Where the edit interface exists, three times in ten the text is inserted at position 0
        // in front of what is there. Otherwise the whole value is replaced.
        if (edit && chance(30)) {
            log(QStringLiteral("accessible insert \"%1\" into %2").arg(text, what));
            edit->insertText(0, text);
        } else {
            log(QStringLiteral("accessible text \"%1\" into %2").arg(text, what));
            iface->setText(QAccessible::Value, text);
        }
        return;
    }
    // Any other control gets one of the actions it offers, picked at random. A control offering
    // none is left alone.
    QAccessibleActionInterface* actions = iface->actionInterface();
    const QStringList names = actions ? actions->actionNames() : QStringList();
    if (names.isEmpty())
        return;
    const QString name = names[pick(int(names.size()))];
    log(QStringLiteral("accessible %1 on %2").arg(name, what));
    actions->doAction(name);
}

// The child of answerCorrectly, played with a switch or by speech: "zadaj przykład" pressed,
// the answer set as the box's value and "sprawdź" pressed, all through accessibility.
void Exerciser::playThroughAccessibility(DrillScreen* s)
{
    // A QPointer, because the click may close the screen and delete the button before the wait
    // ends.
    auto press = [this](QPushButton* b) {
        QPointer<QPushButton> button(b);
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b))
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ++m_accessible;
        // The button stays down until its animated click lands.
        if (!QTest::qWaitFor([&button] { return !button || !button->isDown(); }))
            fail(QStringLiteral("an animated click did not land"));
    };
    // After the end a tool still finds "zadaj przykład" (hidden, enabled) and presses it.
    if (s->phase() != DrillPhase::ProblemOpen) {
        log(QStringLiteral("accessible play: press %1.Command1").arg(s->objectName()));
        press(askButton(s));
        return;
    }
    // Nine times in ten the answer is z, the value checkDrill uses as the right result. Otherwise
    // it is z + 1, which is always wrong.
    const QString answer =
        chance(90) ? QString::number(s->state().z) : QString::number(s->state().z + 1);
    log(QStringLiteral("accessible play: answer %1 on %2").arg(answer, s->objectName()));
    QAccessible::queryAccessibleInterface(answerBox(s))->setText(QAccessible::Value, answer);
    ++m_accessible;
    // check runs between setting the value and pressing "sprawdź". Setting the text alone must
    // leave the phase and the counters unchanged.
    check();
    press(checkButton(s));
}

void Exerciser::clickControl()
{
    const QList<QWidget*> forms = openForms();
    if (forms.isEmpty())
        return;
    QWidget* form = forms[pick(int(forms.size()))];
    QList<QWidget*> controls;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Hidden widgets and separate windows are skipped, so only clickable controls on view
        // remain.
        if (!w->isVisible() || w->isWindow())
            continue;
        if (qobject_cast<QPushButton*>(w) || qobject_cast<Label*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<PictureBox*>(w))
            controls.append(w);
    }
    if (controls.isEmpty())
        return;
    QWidget* w = controls[pick(int(controls.size()))];
    // The centre is mapped into form coordinates because the click goes to the window by position.
    // Whatever widget lies at that point gets it, as with a real mouse.
    const QPoint at = w->mapTo(form, w->rect().center());
    const bool twice = chance(5);
    log(QStringLiteral("%1 %2.%3 at %4,%5")
            .arg(twice ? "double-click" : "click", form->objectName(), w->objectName())
            .arg(at.x())
            .arg(at.y()));
    // The first click may close the form. The double click follows only while the form still
    // exists and is shown.
    QPointer<QWidget> alive(form);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    if (twice && alive && alive->isVisible())
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void Exerciser::pressKey()
{
    const QList<QWidget*> forms = openForms();
    if (forms.isEmpty())
        return;
    QWidget* form = forms[pick(int(forms.size()))];
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    // Enter is listed twice, so it is drawn twice as often as the other keys.
    static const Key keys[] = {
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Minus, Qt::NoModifier, "-"},
        {Qt::Key_Comma, Qt::NoModifier, ","},
        {Qt::Key_Period, Qt::NoModifier, "."},
        {Qt::Key_E, Qt::NoModifier, "e"},
        {Qt::Key_A, Qt::NoModifier, "a"},
        {Qt::Key_Z, Qt::NoModifier, "z"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    };
    QWidget* target = focusTarget(form);
    // About a third of the presses are digits, so that answers get typed often enough.
    if (chance(35)) {
        const char digit = char('0' + pick(10));
        log(QStringLiteral("key %1 to %2.%3")
                .arg(digit)
                .arg(form->objectName(), target->objectName()));
        QTest::keyClick(target, digit);
        return;
    }
    const Key& k = keys[pick(int(std::size(keys)))];
    log(QStringLiteral("key %1 to %2.%3").arg(k.name, form->objectName(), target->objectName()));
    QTest::keyClick(target, k.key, k.modifiers);
}

void Exerciser::typeText()
{
    const QList<QWidget*> forms = openForms();
    if (forms.isEmpty())
        return;
    QWidget* form = forms[pick(int(forms.size()))];
    QWidget* target = focusTarget(form);
    const QString text = randomText(6);
    log(QStringLiteral("type \"%1\" to %2.%3").arg(text, form->objectName(), target->objectName()));
    typeInto(target, text);
}

void Exerciser::paste()
{
    // Pastes go only to drill screens. The clipboard text is random, so the answer box also gets
    // pastes it must refuse.
    DrillScreen* s = someDrill();
    if (!s)
        return;
    const QString text = randomText(8);
    QGuiApplication::clipboard()->setText(text);
    QWidget* target = focusTarget(s);
    log(QStringLiteral("paste \"%1\" to %2.%3").arg(text, s->objectName(), target->objectName()));
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void Exerciser::triggerMenuItem()
{
    const QList<QWidget*> forms = openForms();
    if (forms.isEmpty())
        return;
    QWidget* form = forms[pick(int(forms.size()))];
    QList<QAction*> items;
    // Leaf actions of every menu: separators and items that only open submenus are skipped.
    for (QMenu* menu : form->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !a->menu())
                items.append(a);
    if (items.isEmpty())
        return;
    QAction* a = items[pick(int(items.size()))];
    // Ending the program is only one of many things a child does; keep games going longer.
    if ((a->objectName() == QLatin1String("zak") || a->objectName() == QLatin1String("nowa")) &&
        !chance(20))
        return;
    log(QStringLiteral("menu %1.%2 \"%3\"").arg(form->objectName(), a->objectName(), a->text()));
    a->trigger();
}

void Exerciser::closeScreen()
{
    const QList<QWidget*> forms = openForms();
    if (forms.isEmpty())
        return;
    QWidget* form = forms[pick(int(forms.size()))];
    // The main menu is closed on only one of five picks, since closing it may end the program.
    if (form->objectName() == QLatin1String("start") && !chance(20))
        return;
    log(QStringLiteral("close box of %1").arg(form->objectName()));
    // Closes the window the same way its close box would.
    form->close();
}

void Exerciser::openScreen()
{
    const QString name = kScreens[pick(int(kScreens.size()))];
    // Only the menus open screens; the main menu is reached through nothing but the start.
    Form* start = m_program->screens().find(QStringLiteral("start"));
    if (!start)
        return;
    for (QAction* a : start->findChildren<QAction*>()) {
        // Maps a menu item's object name to the screen it opens.
        static const QHash<QString, QString> byItem = {
            {"dod", "dodawanie"},   {"odejm", "odejmowanie"}, {"mnoz", "mnozenie"},
            {"dziel", "dzielenie"}, {"info", "frmAbout"},     {"pom", "pomoc"}};
        // value() gives an empty string for an unmapped item, and no entry in kScreens is empty,
        // so unmapped items never match.
        if (byItem.value(a->objectName()) == name) {
            log(QStringLiteral("menu start.%1 (open %2)").arg(a->objectName(), name));
            a->trigger();
            return;
        }
    }
}

void Exerciser::tick()
{
    DrillScreen* s = someDrill();
    if (!s)
        return;
    // One time in a hundred the exerciser waits for the real timer. QSignalSpy::wait gives up
    // after its default timeout, and that is a failure.
    if (chance(1)) {
        // The child pauses: the finale's own timer ticks, where one runs.
        log(QStringLiteral("wait for a tick of %1").arg(s->objectName()));
        if (blinkTimer(s)->isActive() && !QSignalSpy(blinkTimer(s), &QTimer::timeout).wait())
            fail(QStringLiteral("the finale of %1 did not tick").arg(s->objectName()));
        return;
    }
    // A tick arrives only while the finale's timer runs.
    if (!blinkTimer(s)->isActive())
        return;
    log(QStringLiteral("tick of %1").arg(s->objectName()));
    ::tick(blinkTimer(s));
}

// A child who plays: asks for a problem, or clears the box, types the answer (mostly the
// right one) and presses Enter.
void Exerciser::answerCorrectly()
{
    DrillScreen* s = someDrill();
    if (!s)
        return;
    // A quarter of the plays go through accessibility instead of the mouse and keyboard.
    if (chance(25)) {
        playThroughAccessibility(s);
        return;
    }
    // The ask button is clicked at its place on the window, so the click goes through the same
    // mouse path as in clickControl.
    if (s->phase() == DrillPhase::WaitingForProblem && askButton(s)->isVisible()) {
        // First the problem: "zadaj przykład" where it is on the window.
        const QPoint at = askButton(s)->mapTo(s, askButton(s)->rect().center());
        log(QStringLiteral("click %1.Command1 to play").arg(s->objectName()));
        QTest::mouseClick(s->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        return;
    }
    if (s->phase() != DrillPhase::ProblemOpen || !answerBox(s)->isVisible())
        return;
    const QString answer =
        chance(90) ? QString::number(s->state().z) : QString::number(s->state().z + 1);
    log(QStringLiteral("answer %1 on %2").arg(answer, s->objectName()));
    // The window is activated and the box focused so the keys land in the box. Ctrl+A and
    // Backspace clear any earlier text, which would otherwise use up the box's three characters.
    s->activateWindow();
    answerBox(s)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(answerBox(s), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(answerBox(s), Qt::Key_Backspace);
    QTest::keyClicks(answerBox(s), answer);
    // As in playThroughAccessibility, typing alone must not change the phase or the counters
    // before Enter.
    check();
    QTest::keyClick(answerBox(s), Qt::Key_Return);
}

void Exerciser::check()
{
    // Every message from the program is routed to message(), so an open modal window shows
    // something outside that route.
    if (QApplication::activeModalWidget())
        fail(QStringLiteral("a modal window is open"));
    // Forms deleted later are flushed first, so a closed window still waiting for deletion is not
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Each screen at most once: among the windows on view, and in the register.
    QHash<QString, int> shown;
    // Counts the visible screens by object name. A count above one means the same screen is shown
    // twice.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(w) && w->isVisible())
            ++shown[w->objectName()];
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (it.value() > 1)
            fail(QStringLiteral("%1 windows of %2").arg(it.value()).arg(it.key()));
    const QList<Form*> open = m_program->screens().openScreens();
    // The register's open list must equal the distinct screens on view. Together with the check
    // above, that means one visible window per registered screen.
    if (open.size() != shown.size())
        fail(QStringLiteral("%1 screens registered open, %2 on view")
                 .arg(open.size())
                 .arg(shown.size()));

    // Rebuilt from the open drill screens only. A closed screen's entry is dropped, so a later
    // reopening is judged as fresh.
    std::map<const DrillScreen*, Seen> still;
    for (Form* f : open) {
        if (auto* s = qobject_cast<DrillScreen*>(f)) {
            checkDrill(s);
            // checkDrill has just stored the new state under s, so this copies the current look,
            // not the earlier one.
            still[s] = m_seen[s];
        }
    }
    m_seen.swap(still);
}

void Exerciser::checkDrill(DrillScreen* s)
{
    const QString name = s->objectName();
    auto bad = [&](const QString& what) { fail(name + QStringLiteral(": ") + what); };
    const DrillState& st = s->state();
    const DrillPhase phase = s->phase();

    // Counters and the progress row.
    if (st.i < 0 || st.i > 10)
        bad(QStringLiteral("i = %1").arg(st.i));
    if (st.k < 0)
        bad(QStringLiteral("k = %1").arg(st.k));
    // Slot n carries a picture exactly when n < i. For i = 3 slots 0–2 are filled and the rest are
    // empty.
    for (int n = 0; n < kSlotCount; ++n) {
        const bool filled = !slotBox(s, n)->picture().isNull();
        if (filled != (n < st.i))
            bad(QStringLiteral("slot %1 %2 with i = %3")
                    .arg(n)
                    .arg(filled ? "filled" : "empty")
                    .arg(st.i));
    }
    // The finished phase and i == 10 must hold together or not at all.
    if ((phase == DrillPhase::Finished) != (st.i == 10))
        bad(QStringLiteral("phase %1 with i = %2").arg(int(phase)).arg(st.i));
    // In the language of the moment: the language menu is one of the controls pressed.
    const QString correct = st.i == 0 ? QString() : feedback::correctCount(st.i);
    if (correctCount(s)->text() != correct)
        bad(QStringLiteral("Label4 \"%1\" with i = %2").arg(correctCount(s)->text()).arg(st.i));
    const QString wrong = st.k == 0 ? QString() : feedback::wrongCount(st.k);
    if (wrongCount(s)->text() != wrong)
        bad(QStringLiteral("Label5 \"%1\" with k = %2").arg(wrongCount(s)->text()).arg(st.k));

    // The answer box.
    if (answerBox(s)->text().toUcs4().size() > 3 || characterLimit(answerBox(s)) != 3)
        bad(QStringLiteral("answer box holds \"%1\"").arg(answerBox(s)->text()));
    const QString typed = answerBox(s)->text();
    for (qsizetype n = 0; n < typed.size(); ++n) {
        // A high surrogate followed by a low one is a whole character and is stepped over as one.
        // Any other surrogate is half of one.
        const bool pair =
            typed[n].isHighSurrogate() && n + 1 < typed.size() && typed[n + 1].isLowSurrogate();
        if (typed[n].isSurrogate() && !pair)
            bad(QStringLiteral("answer box holds half a character"));
        n += pair ? 1 : 0;
    }

    // Buttons and default button by the state table.
    QPushButton* c1 = askButton(s);
    QPushButton* c2 = checkButton(s);
    // The buttons and the answer box are shown in every phase except Finished.
    const bool onView = phase != DrillPhase::Finished;
    if (c1->isVisible() != onView || c2->isVisible() != onView ||
        answerBox(s)->isVisible() != onView)
        bad(QStringLiteral("buttons or answer box shown wrongly"));
    const bool open = phase == DrillPhase::ProblemOpen;
    // Only one of the two buttons is enabled: the check button while a problem is open, the ask
    // button otherwise.
    if (c1->isEnabled() == open || c2->isEnabled() != open)
        bad(QStringLiteral("buttons enabled %1/%2 in phase %3")
                .arg(c1->isEnabled())
                .arg(c2->isEnabled())
                .arg(int(phase)));
    // Exactly one button carries the default flag, and the screen's default button must be that
    // one.
    if (c1->isDefault() == c2->isDefault() || s->defaultButton() != (c1->isDefault() ? c1 : c2))
        bad(QStringLiteral("not exactly one default button"));
    if (open && s->defaultButton() != c2)
        bad(QStringLiteral("problem open but \"sprawdź\" is not the default"));
    if (phase == DrillPhase::Finished && s->defaultButton() != c1)
        bad(QStringLiteral("finished but \"zadaj przykład\" is not the default"));

    // The finale runs exactly in the finished state.
    if (blinkTimer(s)->isActive() != (phase == DrillPhase::Finished))
        bad(QStringLiteral("finale timer %1 in phase %2")
                .arg(blinkTimer(s)->isActive())
                .arg(int(phase)));
    if (phase == DrillPhase::Finished) {
        if (verdict(s)->text() != gradeForWrongAnswers(st.k))
            bad(QStringLiteral("grade \"%1\" with k = %2").arg(verdict(s)->text()).arg(st.k));
        // "KONIEC" and the even slots take turns.
        for (int n = 0; n < kSlotCount; ++n) {
            // Odd slots stay shown with their picture. Even slots are shown only while the end
            // sign is hidden, so the two alternate.
            const bool expected = n % 2 ? true : endSign(s)->isHidden();
            const PictureBox* slot = slotBox(s, n);
            if ((slot->isVisible() && !slot->isBlank()) != expected)
                bad(QStringLiteral("slot %1 out of turn with KONIEC").arg(n));
        }
    } else {
        if (endSign(s)->isVisible())
            bad(QStringLiteral("KONIEC shown outside the finale"));
        // Outside the finale every slot must be visible and not blank.
        for (PictureBox* slot : progressRow(s))
            if (!slot->isVisible() || slot->isBlank())
                bad(QStringLiteral("a slot hidden outside the finale"));
    }

    // The focus never rests on a control that cannot take it.
    if (QWidget* focus = s->focusWidget(); focus && s->tabOrderList().contains(focus) &&
                                           (!focus->isEnabled() || !focus->isVisibleTo(s)))
        bad(QStringLiteral("focus on %1, which is disabled or hidden").arg(focus->objectName()));

    // Transitions since the last look: only those of the design.
    const auto seenIt = m_seen.find(s);
    const bool fresh = seenIt == m_seen.end();
    // An unseen screen is compared with the designed start: waiting, both counters zero, ask
    // button as default.
    Seen before = fresh ? Seen{DrillPhase::WaitingForProblem, 0, 0, c1} : seenIt->second;
    Seen now{phase, st.i, st.k, s->defaultButton()};
    // Counters at zero while waiting, after a look where something differed. That is how "nowa"
    // shows. Fresh screens are handled before this.
    const bool reset = st.i == 0 && st.k == 0 && phase == DrillPhase::WaitingForProblem &&
                       (before.i || before.k || before.phase != phase);
    if (fresh) {
        if (phase != DrillPhase::WaitingForProblem || st.i || st.k || now.defaultButton != c1)
            bad(QStringLiteral("a new screen is not in its designed state"));
    } else if (reset) {
        // "nowa": waiting, default button where it was.
        if (phase != DrillPhase::WaitingForProblem || now.defaultButton != before.defaultButton)
            bad(QStringLiteral("\"nowa\" left phase %1 or moved the default button")
                    .arg(int(phase)));
        for (Label* l : {firstNumber(s), secondNumber(s), verdict(s)})
            if (!l->text().isEmpty())
                bad(QStringLiteral("%1 not emptied by \"nowa\"").arg(l->objectName()));
    } else if (before.phase == phase) {
        if (before.i != st.i || before.k != st.k || before.defaultButton != now.defaultButton)
            bad(QStringLiteral("counters or default button changed without a step"));
    } else if (before.phase == DrillPhase::WaitingForProblem && phase == DrillPhase::ProblemOpen) {
        if (before.i != st.i || before.k != st.k || now.defaultButton != c2)
            bad(QStringLiteral("the ask step changed counters or left the default"));
        // The ask step puts a single blank in the verdict label and writes both numbers with
        // numberText, e.g. 28 as " 28".
        if (verdict(s)->text() != QStringLiteral(" ") ||
            firstNumber(s)->text() != numberText(st.x) ||
            secondNumber(s)->text() != numberText(st.y))
            bad(QStringLiteral("the ask step shows the problem wrongly"));
        ++m_asks;
    } else if (before.phase == DrillPhase::ProblemOpen && phase == DrillPhase::WaitingForProblem) {
        // A check step adds exactly one to i or one to k, never both and never neither.
        const bool right = st.i == before.i + 1 && st.k == before.k;
        const bool wrongAnswer = st.i == before.i && st.k == before.k + 1;
        if ((!right && !wrongAnswer) || now.defaultButton != c1)
            bad(QStringLiteral("check step went from i=%1 k=%2 to i=%3 k=%4")
                    .arg(before.i)
                    .arg(before.k)
                    .arg(st.i)
                    .arg(st.k));
        ++(right ? m_correct : m_wrong);
        if (right && verdict(s)->text() != feedback::praise())
            bad(QStringLiteral("no praise for a correct answer"));
        if (wrongAnswer &&
            verdict(s)->text() != feedback::wrongLine(numberText(st.x), s->topic().operatorText,
                                                      numberText(st.y), st.z))
            bad(QStringLiteral("no correct equation for a wrong answer"));
    } else if (before.phase == DrillPhase::ProblemOpen && phase == DrillPhase::Finished) {
        if (st.i != 10 || before.i != 9 || st.k != before.k)
            bad(QStringLiteral("finished from i=%1").arg(before.i));
        ++m_finales;
    } else {
        // Every other transition fails, for example Finished back to ProblemOpen, or back to
        // waiting without "nowa".
        bad(QStringLiteral("phase %1 to %2").arg(int(before.phase)).arg(int(phase)));
    }
    // Stored so the next look compares against this state.
    m_seen[s] = now;
}

int main(int argc, char** argv)
{
    // A soak runs far longer than Qt Test's watchdog allows one test function by default.
    if (qEnvironmentVariableIsSet("RACHUSKI_SOAK") &&
        !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    // The application must exist before the exerciser, since its actions create and drive widgets.
    QApplication app(argc, argv);
    Exerciser exerciser;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&exerciser, argc, argv);
}

#include "exerciser.moc"
