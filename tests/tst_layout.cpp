// SPDX-License-Identifier: GPL-3.0-or-later
// The looks of every window against the design tables, and the drawing rules on real pixels.
// The tables below are this test's own transcription of the design, not read from the
// program's topic tables: a deliberate second entry, so that a mistyped row in either shows.
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"
#include "windows/placement.h"
#include "tests/support/onthearea.h"
#include "tests/support/screenfixture.h"
#include "menu/startscreen.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>

// Registering these types lets the data functions below put Operation and placement::Screen values
// into QTest columns, and lets QFETCH read them back.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(placement::Screen)

namespace {

// The one place where the tests turn twips into pixels.
QRect twips(int left, int top, int width, int height)
{
    // Each value is divided by 15 on its own, with integer truncation, because 15 twips make one
    // pixel at 96 DPI. The width comes from the width, not from right minus left, so the two
    // truncations cannot add up. For example, (5520, 1320, 1695, 735) becomes (368, 88, 113, 49).
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QColor bgr(quint32 value)
{
    // The design writes colours as 0x00BBGGRR, so red sits in the lowest byte. For example,
    // 0x00FFC0C0 gives red 0xC0, green 0xC0 and blue 0xFF, and 0x00FF0000 gives pure blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A qint64 holds every 32-bit colour value and this -1 as well, so the sentinel can never be
// mistaken for a real colour.
constexpr qint64 kNone = -1;  // no colour of its own / no font of its own

// One control's entry in the design table. It is turned into a row of controls_data, and
// controls() checks each field against the live widget.
struct Row
{
    // The object name, looked up only among the direct children of the window's client area.
    const char* control;
    // Place and size in twips, relative to the client area. twips() turns them into pixels.
    int left, top, width, height;  // twips
    // The background colour. For picture boxes, kNone means the box is expected to use the form's
    // Button palette colour.
    qint64 back;                   // &H00BBGGRR& or kNone
    // The foreground colour, in the same layout. It is checked only on labels, and only when it is
    // not kNone.
    qint64 text;
    // A value above zero is turned to pixels by pixelSize() and checked together with bold. Rows
    // with 0 skip both font checks.
    double points;  // 0: no font of its own
    bool bold;
    // Any value other than 'L' makes a label or line edit expect horizontal centring, so '-' is
    // used only on controls that are neither.
    char align;  // 'L' left, 'C' centred, '-' not checked
    // Compared with isVisible() right after the window is shown. On the drill screens, Label9,
    // Picture1 and Picture3 start hidden.
    bool visible;
};

// clang-format off
QList<Row> rowsFor(const QString& screen)
{
    // Colours shared by several rows, in the same 0x00BBGGRR layout that bgr() decodes.
    const qint64 lav = 0x00FFC0C0, peach = 0x00C0E0FF, pink = 0x00FFC0FF, ly = 0x00C0FFFF;
    // The screen is chosen by its form name. Any name that none of the branches matches falls
    // through to the last table.
    if (screen == QLatin1String("start"))
        return {
            {"Label3", 1440, 0, 4575, 975, lav, kNone, 17.25, true, 'C', true},
            {"Label4", 3360, 1200, 1215, 855, lav, 0x00FFFFFF, 13.5, true, 'C', true},
            {"Label1", 5520, 1320, 1695, 735, 0x008080FF, 0x0000FFFF, 12, true, 'C', true},
            {"Label2", 5520, 2400, 1695, 735, 0x00FF0000, 0x00FFFF00, 12, true, 'C', true},
            {"Label5", 5520, 3480, 1695, 735, 0x00FFC0FF, 0x00FF0000, 12, true, 'C', true},
            {"Label6", 5520, 4560, 1695, 735, 0x00FFFF00, kNone, 12, true, 'C', true},
            {"Picture1", 240, 2400, 4800, 3000, 0x00FFFFC0, kNone, 0, false, '-', true},
            {"Picture2", 4920, 1560, 210, 210, lav, kNone, 0, false, '-', true},
            {"Picture3", 4920, 2640, 210, 210, lav, kNone, 0, false, '-', true},
            {"Picture4", 4920, 3720, 255, 255, lav, kNone, 0, false, '-', true},
            {"Picture5", 4920, 4800, 255, 255, lav, kNone, 0, false, '-', true},
        };
    // Each drill screen has its own table. Their colours, sizes and alignments differ, so none of
    // them is derived from another.
    if (screen == QLatin1String("dodawanie"))
        return {
            {"Label1", 240, 1560, 1215, 735, peach, kNone, 24, true, 'C', true},
            {"Label6", 1800, 1680, 495, 735, lav, kNone, 13.5, true, 'C', true},
            {"Label2", 2640, 1560, 1215, 735, peach, kNone, 24, true, 'C', true},
            {"Label7", 4200, 1680, 495, 735, lav, kNone, 13.5, true, 'C', true},
            {"Text1", 5040, 1560, 1095, 735, kNone, kNone, 24, true, 'C', true},
            {"Command1", 240, 360, 1815, 495, kNone, kNone, 9.75, true, '-', true},
            {"Command2", 240, 3360, 1815, 495, kNone, kNone, 9.75, true, '-', true},
            {"Label3", 2160, 3360, 2895, 735, lav, 0x000000FF, 13.5, true, 'C', true},
            {"Label8", 5760, 2520, 1575, 615, lav, 0x00C00000, 13.5, true, 'C', true},
            {"Label4", 5880, 3240, 1335, 615, peach, kNone, 9.75, false, 'L', true},
            {"Label5", 5880, 3840, 1335, 615, peach, kNone, 9.75, false, 'L', true},
            {"Label9", 2280, 840, 2655, 615, 0x0000FFFF, 0x00C000C0, 24, true, 'C', false},
            {"Picture1", 5160, 3240, 735, 810, 0x00C0C0C0, kNone, 0, false, '-', false},
            {"Picture3", 6840, 1680, 615, 615, lav, kNone, 0, false, '-', false},
            {"Picture4", 5760, 120, 1575, 1335, lav, kNone, 0, false, '-', true},
        };
    // This table has no Picture4 row, which matches progressRow's check that the decoration is
    // absent only on this screen.
    if (screen == QLatin1String("odejmowanie"))
        return {
            {"Label1", 600, 1680, 1095, 735, pink, kNone, 24, true, 'C', true},
            {"Label6", 2040, 1680, 375, 495, lav, kNone, 24, true, 'C', true},
            {"Label2", 2640, 1680, 1095, 735, pink, kNone, 24, true, 'C', true},
            {"Label7", 3960, 1800, 615, 495, lav, kNone, 24, true, 'C', true},
            {"Text1", 4800, 1680, 1095, 735, kNone, kNone, 24, true, 'C', true},
            {"Command1", 5400, 360, 1695, 495, kNone, kNone, 9.75, true, '-', true},
            {"Command2", 360, 3720, 1575, 495, kNone, kNone, 9.75, true, '-', true},
            {"Label3", 2040, 3720, 3735, 855, lav, 0x000000FF, 13.5, true, 'C', true},
            {"Label8", 6000, 2760, 1335, 375, lav, 0x00FF0000, 12, true, 'C', true},
            {"Label4", 6000, 3240, 1455, 495, pink, kNone, 9.75, false, 'L', true},
            {"Label5", 6000, 3720, 1455, 495, pink, kNone, 9.75, false, 'L', true},
            {"Label9", 2280, 600, 2415, 735, 0x0000FF00, 0x00FF00FF, 24, true, 'C', false},
            {"Picture1", 3840, 2520, 540, 540, kNone, kNone, 0, false, '-', false},
            {"Picture3", 4920, 2880, 855, 735, lav, kNone, 0, false, '-', false},
        };
    // Here the number labels and the answer box are left-aligned ('L'), unlike the centred ones on
    // the other drill screens.
    if (screen == QLatin1String("mnozenie"))
        return {
            {"Label1", 600, 1320, 975, 735, ly, kNone, 24, true, 'L', true},
            {"Label6", 1800, 1560, 495, 495, lav, kNone, 17.25, true, 'C', true},
            {"Label2", 2520, 1320, 975, 735, ly, kNone, 24, true, 'L', true},
            {"Label7", 3600, 1560, 495, 615, lav, kNone, 17.25, true, 'C', true},
            {"Text1", 4080, 1320, 1095, 735, kNone, kNone, 24, true, 'L', true},
            {"Command1", 360, 360, 1815, 495, kNone, kNone, 9.75, true, '-', true},
            {"Command2", 360, 3360, 1455, 495, kNone, kNone, 9.75, true, '-', true},
            {"Label3", 2040, 3240, 3255, 495, lav, 0x000000FF, 13.5, true, 'C', true},
            {"Label8", 5760, 2160, 1455, 495, lav, 0x008080FF, 13.5, true, 'C', true},
            {"Label4", 5880, 2760, 1215, 615, ly, 0x00000000, 9.75, false, 'L', true},
            {"Label5", 5880, 3360, 1215, 615, ly, 0x00000000, 9.75, false, 'L', true},
            {"Label9", 2160, 720, 2895, 615, 0x008080FF, 0x0000FFFF, 24, true, 'C', false},
            {"Picture1", 6720, 4320, 465, 495, 0x000080FF, kNone, 0, false, '-', false},
            {"Picture3", 6720, 5040, 495, 495, lav, kNone, 0, false, '-', false},
            {"Picture4", 5520, 0, 1815, 1335, lav, kNone, 0, false, '-', true},
        };
    // dzielenie
    return {
        {"Label1", 600, 1440, 975, 735, pink, kNone, 24, true, 'C', true},
        {"Label6", 1920, 1440, 255, 495, lav, kNone, 24, true, 'L', true},
        {"Label2", 2520, 1440, 975, 735, pink, kNone, 24, true, 'C', true},
        {"Label7", 3720, 1440, 375, 615, lav, kNone, 24, true, 'L', true},
        {"Text1", 4440, 1440, 975, 735, kNone, kNone, 24, true, 'C', true},
        {"Command1", 240, 360, 1815, 375, kNone, kNone, 9.75, true, '-', true},
        {"Command2", 240, 2880, 1575, 375, kNone, kNone, 9.75, true, '-', true},
        {"Label3", 2040, 3000, 3015, 975, lav, 0x000000FF, 12, true, 'C', true},
        {"Label8", 5880, 2280, 1455, 375, lav, kNone, 9.75, true, 'C', true},
        {"Label4", 6000, 2640, 1335, 615, pink, kNone, 9.75, false, 'L', true},
        {"Label5", 6000, 3240, 1335, 615, pink, kNone, 9.75, false, 'L', true},
        {"Label9", 2520, 840, 2175, 615, 0x0080FF80, 0x00FFC0C0, 24, true, 'C', false},
        {"Picture1", 5400, 2640, 540, 540, 0x00FF0000, kNone, 0, false, '-', false},
        {"Picture3", 840, 3480, 615, 615, lav, kNone, 0, false, '-', false},
        {"Picture4", 5520, 240, 1335, 1095, lav, kNone, 0, false, '-', true},
    };
}

// clang-format on

int pixelSize(double points)
{
    // One point is 96/72 pixels at 96 DPI, and the result is rounded to the nearest integer. For
    // example, 9.75 gives 13, 12 gives 16, 13.5 gives 18, 17.25 gives 23 and 24 gives 32.
    return qRound(points * 96 / 72);
}

}  // namespace

// Every test function shows windows through the one fixture f. It is installed once before all
// tests and reset after each one, so no window or queued problem carries over into the next test.
class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test function.
    void initTestCase() { f.install(); }
    // Runs after every test function, including failed ones.
    void cleanup() { f.reset(); }

    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void progressRow_data();
    void progressRow();
    void tabOrder_data();
    void tabOrder();
    void picturesExist_data();
    void picturesExist();
    void picturesMatchTheirTable();
    void slotShowsRewardOverBackColour_data();
    void slotShowsRewardOverBackColour();
    void labelsCoverTheRabbit();
    void longLinesWrapInsideTheFeedbackLabel();
    void labelsBreakAtBlanksOnly_data();
    void labelsBreakAtBlanksOnly();
    void resizingMovesNoControl();
    void centredWithItsFrame_data();
    void centredWithItsFrame();
    void keptOnScreen_data();
    void keptOnScreen();
    void designFontHasEveryPolishLetter();

private:
    // Shows windows by name, answers drill problems and queues the random problems the drills will
    // ask (f.random).
    ScreenFixture f;
};

// One row per window, with the caption, client size, resize and maximize behaviour, and menu-bar
// titles the design gives it.
void TestLayout::windows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    // The size of the client area alone, in pixels.
    QTest::addColumn<QSize>("client");
    // A window counts as fixed when its minimum and maximum sizes are equal.
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("maximize");
    // The menu-bar titles in their order and with their exact case. Note that the odejmowanie
    // window uses lower case where the other drill screens capitalise.
    QTest::addColumn<QStringList>("menus");
    QTest::newRow("start") << "start"
                           << "rachuśki na liczbach naturalnych" << QSize(501, 389) << true << false
                           << QStringList{"program", "wybierz", "pomoc"};
    QTest::newRow("dodawanie") << "dodawanie"
                               << "dodawanie" << QSize(499, 406) << false << false
                               << QStringList{"Gra", "Program"};
    QTest::newRow("odejmowanie") << "odejmowanie"
                                 << "odejmowanie" << QSize(499, 425) << false << false
                                 << QStringList{"gra", "program"};
    QTest::newRow("mnozenie") << "mnozenie"
                              << "tabliczka mnożenia" << QSize(501, 389) << true << false
                              << QStringList{"Gra", "Program"};
    QTest::newRow("dzielenie") << "dzielenie"
                               << "dzielenie" << QSize(499, 406) << false << true
                               << QStringList{"Gra", "Program"};
    QTest::newRow("pomoc") << "pomoc"
                           << "opis programu" << QSize(329, 235) << false << false << QStringList{};
    QTest::newRow("frmAbout") << "frmAbout"
                              << "informacje rachuśki" << QSize(382, 237) << true << false
                              << QStringList{};
}

