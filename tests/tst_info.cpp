// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen and the About box: texts, keys, focus, show-at-most-once, and the
// last-window rule with both of them open.
#include "info/aboutbox.h"
#include "tests/support/fakeregistry.h"
#include "info/helpscreen.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"
#include "tests/support/screenfixture.h"
#include "tests/support/screennames.h"
#include "menu/startscreen.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

// One fixture is installed for the whole test and reset after each test function, so every test
// starts with no windows.
class TestInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { f.install(); }
    void cleanup() { f.reset(); }

    void helpScreen();
    void helpTextFitsItsLabel();
    void helpTextBreaksAtBlanksOnly();
    void helpKeys_data();
    void helpKeys();
    void aboutBox();
    void aboutKeys_data();
    void aboutKeys();
    void systemInformation_data();
    void systemInformation();
    void openedOnceFromEveryMenu();
    void f1OpensHelpFromEveryWindow_data();
    void f1OpensHelpFromEveryWindow();
    void lastWindowEndsTheProgram_data();
    void lastWindowEndsTheProgram();

private:
    ScreenFixture f;
};

void TestInfo::helpScreen()
{
    auto* help = f.show<HelpScreen>(QStringLiteral("pomoc"));
    QVERIFY(help);
    const QString text = control<Label>(help, "Label1")->text();
    QVERIFY(text.startsWith(QStringLiteral("Program służy do ćwiczeń pamięciowych")));
    QVERIFY(text.contains(QStringLiteral("przycisk \"zadaj przykład\". Po")));
    QVERIFY(text.contains(QStringLiteral("przycisk \"sprawdź\".Przyciski można")));
    QVERIFY(text.endsWith(QStringLiteral("wybierając gra/powrót do menu.")));
    // Six double quotes: three quoted names in the help text.
    QCOMPARE(text.count(QLatin1Char('"')), 6);
    QCOMPARE(control<Label>(help, "Label1")->frameShape(), QFrame::Panel);
    QCOMPARE(control<Label>(help, "Label1")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(control<QPushButton>(help, "Command1")->text(), QStringLiteral("zamknij"));
    // The button lies above the label and overlaps its lower edge by one pixel.
    QCOMPARE(control<QPushButton>(help, "Command1")->geometry().top(),
             control<Label>(help, "Label1")->geometry().bottom());
    // The close button has the focus without being the default, and the screen has neither a
    // default nor a cancel button. So Enter and Space reach the button through the focus, and
    // Escape does nothing, as helpKeys expects.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(help, "Command1"));
    QVERIFY(!control<QPushButton>(help, "Command1")->isDefault());
    QVERIFY(!help->defaultButton() && !help->cancelButton());
    // The help window offers no maximize button.
    QVERIFY(!(help->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestInfo::helpTextFitsItsLabel()
{
    auto* help = f.show<HelpScreen>(QStringLiteral("pomoc"));
    QVERIFY(help);
    const QRect inside = control<Label>(help, "Label1")->contentsRect();
    // boundingRect with no flags lays out the shown lines only at their explicit breaks. The
    // result must lie within the label's inside.
    const QRect needed =
        QFontMetrics(control<Label>(help, "Label1")->font())
            .boundingRect(inside, 0, control<Label>(help, "Label1")->shownLines().join('\n'));
    QVERIFY2(inside.contains(needed), qPrintable(QStringLiteral("needs %1 x %2 of %3 x %4")
                                                     .arg(needed.width())
                                                     .arg(needed.height())
                                                     .arg(inside.width())
                                                     .arg(inside.height())));
}

// The label breaks its lines at blanks only, as the design font lays them out at the label's
// designed width: "gra/nowa" and "gra/powrót" stay whole.
void TestInfo::helpTextBreaksAtBlanksOnly()
{
    auto* help = f.show<HelpScreen>(QStringLiteral("pomoc"));
    QVERIFY(help);
    QCOMPARE(QFontInfo(control<Label>(help, "Label1")->font()).family(),
             QStringLiteral("Liberation Sans"));
    const QStringList shown = control<Label>(help, "Label1")->shownLines();
    // Whatever the font engine: the lines are the text cut at blanks, each within the width.
    QCOMPARE(shown.join(QLatin1Char(' ')), control<Label>(help, "Label1")->text());
    const QFontMetrics metrics(control<Label>(help, "Label1")->font());
    const int width = control<Label>(help, "Label1")->contentsRect().width();
    for (qsizetype n = 0; n < shown.size(); ++n) {
        // A line ending in '/' would mean a break inside "gra/nowa" or "gra/powrót".
        QVERIFY2(!shown[n].endsWith(QLatin1Char('/')), qPrintable(shown[n]));
        QVERIFY2(metrics.horizontalAdvance(shown[n]) <= width, qPrintable(shown[n]));
    }
#ifndef Q_OS_WIN
    // The lines themselves, as FreeType lays out Liberation Sans (Windows' own text engine
    // measures the same face a little differently).
    const QStringList lines{QStringLiteral("Program służy do ćwiczeń pamięciowych działań"),
                            QStringLiteral("na liczbach naturalnych. Aby zacząć grę wystarczy"),
                            QStringLiteral("wybrać na planszy początkowej odpowiedni temat,"),
                            QStringLiteral("a potem przycisnąć przycisk \"zadaj przykład\". Po"),
                            QStringLiteral("wyświetleniu rachuśki należy wpisać w okienko"),
                            QStringLiteral("liczbę, która jest wynikiem rachuśki i nacisnąć"),
                            QStringLiteral("przycisk \"sprawdź\".Przyciski można obsługiwać"),
                            QStringLiteral("myszką lub klawiszem \"enter\". Po zakończeniu"),
                            QStringLiteral("grę można rozpocząć od nowa wybierając"),
                            QStringLiteral("gra/nowa lub wrócić do planszy początkowej"),
                            QStringLiteral("wybierając gra/powrót do menu.")};
    // The exact breaks are checked only outside Windows, where the font measures slightly
    // differently.
    QCOMPARE(shown, lines);
#endif

    // And those are the lines on screen: a label of Qt's own that shows them with no wrapping
    // of its own looks exactly the same.
    QLabel plain(shown.join(QLatin1Char('\n')));
    plain.setFont(control<Label>(help, "Label1")->font());
    plain.setAlignment(control<Label>(help, "Label1")->alignment());
    plain.setFrameStyle(control<Label>(help, "Label1")->frameStyle());
    plain.setLineWidth(control<Label>(help, "Label1")->lineWidth());
    plain.setPalette(control<Label>(help, "Label1")->palette());
    // Without autoFillBackground, the plain label would not paint its palette's white window
    // colour, and the grabs would differ.
    plain.setAutoFillBackground(true);
    plain.resize(control<Label>(help, "Label1")->size());
    QCOMPARE(control<Label>(help, "Label1")->grab().toImage(), plain.grab().toImage());
}

void TestInfo::helpKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // Enter, keypad Enter and Space all press the focused close button.
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    // Escape leaves help open, because the screen has no cancel button.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void TestInfo::helpKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    f.show(QStringLiteral("start"));
    auto* help = f.show<HelpScreen>(QStringLiteral("pomoc"));
    QVERIFY(help);
    // A keypad Enter carries KeypadModifier, as a real keypad key does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // The window goes away later, so the check polls with QTRY.
    if (closes)
        QTRY_VERIFY(!f.screens().find(QStringLiteral("pomoc")));
    else
        QVERIFY(help->isVisible());
}

void TestInfo::aboutBox()
{
    QVERIFY(f.show(QStringLiteral("start")));
    auto* about = f.show<AboutBox>(QStringLiteral("frmAbout"));
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("informacje rachuśki"));
    QCOMPARE(control<Label>(about, "lblVersion")->text(), QStringLiteral("Wersja 1.0.0"));
    QCOMPARE(control<Label>(about, "lblTitle")->text(), QStringLiteral("rachuśki"));
    QCOMPARE(control<Label>(about, "Label1")->text(), QStringLiteral("Autor: Zyrkwa Ombelia"));
    QCOMPARE(control<Label>(about, "lblDisclaimer")->text(), QStringLiteral("Uwaga..."));
    QVERIFY(control<Label>(about, "lblDescription")->text().isEmpty());
    // The '&' marks S as the access key, which aboutKeys presses with Alt+S.
    QCOMPARE(control<QPushButton>(about, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    // OK is both the default and the cancel button, so Enter and Escape each close the box.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(about, "cmdOK"));
    QCOMPARE(about->defaultButton(), control<QPushButton>(about, "cmdOK"));
    QCOMPARE(about->cancelButton(), control<QPushButton>(about, "cmdOK"));
    // A fixed dialog frame that stays out of the taskbar, at its designed place.
    QVERIFY(about->windowFlags() & Qt::Tool);
    // Equal minimum and maximum sizes keep the dialog from being resized.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QCOMPARE(about->client()->size(), QSize(382, 237));
    QCOMPARE(about->geometry().topLeft(), QPoint(156, 129));
    QCOMPARE(control<PictureBox>(about, "picIcon")->geometry(), QRect(0, 0, 72, 82));
    // The box's geometry and its picture's size are checked separately; the box is not sized to
    // its picture.
    QCOMPARE(control<PictureBox>(about, "picIcon")->picture().size(), QSize(116, 78));
    QCOMPARE(control<QWidget>(about, "Line1(0)")->geometry(), QRect(7, 164, 371, 2));
    QCOMPARE(control<QWidget>(about, "Line1(1)")->geometry(), QRect(6, 163, 372, 1));

    // Reopened after "OK", it shows the same texts.
    QTest::mouseClick(control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    // Closing is deferred, so the check polls until the screen is gone.
    QTRY_VERIFY(!f.screens().find(QStringLiteral("frmAbout")));
    about = f.show<AboutBox>(QStringLiteral("frmAbout"));
    QVERIFY(about);
    QCOMPARE(control<Label>(about, "lblVersion")->text(), QStringLiteral("Wersja 1.0.0"));
    QCOMPARE(about->windowTitle(), QStringLiteral("informacje rachuśki"));
}

void TestInfo::aboutKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("message");
    // Alt+S presses the system-information button. With an empty fake registry, that press ends in
    // a single message and leaves the box open.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << false;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << false << true;
}

void TestInfo::aboutKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(bool, message);
    f.show(QStringLiteral("start"));
    auto* about = f.show<AboutBox>(QStringLiteral("frmAbout"));
    QVERIFY(about);
    // The factory is set after the box opens and before the key is sent, so the press finds no
    // tool and reports one message.
    f.platform = [] { return std::make_unique<FakeRegistry>(); };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (closes)
        QTRY_VERIFY(!f.screens().find(QStringLiteral("frmAbout")));
    else
        QVERIFY(about->isVisible());
    // An access key presses its button with a short visible delay.
    QTRY_COMPARE(f.messages.size(), message ? 1 : 0);
}

void TestInfo::systemInformation_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("startFails");
    QTest::addColumn<QString>("message");
    // If the tool is registered and starts, no message appears. A failed start and an empty
    // registry both give the same message.
    QTest::newRow("tool found and started") << true << false << QString();
    QTest::newRow("tool found, start fails")
        << true << true << "System Information Is Unavailable At This Time";
    QTest::newRow("nothing in the registry")
        << false << false << "System Information Is Unavailable At This Time";
}

void TestInfo::systemInformation()
{
    QFETCH(bool, registered);
    QFETCH(bool, startFails);
    QFETCH(QString, message);
    auto* about = f.show<AboutBox>(QStringLiteral("frmAbout"));
    QVERIFY(about);
    std::vector<sysinfo::Text> started;
    // The factory builds a fresh fake for each press. started lives in the test, so the list of
    // starts collects across both presses.
    f.platform = [&] {
        auto fake = std::make_unique<FakeRegistry>();
        if (registered) {
            // Stores the tool's path as a text value under the key the code looks up, and makes
            // the file exist so it counts as an ordinary file.
            fake->setValue(
                sysinfo::kKeyMsinfo, sysinfo::kValueMsinfo,
                {sysinfo::kTypeText, FakeRegistry::storedText(u"C:\\tools\\msinfo32.exe"), {}});
            fake->files.insert(u"C:\\tools\\msinfo32.exe");
        }
        fake->startFails = startFails;
        // The fake goes with the call; keep what it saw through a small wrapper.
        struct Recording final : sysinfo::RegistryPlatform
        {
            std::unique_ptr<FakeRegistry> inner;
            std::vector<sysinfo::Text>* started;
            long RegOpenKeyExW(std::int32_t r, const sysinfo::Text& k, std::uint32_t o,
                               std::uint32_t s, sysinfo::KeyHandle* h) override
            {
                return inner->RegOpenKeyExW(r, k, o, s, h);
            }
            long RegQueryValueExW(sysinfo::KeyHandle k, const sysinfo::Text& n, std::uint32_t* r,
                                  std::uint32_t* t, unsigned char* d, std::uint32_t* s) override
            {
                return inner->RegQueryValueExW(k, n, r, t, d, s);
            }
            long RegCloseKey(sysinfo::KeyHandle k) override { return inner->RegCloseKey(k); }
            std::optional<sysinfo::Text> expandEnvironment(const sysinfo::Text& t) override
            {
                return inner->expandEnvironment(t);
            }
            bool isOrdinaryFile(const sysinfo::Text& p) override
            {
                return inner->isOrdinaryFile(p);
            }
            bool startProgram(const sysinfo::Text& p) override
            {
                const bool ok = inner->startProgram(p);
                // Failed starts are not recorded, so the start-fails row expects an empty list.
                if (ok)
                    started->push_back(p);
                return ok;
            }
        };
        auto recording = std::make_unique<Recording>();
        recording->inner = std::move(fake);
        recording->started = &started;
        return recording;
    };
    // Each press tries again.
    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(control<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
        // Tracing the rows after press 2: a started tool gives 0 messages and 2 starts, while each
        // failing row gives 2 messages and 0 starts.
        QCOMPARE(f.messages.size(), message.isEmpty() ? 0 : press);
        if (!message.isEmpty())
            QCOMPARE(f.messages.last(), message);
        QCOMPARE(int(started.size()), message.isEmpty() ? press : 0);
    }
    // Neither outcome closes the About box.
    QVERIFY(about->isVisible());
}

// Collects every menu's item for the About box and for help, from the start screen and from each
// drill screen.
void TestInfo::openedOnceFromEveryMenu()
{
    auto* start = f.show<StartScreen>(QStringLiteral("start"));
    QVERIFY(start);
    QList<QAction*> infoItems{menuItem(start, "info")};
    QList<QAction*> helpItems{menuItem(start, "pom")};
    for (Operation op : allOperations()) {
        auto* s = qobject_cast<DrillScreen*>(f.screens().show(topic(op).name));
        QVERIFY(s);
        infoItems << menuItem(s, "inf");
        helpItems << menuItem(s, "pom");
    }
    // Each list is paired with the name of the window its items open.
    for (const auto& [items, name] : {std::pair{infoItems, QStringLiteral("frmAbout")},
                                      std::pair{helpItems, QStringLiteral("pomoc")}}) {
        Form* first = nullptr;
        for (QAction* item : items) {
            item->trigger();
            Form* shown = f.screens().find(name);
            QVERIFY(shown);
            if (!first)
                first = shown;
            // Every trigger must find the same window object, not open a second one.
            QCOMPARE(shown, first);
        }
    }
    // Seven windows: the start screen, each drill screen, and one About box and one help screen.
    QCOMPARE(f.screens().openScreens().size(), 7);
}

void TestInfo::f1OpensHelpFromEveryWindow_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString& name : screennames::all())
        QTest::newRow(qPrintable(name)) << name;
}