// Shows each window by name and compares the caption, client size, size limits, maximize hint,
// icon and menu titles with its row.
void TestLayout::windows()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, fixed);
    QFETCH(bool, maximize);
    QFETCH(QStringList, menus);
    // f.show returns null for an unknown name, which the next check turns into a failure.
    Form* form = f.show(screen);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->client()->size(), client);
    QCOMPARE(form->minimumSize() == form->maximumSize(), fixed);
    // Only the dzielenie window keeps the maximize button.
    QCOMPARE(bool(form->windowFlags() & Qt::WindowMaximizeButtonHint), maximize);
    QVERIFY(!form->windowIcon().isNull());
    QStringList shown;
    // A window without a menu bar leaves the list empty, which is what the pomoc and frmAbout rows
    // expect.
    if (auto* bar = form->findChild<QMenuBar*>()) {
        for (QAction* a : bar->actions())
            shown << a->text();
    }
    QCOMPARE(shown, menus);
}

// Expands the five design tables into one QTest row per control, named like "start Label3".
void TestLayout::controls_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<qint64>("back");
    QTest::addColumn<qint64>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QChar>("align");
    QTest::addColumn<bool>("visible");
    // The help and About windows have no table, so their controls are not checked here.
    for (const char* screen : {"start", "dodawanie", "odejmowanie", "mnozenie", "dzielenie"}) {
        for (const Row& r : rowsFor(QLatin1String(screen))) {
            // The twips are turned to pixels here, so controls() can compare QRects directly.
            QTest::addRow("%s %s", screen, r.control)
                << QString::fromLatin1(screen) << QString::fromLatin1(r.control)
                << twips(r.left, r.top, r.width, r.height) << r.back << r.text << r.points << r.bold
                << QChar::fromLatin1(r.align) << r.visible;
        }
    }
}

// Checks one control's geometry, visibility, font, colours, alignment and frame against its design
// row.
void TestLayout::controls()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(qint64, back);
    QFETCH(qint64, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QChar, align);
    QFETCH(bool, visible);
    Form* form = f.show(screen);
    QVERIFY(form);
    // FindDirectChildrenOnly requires the control to sit directly on the client area. A control
    // nested in another widget would have its geometry in a different frame and would not be
    // found.
    auto* w = form->client()->findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(w);
    // The geometry must match exactly, after the truncation done in twips().
    QCOMPARE(w->geometry(), place);
    QCOMPARE(w->isVisible(), visible);
    // Picture boxes carry points 0 and so skip the font checks.
    if (points > 0) {
        QCOMPARE(w->font().pixelSize(), pixelSize(points));
        QCOMPARE(w->font().bold(), bold);
    }
    // Every label row has a real back colour, so the Window role is always compared.
    if (auto* label = qobject_cast<Label*>(w)) {
        QCOMPARE(label->palette().color(QPalette::Window), bgr(quint32(back)));
        // Without autoFillBackground the Window colour in the palette would never be painted.
        QVERIFY(label->autoFillBackground());
        if (text != kNone)
            QCOMPARE(label->palette().color(QPalette::WindowText), bgr(quint32(text)));
        // Only the start screen's labels are italic.
        QCOMPARE(label->font().italic(), screen == QLatin1String("start"));
        QCOMPARE(label->wordWrap(), true);
        // The vertical bits are masked out, so only left versus centred is checked.
        const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
        QCOMPARE(h, align == QLatin1Char('L') ? Qt::AlignLeft : Qt::AlignHCenter);
        // Only the topic tiles of the menu have the thin sunken frame.
        const bool tile =
            screen == QLatin1String("start") && label->text() != QString() && place.left() == 368;
        QCOMPARE(label->frameShape() != QFrame::NoFrame, tile);
    } else if (auto* box = qobject_cast<PictureBox*>(w)) {
        if (back != kNone)
            QCOMPARE(box->backColour(), bgr(quint32(back)));
        else
            QCOMPARE(box->backColour(), form->palette().color(QPalette::Button));
        // Menu pictures and the decoration have no frame; every other box has the sunken one.
        const bool framed =
            screen != QLatin1String("start") && control != QLatin1String("Picture4");
        QCOMPARE(box->frame() == PictureBox::Frame::Sunken, framed);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(characterLimit(edit), 3);
        const Qt::Alignment h = edit->alignment() & Qt::AlignHorizontal_Mask;
        QCOMPARE(h, align == QLatin1Char('L') ? Qt::AlignLeft : Qt::AlignHCenter);
    }
}

// For each drill, the twips rectangle of slot 0, the horizontal step between slots in twips, and
// the slots' back colour.
void TestLayout::progressRow_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<int>("step");
    QTest::addColumn<QColor>("back");
    QTest::newRow("dodawanie") << Operation::Addition << twips(120, 4920, 735, 735) << 720
                               << bgr(0x00FFC0C0);
    QTest::newRow("odejmowanie") << Operation::Subtraction << twips(240, 5160, 735, 855) << 720
                                 << bgr(0x00FFC0C0);
    // Multiplication's slots are smaller (495 twips, which is 33 px) and closer together (600
    // twips, which is 40 px per slot).
    QTest::newRow("mnozenie") << Operation::Multiplication << twips(360, 4680, 495, 495) << 600
                              << bgr(0x00FFC0C0);
    // 0x00FF0000 decodes to pure blue, the only drill whose slots are not on the shared
    // 0x00FFC0C0.
    QTest::newRow("dzielenie") << Operation::Division << twips(120, 4800, 735, 735) << 720
                               << bgr(0x00FF0000);
}