// F1 asks for help wherever the focus is, help itself included (it comes to the front);
// nothing on the window changes.
void TestInfo::f1OpensHelpFromEveryWindow()
{
    QFETCH(QString, screen);
    Form* s = f.show(screen);
    QVERIFY(s);
    // A focused control is needed to receive the F1 key.
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(f.screens().find(screennames::kHelp));
    // On the help screen itself, F1 brings it to the front without a second window, leaving one
    // open. Elsewhere, help is added to the window already shown.
    QCOMPARE(f.screens().openScreens().size(), screen == screennames::kHelp ? 1 : 2);
}

void TestInfo::lastWindowEndsTheProgram_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("otherClosesFirst");
    QTest::newRow("About box closed last") << "frmAbout" << false;
    QTest::newRow("About box closed first") << "frmAbout" << true;
    QTest::newRow("help screen closed last") << "pomoc" << false;
    QTest::newRow("help screen closed first") << "pomoc" << true;
}

void TestInfo::lastWindowEndsTheProgram()
{
    QFETCH(QString, other);
    QFETCH(bool, otherClosesFirst);
    Form* start = f.show(QStringLiteral("start"));
    Form* drill = f.show(QStringLiteral("mnozenie"));
    Form* info = f.show(other);
    QVERIFY(start && drill && info);
    // The info window is closed either before or after the start and drill screens.
    QList<Form*> order{start, drill};
    if (otherClosesFirst)
        order.prepend(info);
    else
        order.append(info);
    for (qsizetype n = 0; n < order.size(); ++n) {
        order[n]->close();
        // Runs the pending deletions after each close so that the program's count of open windows
        // is up to date before quits is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The program quits only on the last close. For example, with the info window first,
        // closes 1 and 2 leave quits at 0 and close 3 makes it 1.
        QCOMPARE(f.quits, n == order.size() - 1 ? 1 : 0);
    }
}

QTEST_MAIN(TestInfo)
#include "tst_info.moc"