// Checks every progress slot of a fresh drill screen for name, place, colour, frame and
// visibility, and checks that it starts empty.
void TestLayout::progressRow()
{
    QFETCH(Operation, op);
    QFETCH(QRect, first);
    QFETCH(int, step);
    QFETCH(QColor, back);
    auto* s = f.show<DrillScreen>(topic(op).name);
    QVERIFY(s);
    // kSlotCount fixes how many slots are checked, so this test does not depend on the table's own
    // count of slots.
    for (int n = 0; n < kSlotCount; ++n) {
        PictureBox* slot = slotBox(s, n);
        QCOMPARE(slot->objectName(), slotName(n));
        // The product n * step is divided by 15 as a whole. For example, with a 720-twip step,
        // slot 3 is moved 2160 / 15 = 144 px to the right of slot 0.
        QCOMPARE(slot->geometry(), first.translated(n * step / 15, 0));
        QCOMPARE(slot->backColour(), back);
        QCOMPARE(slot->frame(), PictureBox::Frame::Sunken);
        QVERIFY(slot->isVisible());
        // No reward is shown before the first answer.
        QVERIFY(slot->picture().isNull());
    }
    // The hidden box that holds the reward picture has it; the clearing box has none.
    QVERIFY(!rewardBox(s)->picture().isNull());
    QVERIFY(emptyBox(s)->picture().isNull());
    // Subtraction draws a background picture instead of having a decoration box, so it is the only
    // drill where decoration() returns null.
    QCOMPARE(decoration(s) == nullptr, op == Operation::Subtraction);
}

// The expected Tab order of each window, starting from the control that has focus when the window
// opens.
void TestLayout::tabOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");  // with "sprawdź" enabled, from the first control
    QStringList row;
    // The slots are inserted in their own order, from slot 0 upward.
    for (int n = 0; n < kSlotCount; ++n)
        row << slotName(n);
    // On dodawanie, mnozenie and dzielenie, the decoration Picture4 comes last in the focus chain.
    QTest::newRow("dodawanie") << "dodawanie"
                               << (QStringList{"Command1", "Text1", "Command2"} + row +
                                   QStringList{"Picture4"});
    // Odejmowanie starts with focus on the answer box and ends with Command2 and then Command1.
    QTest::newRow("odejmowanie") << "odejmowanie"
                                 << (QStringList{"Text1"} + row +
                                     QStringList{"Command2", "Command1"});
    QTest::newRow("mnozenie") << "mnozenie"
                              << (QStringList{"Command1", "Command2", "Text1"} + row +
                                  QStringList{"Picture4"});
    QTest::newRow("dzielenie") << "dzielenie"
                               << (QStringList{"Command1", "Command2", "Text1"} + row +
                                   QStringList{"Picture4"});
    // On the start screen only the five picture boxes take focus.
    QTest::newRow("start") << "start"
                           << QStringList{"Picture1", "Picture2", "Picture3", "Picture4",
                                          "Picture5"};
}

// Walks the whole focus chain with Tab, checks that it wraps back to the first control, then
// checks that one Shift+Tab from there reaches the last.
void TestLayout::tabOrder()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    Form* form = f.show(screen);
    QVERIFY(form);
    // The first entry of the order is where focus lands when the window is shown.
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    if (auto* s = qobject_cast<DrillScreen*>(form))
        checkButton(s)->setEnabled(true);
    QApplication::focusWidget()->setFocus();
    QStringList visited;
    // Pressing Tab as many times as the list is long records each control before its press. After
    // the loop, focus should have come back round to the first control.
    for (int n = 0; n < order.size(); ++n) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
    // It wraps, and Shift+Tab walks back.
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    // Shift+Tab from the first control must go back to the last one, which proves the chain is
    // closed in both directions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.last());
}

// The resource path of each picture, its pixel size, and whether it has at least one fully
// transparent pixel.
void TestLayout::picturesExist_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("menu picture") << ":/assets/menu.jpg" << QSize(320, 200) << false;
    QTest::newRow("tile arrow") << ":/assets/arrow.gif" << QSize(14, 14) << true;
    // The application icon is the only listed picture without any transparent pixel.
    QTest::newRow("application icon") << ":/assets/rachuski.ico" << QSize(64, 64) << false;
    QTest::newRow("puppy") << ":/assets/dodawanie-decoration.gif" << QSize(63, 70) << true;
    QTest::newRow("heart") << ":/assets/dodawanie-reward.gif" << QSize(45, 50) << true;
    QTest::newRow("crosshair") << ":/assets/dodawanie.ico" << QSize(32, 32) << true;
    QTest::newRow("rabbit") << ":/assets/odejmowanie-background.gif" << QSize(135, 129) << true;
    QTest::newRow("double arrow") << ":/assets/odejmowanie.ico" << QSize(32, 32) << true;
    QTest::newRow("tiger") << ":/assets/mnozenie-decoration.gif" << QSize(80, 67) << true;
    QTest::newRow("smiley") << ":/assets/mnozenie-reward.gif" << QSize(30, 30) << true;
    QTest::newRow("pickaxe and hammer") << ":/assets/mnozenie.ico" << QSize(32, 32) << true;
    QTest::newRow("bumblebee") << ":/assets/dzielenie-decoration.gif" << QSize(70, 61) << true;
    QTest::newRow("airliner") << ":/assets/dzielenie-reward.ico" << QSize(32, 32) << true;
    QTest::newRow("sword") << ":/assets/dzielenie.ico" << QSize(32, 32) << true;
    QTest::newRow("help icon") << ":/assets/pomoc.ico" << QSize(32, 32) << true;
    QTest::newRow("about picture") << ":/assets/about.gif" << QSize(116, 78) << true;
    QTest::newRow("about icon") << ":/assets/about.ico" << QSize(32, 32) << true;
}

// The program embeds exactly the pictures of assets/pictures.txt, each at its size there, and
// every picture a window draws has its 2x rendering at twice that size (an icon image: twice
// its 32 x 32 entry).
void TestLayout::picturesMatchTheirTable()
{
    // RACHUSKI_PICTURE_TABLE is a path to the picture table, supplied at build time.
    QFile table(QStringLiteral(RACHUSKI_PICTURE_TABLE));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> listed;
    // Each usable line holds three blank-separated columns: a file name with a dot, a size such as
    // 63x70, and a use.
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        const QStringList cols = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Lines that are comments, lines without exactly three columns, and lines whose first
        // column has no dot are skipped, so headers and blank lines never count.
        if (line.startsWith(QLatin1Char('#')) || cols.size() != 3 || !cols[0].contains('.'))
            continue;
        const QString use = cols[2];
        // Entries marked "file" are skipped and never added to the listed set. Because of the set
        // comparison at the end, such pictures must not be embedded under :/assets.
        if (use == QLatin1String("file"))
            continue;
        const QString path = QStringLiteral(":/assets/") + cols[0];
        // The size is split at 'x'. A missing part reads as an empty string, which gives 0, so a
        // malformed size fails the comparison below.
        const QStringList wh = cols[1].split(QLatin1Char('x'));
        const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
        listed << path;
        QCOMPARE(QImage(path).size(), size);
        // A drawn picture must also embed its doubled version at twice the size. For an .ico the
        // base is its 32 x 32 entry, so the doubled image must be 64 x 64.
        if (use == QLatin1String("drawn")) {
            const QString doubled = PictureStore::doubledPath(path);
            listed << doubled;
            const QSize drawnSize = path.endsWith(QLatin1String(".ico")) ? QSize(32, 32) : size;
            QCOMPARE(QImage(doubled).size(), drawnSize * 2);
        } else {
            QCOMPARE(use, QStringLiteral("icon"));
        }
    }
    // Every embedded file under :/assets is collected, recursively, as a path with the same
    // ":/assets/" prefix as the listed entries.
    QSet<QString> embedded;
    for (QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        embedded << it.next();
    // The sets must be equal both ways, so no embedded file may be missing from the table and no
    // listed path may be missing from the resources.
    QCOMPARE(embedded, listed);
}

// Loads each picture through a fresh PictureStore, checks its size, and checks that its
// transparency is either fully on or fully off for each pixel.
void TestLayout::picturesExist()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    PictureStore store;
    // For .ico files this is the image load() picks. The application icon, for example, comes back
    // at 64 x 64.
    const QImage image = store.load(path).image();
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    // Transparency is all or nothing: no half-transparent fringe at the edges.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool anyTransparent = false;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            QVERIFY(alpha == 0 || alpha == 255);
            anyTransparent |= alpha == 0;
        }
    }
    QCOMPARE(anyTransparent, transparent);
    // An icon must also offer a 32 x 32 image through loadIconImage.
    if (path.endsWith(QLatin1String(".ico")))
        QCOMPARE(store.loadIconImage(path).size(), QSize(32, 32));
}

// The size of the slot's inner area and the reward's size, which decide what part of the reward
// the slot shows.
void TestLayout::slotShowsRewardOverBackColour_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QSize>("inner");
    QTest::addColumn<QSize>("reward");
    QTest::addColumn<bool>("transparent");  // the application icon has no transparent pixel
    // A dodawanie slot is 735 twips, or 49 px, square, and 2 px of frame on each side leave 45 x
    // 45. The 45 x 50 reward therefore loses its lowest 5 rows.
    QTest::newRow("dodawanie: all but the lowest 5 rows")
        << Operation::Addition << QSize(45, 45) << QSize(45, 50) << true;
    // A 735 x 855 twip slot is 49 x 57 px, leaving 45 x 53 inside. The 32 x 32 reward fits whole,
    // with back colour around it.
    QTest::newRow("odejmowanie: whole")
        << Operation::Subtraction << QSize(45, 53) << QSize(32, 32) << false;
    // A 495 twip slot is 33 px, leaving 29 inside, so the 30 x 30 reward loses one column and one
    // row.
    QTest::newRow("mnozenie: all but last column and row")
        << Operation::Multiplication << QSize(29, 29) << QSize(30, 30) << true;
    QTest::newRow("dzielenie: whole, on blue")
        << Operation::Division << QSize(45, 45) << QSize(32, 32) << true;
}

// After one answer, renders slot 0 and compares each inner pixel with the reward or with the back
// colour behind it.
void TestLayout::slotShowsRewardOverBackColour()
{
    QFETCH(Operation, op);
    QFETCH(QSize, inner);
    QFETCH(QSize, reward);
    QFETCH(bool, transparent);
    auto* s = f.show<DrillScreen>(topic(op).name);
    QVERIFY(s);
    // f.answer puts a reward into slot 0, which the picture-size check below relies on.
    f.answer(s);

    PictureBox* slot = slotBox(s, 0);
    QCOMPARE(slot->innerRect().size(), inner);
    const QImage picture = slot->picture().image().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), reward);
    // A box sized to its picture is the picture plus the frame.
    if (rewardBox(s)->autoSize())
        QCOMPARE(rewardBox(s)->size(), reward + QSize(4, 4));

    // grab() renders the slot as it is shown, and RGB32 drops the alpha so the pixels compare as
    // plain colours.
    const QImage shown = slot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor back = slot->backColour();
    int transparentSeen = 0;
    for (int y = 0; y < inner.height(); ++y) {
        for (int x = 0; x < inner.width(); ++x) {
            // The 2 px offset skips the sunken frame, so (x, y) is measured from the inner area's
            // top-left.
            const QColor got = shown.pixelColor(x + 2, y + 2);
            // The picture is drawn unscaled from the inner top-left corner, so pixels beyond its
            // width or height must show the back colour.
            const bool covered = x < picture.width() && y < picture.height();
            // Uncovered pixels never read the picture, which keeps picture.pixel in range.
            const QRgb p = covered ? picture.pixel(x, y) : 0;
            if (!covered || qAlpha(p) == 0) {
                // Only transparent pixels inside the picture are counted, to compare with the
                // row's transparency flag.
                transparentSeen += covered;
                QCOMPARE(got, back);
            } else {
                // An opaque pixel must appear exactly, with its alpha forced to 0xFF. Since
                // picturesExist allows only alpha 0 or 255, no blending is expected.
                QCOMPARE(got.rgb(), p | 0xFF000000u);
            }
        }
    }
    QCOMPARE(transparentSeen > 0, transparent);
}

// On odejmowanie the 135 x 129 background picture is drawn from the client area's top-left, and
// Label1 must paint over the part of it that it overlaps.
void TestLayout::labelsCoverTheRabbit()
{
    auto* s = f.show<DrillScreen>(QStringLiteral("odejmowanie"));
    QVERIFY(s);
    const QImage rabbit =
        s->client()->backgroundPicture().image().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(rabbit.size(), QSize(135, 129));
    const QImage shown = s->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Label1 is at (600, 1680, 1095, 735) twips, which is (40, 112, 73, 49) px, so it overlaps the
    // rabbit's rows 112 to 128.
    const QRect label1 = firstNumber(s)->geometry();
    int covered = 0, open = 0;
    for (int y = 0; y < rabbit.height(); ++y) {
        for (int x = 0; x < rabbit.width(); ++x) {
            const QRgb p = rabbit.pixel(x, y);
            const QPoint at(x, y);
            if (label1.contains(at)) {
                // Inside Label1 only the label's own back colour shows, never the rabbit.
                // 0x00FFC0FF decodes to red 0xFF, green 0xC0 and blue 0xFF.
                QCOMPARE(shown.pixelColor(at), bgr(0x00FFC0FF));
                covered += qAlpha(p) != 0;
            } else if (!s->client()->childAt(at)) {
                const QColor expected = qAlpha(p) ? QColor(p) : bgr(0x00FFC0C0);
                QCOMPARE(shown.pixelColor(at), expected);
                open += qAlpha(p) != 0;
            }
        }
    }
    // This proves Label1 really lies over opaque rabbit pixels rather than over blank space.
    QVERIFY2(covered > 0, "Label1 lies over the rabbit's lower edge");
    // More than 1000 visible rabbit pixels show that the background picture is drawn at all.
    QVERIFY(open > 1000);
}

// The longest verdict a problem can produce must fit inside the feedback label once it is broken
// into lines.
void TestLayout::longLinesWrapInsideTheFeedbackLabel()
{
    auto* s = f.show<DrillScreen>(QStringLiteral("dodawanie"));
    QVERIFY(s);
    // Queues 99 + 11 as the next problem, so the wrong answer "1" produces the long "Źle bo" line
    // with the three-digit sum.
    f.random.pushProblem(Operation::Addition, 99, 11);
    QTest::mouseClick(askButton(s), Qt::LeftButton);
    QTest::keyClicks(answerBox(s), QStringLiteral("1"));
    QTest::mouseClick(checkButton(s), Qt::LeftButton);
    const QString line = verdict(s)->text();
    QCOMPARE(line, QStringLiteral("Źle bo 99 + 11= 110"));
    const QFontMetrics fm(verdict(s)->font());
    const QRect needed =
        fm.boundingRect(verdict(s)->contentsRect(), 0, verdict(s)->shownLines().join('\n'));
    QVERIFY(needed.width() <= verdict(s)->contentsRect().width());
    QVERIFY(needed.height() <= verdict(s)->contentsRect().height());
}

// Each case gives a text, a sample string whose advance sets the line width, and the lines the
// text must break into.
void TestLayout::labelsBreakAtBlanksOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("width");  // the line is as wide as this text
    QTest::addColumn<QStringList>("lines");
    // The width falls short of the whole text, so it breaks at the only blank and never after a
    // "/".
    QTest::newRow("slash holds") << "gra/nowa gra/powrót"
                                 << "gra/nowa gra/pow" << QStringList{"gra/nowa", "gra/powrót"};
    QTest::newRow("hyphen holds") << "do-100 do-110"
                                  << "do-100 do-1" << QStringList{"do-100", "do-110"};
    // The no-break space joins "10" and "000", so the number stays on one line even though it is
    // wider than "10 00".
    QTest::newRow("no-break space holds") << QString::fromUtf8("10\u00a0000 x") << "10 00"
                                          << QStringList{QString::fromUtf8("10\u00a0000"), "x"};
    QTest::newRow("exact fit") << "ab cd"
                               << "ab cd" << QStringList{"ab cd"};
    QTest::newRow("blanks inside a line stay") << "Dobrych:   3"
                                               << "Dobrych:   3" << QStringList{"Dobrych:   3"};
    QTest::newRow("leading blank stays") << " 7"
                                         << " 7" << QStringList{" 7"};
    // The blanks at which a line breaks vanish from both lines.
    QTest::newRow("blanks at a break go") << "ab   cd"
                                          << "ab  c" << QStringList{"ab", "cd"};
    // Trailing blanks wider than the line still never start a new line.
    QTest::newRow("trailing blanks never break") << "ab   "
                                                 << "ab" << QStringList{"ab   "};
    // A word wider than the line gets a line of its own and is not split.
    QTest::newRow("long word alone")
        << QString::fromUtf8("a bardzodługiesłowo b") << "a bar"
        << QStringList{"a", QString::fromUtf8("bardzodługiesłowo"), "b"};
    // A line feed forces a break even though "ab cd" would fit on one line.
    QTest::newRow("line feed") << "ab\ncd"
                               << "ab cd" << QStringList{"ab", "cd"};
    // An empty text still yields one empty line, not an empty list.
    QTest::newRow("empty") << ""
                           << "ab" << QStringList{""};
}

// Wrapping labels break lines at blanks only, never after "/" or "-" as Qt's own wrap does.
void TestLayout::labelsBreakAtBlanksOnly()
{
    // Calls wrapAtBlanks directly, with the 9.75-point non-bold design font, and compares the
    // lines it returns.
    QFETCH(QString, text);
    QFETCH(QString, width);
    QFETCH(QStringList, lines);
    // QFontMetricsF keeps fractional advances, so the exact-fit cases measure the same widths that
    // wrapAtBlanks compares.
    const QFontMetricsF metrics(design::font({9.75, false, false}));
    QCOMPARE(Label::wrapAtBlanks(text, metrics, metrics.horizontalAdvance(width)), lines);
}

// Enlarging the sizable dzielenie window must leave its controls at their design places rather
// than stretching or moving them.
void TestLayout::resizingMovesNoControl()
{
    auto* s = f.show<DrillScreen>(QStringLiteral("dzielenie"));
    QVERIFY(s);
    const QRect before = verdict(s)->geometry();
    // Grows the window by 120 x 80 px from its current size.
    s->resize(s->size() + QSize(120, 80));
    // The resize is applied through the window system, so QTRY waits until the client area has
    // grown from the designed 499 px.
    QTRY_COMPARE(s->client()->width(), 499 + 120);
    // The verdict label keeps the exact geometry it had before the resize.
    QCOMPARE(verdict(s)->geometry(), before);
}

namespace {

// The available area of a screen of `pixels` at `scale` (as a desktop's display settings set
// it) with a taskbar of `taskbar` logical pixels at the bottom, in logical pixels.
QRect availableAt(QSize pixels, qreal scale, int taskbar = 40)
{
    // Each dimension is truncated on its own. For example, 1366 x 768 at 2 gives 683 x (384 - 40)
    // = 683 x 344, and 800 x 600 at 1.5 gives 533 x 360.
    return QRect(0, 0, int(pixels.width() / scale), int(pixels.height() / scale) - taskbar);
}

// A Windows 10 frame: the resize borders and the title bar.
const QMargins windowsFrame(8, 31, 8, 8);
// The windows' client areas with their menu bar, at the designed size.
const QSize startMenu(501, 389);
// Used by the odejmowanie rows of centredWithItsFrame_data.
const QSize subtraction(499, 446);
// The same size as frmAbout's client area in windows_data. The About box has no menu bar.
const QSize aboutBox(382, 237);

}  // namespace

// An 800 x 600 screen at 150 % with a panel of 200 device pixels at the bottom, and openbox's
// frames there, of a sizable window and of the About box; a 1280 x 1024 screen at 300 %
// without a window manager.
const placement::Screen panel150{QRect(0, 0, 800, 400), 1.5, QPoint(0, 0)};
// In device pixels, like every frame in these rows. The bottom border is 5 here, against 1 on the
// dialog frame below.
const QMargins openboxFrame(1, 20, 1, 5);
const QMargins openboxDialogFrame(1, 20, 1, 1);
// These two areas are given in device pixels. At scale 3, the 1280 x 1024 area is about 426.67 x
// 341.33 logical pixels.
const placement::Screen bare300{QRect(0, 0, 1280, 1024), 3, QPoint(0, 0)};

// Each row gives a window's size, its frame, whether Qt places the frame's corner, the screen, and
// the frame corner that centring must produce.
void TestLayout::centredWithItsFrame_data()
{
    QTest::addColumn<QSize>("size");        // without the frame, in logical pixels
    QTest::addColumn<QMargins>("frame");    // in device pixels
    QTest::addColumn<bool>("framePlaced");  // Qt places the frame's corner, not the window's
    QTest::addColumn<placement::Screen>("screen");
    QTest::addColumn<QPoint>("frameCorner");
    // At scale 1, logical and device pixels coincide, and the third field is the area's own
    // top-left.
    const auto at1 = [](const QRect& available) {
        return placement::Screen{available, 1, available.topLeft()};
    };
    const placement::Screen screen = at1(QRect(0, 0, 1024, 768));
    // (1024 - 501) / 2 = 261.5, which truncates to 261, and (768 - 410) / 2 = 179.
    QTest::newRow("no frame") << QSize(501, 410) << QMargins() << false << screen
                              << QPoint(261, 179);
    // The title bar is part of the window: it lifts the window by half its height.
    QTest::newRow("title bar and borders")
        << QSize(501, 410) << QMargins(1, 20, 1, 1) << false << screen << QPoint(260, 168);
    // The uneven frame makes the whole window 510 x 434, which gives x = (1024 - 510) / 2 = 257
    // and y = (768 - 434) / 2 = 167.
    QTest::newRow("uneven frame") << QSize(500, 400) << QMargins(2, 30, 8, 4) << false << screen
                                  << QPoint(257, 167);
    // A 508 x 428 frame on an area starting at y 30 gives y = 30 + (738 - 428) / 2 = 185.
    QTest::newRow("panel at the top") << QSize(500, 400) << QMargins(4, 24, 4, 4) << false
                                      << at1(QRect(0, 30, 1024, 738)) << QPoint(258, 185);
    // Centring is relative to the second screen's own area: 1024 + (800 - 508) / 2 = 1170.
    QTest::newRow("second screen") << QSize(500, 400) << QMargins(4, 24, 4, 4) << false
                                   << at1(QRect(1024, 0, 800, 600)) << QPoint(1170, 86);
    // The window with its frame is 517 x 428 on a 1366 x 728 area, so x = 424 (from 424.5) and y =
    // 150.
    QTest::newRow("1366x768 at 100%") << startMenu << windowsFrame << false
                                      << at1(availableAt({1366, 768}, 1)) << QPoint(424, 150);
    // A 515 x 485 frame on a 1280 x 680 area gives x = 382 (from 382.5) and y = 97 (from 97.5).
    QTest::newRow("1920x1080 at 150%") << subtraction << windowsFrame << false
                                       << at1(availableAt({1920, 1080}, 1.5)) << QPoint(382, 97);
    // A 400 x 334 frame exactly fills the area, so its corner is the area's corner.
    QTest::newRow("exactly as large as the area") << QSize(384, 295) << windowsFrame << false
                                                  << at1(QRect(0, 0, 400, 334)) << QPoint(0, 0);

    // Larger than the available area: centred along the side that fits, and never with the
    // title bar above the area's top or the frame's left edge before its left.
    QTest::newRow("wider than the screen")
        << QSize(1100, 400) << QMargins() << false << screen << QPoint(0, 184);
    // On a 683 x 344 area, the 517 px width still centres, at (683 - 517) / 2 = 83, but the 428 px
    // height does not fit, so the top is pinned at 0.
    QTest::newRow("1366x768 at 200%: main menu") << startMenu << windowsFrame << false
                                                 << at1(availableAt({1366, 768}, 2))
                                                 << QPoint(83, 0);
    // Here the width is 515, so x = (683 - 515) / 2 = 84, and the 485 px height is pinned at 0.
    QTest::newRow("1366x768 at 200%: odejmowanie") << subtraction << windowsFrame << false
                                                   << at1(availableAt({1366, 768}, 2))
                                                   << QPoint(84, 0);
    // 533 - 515 leaves 18 px, which centres the window at x 9.
    QTest::newRow("800x600 at 150%: odejmowanie") << subtraction << windowsFrame << false
                                                  << at1(availableAt({800, 600}, 1.5))
                                                  << QPoint(9, 0);
    // On a 426 x 301 area the 517 x 428 frame fits neither way, so the corner goes to (0, 0).
    QTest::newRow("1280x1024 at 300%: main menu") << startMenu << windowsFrame << false
                                                  << at1(availableAt({1280, 1024}, 3))
                                                  << QPoint(0, 0);
    // The 828 px frame is taller than the 738 px area, so the top stays at the area's top, y 30,
    // while x still centres.
    QTest::newRow("panel at the top, taller window") << QSize(500, 800) << QMargins(4, 24, 4, 4)
                                                     << false << at1(QRect(0, 30, 1024, 738))
                                                     << QPoint(258, 30);
    // Too wide for the screen, the frame's left edge is pinned to that screen's left edge, even at
    // a negative x.
    QTest::newRow("second screen to the left, wider window")
        << QSize(900, 400) << QMargins(4, 24, 4, 4) << false << at1(QRect(-800, 0, 800, 600))
        << QPoint(-800, 86);

    // In device pixels at a fractional scale: Qt rounds the window's logical place and size
    // each on its own, and the frame is the window manager's, in device pixels.
    QTest::newRow("150 %: centred to the device pixel")
        << QSize(300, 200) << openboxFrame << false << panel150 << QPoint(115, 25);
    // Identical to the row above except that Qt places the frame's corner, which moves the result
    // by a device pixel on each axis.
    QTest::newRow("150 %: frame placed by Qt") << QSize(300, 200) << openboxFrame << true
                                               << panel150 << QPoint(116, 24);
    // 267 logical pixels, the area's height in them, are 401 device pixels.
    QTest::newRow("150 %: as tall as the area in logical pixels, a device pixel taller")
        << QSize(533, 267) << QMargins() << true << panel150 << QPoint(0, 0);
    // At 300 % even the main menu is wider than the 1280 device pixels, so it is pinned to the
    // corner.
    QTest::newRow("300 %: the main menu, wider than the screen")
        << QSize(501, 410) << QMargins() << true << bare300 << QPoint(0, 0);
    // The third field follows the second screen's top-left, here at device x 1280.
    QTest::newRow("300 %, on a second screen at its right")
        << QSize(382, 237) << QMargins() << true
        << placement::Screen{QRect(1280, 0, 1280, 1024), 3, QPoint(1280, 0)} << QPoint(1302, 52);
}

// The whole window, frame and title bar included, is centred on the available area, as far
// as the area lets its top-left corner stay on it.
void TestLayout::centredWithItsFrame()
{
    // Computes the frame corner for one row, compares it, then checks that the resulting frame in
    // device pixels lies on the available area.
    QFETCH(QSize, size);
    QFETCH(QMargins, frame);
    QFETCH(bool, framePlaced);
    QFETCH(placement::Screen, screen);
    QFETCH(QPoint, frameCorner);
    // The size is in logical pixels and the frame in device pixels.
    const placement::Window window{size, frame, framePlaced};
    const QPoint corner = placement::centredFrame(window, screen);
    QCOMPARE(corner, frameCorner);
    // The corner alone is not enough to prove the fit, so the whole frame rectangle in device
    // pixels is checked against the available area.
    verifyOnTheArea(placement::deviceFrame(corner, window, screen), screen.available);
}

// Each row gives where the design puts the client area and whether the window has to move. When it
// moves, the row also gives where the frame's corner must end up.
void TestLayout::keptOnScreen_data()
{
    QTest::addColumn<QPoint>("designed");  // where the design puts the client area
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("framePlaced");
    QTest::addColumn<placement::Screen>("screen");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QPoint>("frameCorner");
    const auto at1 = [](const QRect& available) {
        return placement::Screen{available, 1, available.topLeft()};
    };
    // The About box's client area opens at (156, 129).
    const QPoint about(156, 129);
    // The About box's frame runs from (148, 98) to (546, 374), well inside 1024 x 768, so it keeps
    // its place.
    QTest::newRow("About box, 1024x768") << about << aboutBox << windowsFrame << false
                                         << at1(QRect(0, 0, 1024, 768)) << false << QPoint();
    // An area of exactly 546 x 374 still holds the frame, so the window does not move.
    QTest::newRow("About box, touching the corner") << about << aboutBox << windowsFrame << false
                                                    << at1(QRect(0, 0, 546, 374)) << false
                                                    << QPoint();
    // On a 533 x 360 area, the frame moves left by 546 - 533 = 13 to x 135 and up by 374 - 360 =
    // 14 to y 84.
    QTest::newRow("About box, 800x600 at 150%") << about << aboutBox << windowsFrame << false
                                                << at1(availableAt({800, 600}, 1.5)) << true
                                                << QPoint(135, 84);
    // The width fits in 683 px, so x stays at 148, while 374 - 344 = 30 moves it up to y 68.
    QTest::newRow("About box, 1366x768 at 200%") << about << aboutBox << windowsFrame << false
                                                 << at1(availableAt({1366, 768}, 2)) << true
                                                 << QPoint(148, 68);
    // On a 426 x 301 area, x becomes 148 - 120 = 28 and y becomes 98 - 73 = 25.
    QTest::newRow("About box, 1280x1024 at 300%") << about << aboutBox << windowsFrame << false
                                                  << at1(availableAt({1280, 1024}, 3)) << true
                                                  << QPoint(28, 25);
    // The 398 x 276 frame is larger than the 320 x 200 area, so the top-left corner wins and lands
    // at (0, 0).
    QTest::newRow("About box, 640x480 at 200%") << about << aboutBox << windowsFrame << false
                                                << at1(availableAt({640, 480}, 2)) << true
                                                << QPoint(0, 0);
    // A window above and left of the area is brought to the area's top-left, (0, 30).
    QTest::newRow("above and left of the area")
        << QPoint(-50, -20) << QSize(300, 200) << QMargins() << false
        << at1(QRect(0, 30, 1024, 738)) << true << QPoint(0, 30);
    // Ending at 2200 x 700, past the second screen's 1824 x 600, it moves to (1824 - 300, 600 -
    // 200).
    QTest::newRow("second screen") << QPoint(1900, 500) << QSize(300, 200) << QMargins() << false
                                   << at1(QRect(1024, 0, 800, 600)) << true << QPoint(1524, 400);

    // In device pixels: in logical ones the area ends at 266.67, rounded to 267, and a frame
    // ending there reached device pixel 401 of an area ending at 400.
    QTest::newRow("About box, 800x600 at 150% with a panel, framed")
        << about << aboutBox << openboxDialogFrame << false << panel150 << true << QPoint(149, 15);
    QTest::newRow("About box, 800x600 at 150% with a panel, before its frame")
        << about << aboutBox << openboxDialogFrame << true << panel150 << true << QPoint(150, 15);
    // Without a window manager: 1280 / 3 rounds to 427 logical pixels, and a box ending there
    // reached device pixel 1281.
    QTest::newRow("About box, 1280x1024 at 300%, no frame")
        << about << aboutBox << QMargins() << true << bare300 << true << QPoint(44, 104);
}

// A window with a place of its own keeps it while its whole frame fits on the area there;
// otherwise it moves the least that brings it onto the area, top-left corner first.
void TestLayout::keptOnScreen()
{
    // Asks keptOnScreen where the frame must go, checks whether a move was needed, and checks any
    // new corner and its device-pixel frame.
    QFETCH(QPoint, designed);
    QFETCH(QSize, size);
    QFETCH(QMargins, frame);
    QFETCH(bool, framePlaced);
    QFETCH(placement::Screen, screen);
    QFETCH(bool, moves);
    QFETCH(QPoint, frameCorner);
    const placement::Window window{size, frame, framePlaced};
    // An empty result means the window keeps its designed place.
    const std::optional<QPoint> corner = placement::keptOnScreen(designed, window, screen);
    QCOMPARE(corner.has_value(), moves);
    if (corner) {
        QCOMPARE(*corner, frameCorner);
        verifyOnTheArea(placement::deviceFrame(*corner, window, screen), screen.available);
    }
}

// The design font must resolve to one of a few known faces and must have glyphs for every Polish
// letter, in both weights.
void TestLayout::designFontHasEveryPolishLetter()
{
    // Where "MS Sans Serif" is missing, a metric-compatible face with Central European letters
    // stands in; which one must not depend on the machine's fontconfig defaults.
#ifdef Q_OS_WIN
    // Windows' "MS Sans Serif" is a bitmap font that does not scale: never that one there,
    // even where a face of that name is installed (the Wine test run installs one); Arial or
    // the face with its advance widths, which the fit table measures.
    const QStringList acceptable{"Arial", "Liberation Sans"};
#else
    // Any of these faces is accepted when it is the one the system actually resolves.
    const QStringList acceptable{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"};
#endif
    // Regular and bold can resolve to different faces, so both weights are checked.
    for (bool bold : {false, true}) {
        const QFont font = design::font({24, bold, false});
        // QFontInfo reports the face actually matched, not the family that was requested.
        const QString family = QFontInfo(font).family();
        QVERIFY2(acceptable.contains(family), qPrintable(family));
        // A raw font built from the matched face shows whether that face itself has each glyph,
        // without any fallback to another font.
        const QRawFont raw = QRawFont::fromFont(font);
        for (QChar c : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"))
            QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
    }
}

// Creates the application object the widget tests need and runs every private slot in order. The
// moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
