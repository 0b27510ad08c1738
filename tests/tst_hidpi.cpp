// SPDX-License-Identifier: GPL-3.0-or-later
// High-density screens. ctest runs this at device pixel ratio 1 and, through
// QT_SCALE_FACTOR=2, at 2: the windows keep their logical layout at both, and every picture
// shows its designed pixels at 1 and its 2x rendering at 2, at the same logical size.
#include "info/aboutbox.h"
#include "assets/artwork.h"
#include "widgets/picturebox.h"
#include "tests/support/screennames.h"
#include "tests/support/screenfixture.h"
#include "menu/startscreen.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>

// Lets Operation travel through QVariant and QFETCH, as data columns of that type need.
Q_DECLARE_METATYPE(Operation)

namespace {

// The ratio this run is meant to have; the test fails rather than pass at the wrong one.
qreal expectedRatio()
{
    // Falls back to 1 when QT_SCALE_FACTOR is unset. QT_SCALE_FACTOR=2 yields 2.0. A value that
    // does not parse as a number yields 0, which no window's ratio matches, so
    // runsAtTheIntendedRatio fails.
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// A picture file's own pixels: its first frame, or an icon file's 32 x 32 entry.
QImage readPicture(const QString& path)
{
    // The loop runs at least once because imageCount() can report 0 for a format that does not
    // count its frames. Any file other than an icon returns on the first pass.
    QImageReader reader(path);
    for (int n = 0; n < qMax(1, reader.imageCount()); ++n) {
        // Frame 0 is already current, so only later entries need a jump. A failed jump ends the
        // search.
        if (n > 0 && !reader.jumpToImage(n))
            break;
        const QImage image = reader.read();
        // An icon file is searched entry by entry for its 32 x 32 image. If it has none, the
        // result is a null image, which the pixel test rejects.
        if (!path.endsWith(QLatin1String(".ico")) || image.size() == QSize(32, 32))
            return image.convertToFormat(QImage::Format_ARGB32);
    }
    // Reached only by an icon with no 32 x 32 entry, or a file whose reading stopped early.
    return {};
}

QString doubledFile(const QString& path)
{
    return QStringLiteral(":/assets/2x/") + QFileInfo(path).completeBaseName() +
           QStringLiteral("@2x.png");
}

// Alpha is ignored: both sides are opaque by the time they are compared.
bool sameColour(QRgb a, QRgb b)
{
    // Blending a smooth edge may round one step either way.
    return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 &&
           qAbs(qBlue(a) - qBlue(b)) <= 2;
}

// Blends an unpremultiplied ARGB pixel onto an opaque colour, rounding to the nearest step. For
// example, alpha 128 with red 255 over black gives (255*128 + 0 + 127) / 255 = 128. Alpha 255
// returns the top colour and alpha 0 returns the back colour.
QRgb over(QRgb top, QColor back)
{
    const int a = qAlpha(top);
    auto mix = [a](int t, int b) { return (t * a + b * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(top), back.red()), mix(qGreen(top), back.green()),
                mix(qBlue(top), back.blue()));
}

}  // namespace

// The fixture is installed once, and each test function starts from a reset one with no windows
// open.
class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { f.install(); }
    void cleanup() { f.reset(); }

    void runsAtTheIntendedRatio();
    void picturesAreDecodedWhenFirstNeeded();
    void framedBoxRedrawsAfterEveryChange();
    void layoutStaysLogical_data();
    void layoutStaysLogical();
    void picturesUseTheirRenderingForTheRatio_data();
    void picturesUseTheirRenderingForTheRatio();

private:
    ScreenFixture f;
};

// The ratio is compared exactly, so a run under the wrong scale factor fails here instead of
// passing the later checks at the wrong density.
void TestHiDpi::runsAtTheIntendedRatio()
{
    auto* s = f.show(screennames::kStart);
    QVERIFY(s);
    QCOMPARE(s->devicePixelRatio(), expectedRatio());
}

// In a program of its own: start-up decodes only what the menu shows, a drill screen its own
// pictures when it opens, the 2x renderings only on a high-density screen, and nothing is
// decoded twice.
void TestHiDpi::picturesAreDecodedWhenFirstNeeded()
{
    // dense is true only when the run is meant to use the 2x renderings.
    const bool dense = expectedRatio() > 1;
    // Keeps only the designed files, leaving out every path under "/2x/".
    auto designed = [](const QStringList& files) {
        QStringList own;
        for (const QString& file : files) {
            if (!file.contains(QLatin1String("/2x/")))
                own << file;
        }
        return own;
    };
    // Checks that no file appears twice in the decode list. It also checks that each 2x file was
    // decoded only on a dense run, and only alongside the designed file it renders.
    auto checkDoubled = [&](const QStringList& files) {
        QCOMPARE(QSet<QString>(files.cbegin(), files.cend()).size(), files.size());
        for (const QString& file : files) {
            if (!file.contains(QLatin1String("/2x/")))
                continue;
            QVERIFY2(dense, qPrintable(file));
            QVERIFY2(std::any_of(files.cbegin(), files.cend(),
                                 [&](const QString& own) { return doubledFile(own) == file; }),
                     qPrintable(file));
        }
    };

    // The picture store is shared by the whole program, so its list grows across every screen this
    // test opens.
    auto decodedFiles = [this] { return f.program().pictures().decodedFiles(); };
    QVERIFY(decodedFiles().isEmpty());  // a fresh program has read nothing
    QVERIFY(f.show(screennames::kStart));
    // The comparison is order-sensitive: the menu picture is decoded before the arrow.
    QCOMPARE(designed(decodedFiles()), QStringList({QStringLiteral(":/assets/menu.jpg"),
                                                    QStringLiteral(":/assets/arrow.gif")}));
    // On a dense run, each of the two menu pictures brings its 2x rendering along, giving 4.
    QCOMPARE(decodedFiles().size(), dense ? 4 : 2);
    checkDoubled(decodedFiles());

    // Earlier drill screens stay open, so each screen's expected files add to what was decoded
    // before.
    QStringList expected = designed(decodedFiles());
    for (Operation op : allOperations()) {
        const TopicDescription& t = topic(op);
        QVERIFY(f.show(t.name));
        // Lets work queued while the screen opened run before the decode list is read.
        QCoreApplication::processEvents();
        // A background picture is added without a duplicate check. The comparison is between sets,
        // so a repeat does no harm.
        if (!t.backgroundPicture.isEmpty())
            expected << artwork::picture(t.backgroundPicture);
        QList<PictureRow> rows{t.reward, t.emptyPicture};
        if (t.decoration)
            rows << *t.decoration;
        // Rows without a picture name are skipped, and a file shared with an earlier screen is
        // listed once.
        for (const PictureRow& row : std::as_const(rows)) {
            const QString file = artwork::picture(row.picture);
            if (!row.picture.isEmpty() && !expected.contains(file))
                expected << file;
        }
        const QStringList own = designed(decodedFiles());
        // Compared as sets because the order in which a screen decodes its own pictures is not
        // checked.
        QCOMPARE(QSet<QString>(own.cbegin(), own.cend()),
                 QSet<QString>(expected.cbegin(), expected.cend()));
        checkDoubled(decodedFiles());
    }

    // Closed and opened again, every screen finds its pictures already decoded.
    const QStringList before = decodedFiles();
    // Closes every drill screen. The start screen stays open.
    for (Operation op : allOperations())
        f.screens().find(topic(op).name)->close();
    // Runs the pending deletions so the closed screens are destroyed, not merely hidden, before
    // they are reopened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (Operation op : allOperations()) {
        // A screen still found here would be reused, which would not show whether the picture
        // cache survives.
        QVERIFY(!f.screens().find(topic(op).name));
        QVERIFY(f.show(topic(op).name));
        QCoreApplication::processEvents();
    }
    // Compares the whole list, order included, so a single repeated decode on reopening fails.
    QCOMPARE(decodedFiles(), before);
}

// A framed box keeps what it drew; every change must still show at once.
void TestHiDpi::framedBoxRedrawsAfterEveryChange()
{
    // A bare window with a single picture box, independent of any screen.
    QWidget window;
    window.resize(100, 100);
    auto* box = new PictureBox(QStringLiteral("box"), &window);
    box->setGeometry(10, 10, 40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The grab is in device pixels, so the logical point is scaled by the grab's ratio. Alpha is
    // masked off to compare plain RGB.
    auto pixelAt = [box](QPoint at) {
        const QImage shot = box->grab().toImage();
        return shot.pixel((QPointF(at) * shot.devicePixelRatio()).toPoint()) & 0xFFFFFF;
    };
    const QPoint inside(20, 20);
    QImage green(8, 8, QImage::Format_ARGB32);
    green.fill(Qt::green);

    box->setBackColour(Qt::red);
    // Each change is read back by a fresh grab, so a box that kept an old drawing would show the
    // previous colour.
    QCOMPARE(pixelAt(inside), 0xFF0000u);
    box->setBackColour(Qt::blue);
    QCOMPARE(pixelAt(inside), 0x0000FFu);
    box->setPicture(Picture(green));
    // The 8 x 8 picture covers the point (3, 3) inside the frame.
    QCOMPARE(pixelAt(QPoint(3, 3)), 0x00FF00u);
    // Clearing the picture brings back the blue background at the same point.
    box->setPicture(Picture());
    QCOMPARE(pixelAt(QPoint(3, 3)), 0x0000FFu);
    QCOMPARE(pixelAt(QPoint(0, 0)), 0x808080u);  // the edge's shadow
    // Growing the box must repaint the new area and redraw the frame at the new edge.
    box->resize(60, 60);
    QCOMPARE(pixelAt(QPoint(50, 50)), 0x0000FFu);
    QCOMPARE(pixelAt(QPoint(59, 59)), 0xFFFFFFu);  // the edge moved along
    box->setFrame(PictureBox::Frame::None);
    // Without a frame, the corner shows the background instead of the grey shadow.
    QCOMPARE(pixelAt(QPoint(0, 0)), 0x0000FFu);
}

// One row for each screen name the test support lists.
void TestHiDpi::layoutStaysLogical_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString& name : screennames::all())
        QTest::newRow(qPrintable(name)) << name;
}

// The client keeps its designed logical size at either ratio, and its grab has the device size.
// For example, a 382 x 237 client grabs as 764 x 474 at ratio 2.
void TestHiDpi::layoutStaysLogical()
{
    QFETCH(QString, screen);
    Form* s = f.show(screen);
    QVERIFY(s);
    QCOMPARE(s->client()->size(), s->designedClientSize());
    const QPixmap shot = s->client()->grab();
    QCOMPARE(shot.size(), s->designedClientSize() * expectedRatio());
    // Drill screens also check each label's place, converted from the design's units to pixels.
    if (auto* drill = qobject_cast<DrillScreen*>(s)) {
        const TopicDescription& t = drill->topic();
        // The pairs refer to the topic's own rows.
        const std::pair<const char*, const LabelRow&> labels[] = {
            {"Label1", t.firstNumber},  {"Label2", t.secondNumber},   {"Label3", t.verdict},
            {"Label4", t.correctCount}, {"Label5", t.wrongCount},     {"Label6", t.sign},
            {"Label7", t.equals},       {"Label8", t.resultsHeading}, {"Label9", t.endSign}};
        for (const auto& [name, row] : labels) {
            auto* w = s->findChild<QWidget*>(name);
            QVERIFY(w);
            QCOMPARE(w->geometry(), row.place.toPixels());
        }
        // Picture4 exists only on screens whose topic has a decoration.
        std::vector<std::pair<const char*, PictureRow>> pictures{{"Picture1", t.reward},
                                                                 {"Picture3", t.emptyPicture}};
        if (t.decoration)
            pictures.emplace_back("Picture4", *t.decoration);
        for (const auto& [name, row] : pictures) {
            // Boxes with a fixed designed size are not compared with their picture.
            if (!row.sizedToPicture)
                continue;
            // Sized to its picture: the designed picture's size, not its 2x rendering's.
            auto* box = s->findChild<PictureBox*>(name);
            QVERIFY(box);
            // The 4 extra pixels in each direction are measured against the picture's logical
            // size. At ratio 2, a box sized from the 2x rendering would be about twice that.
            QCOMPARE(box->size(), box->picture().size() + QSize(4, 4));
        }
    }
}

// Rows with fillSlot need one answered problem so the reward picture appears in the first slot.
// The box name "client" stands for the window's own background.
void TestHiDpi::picturesUseTheirRenderingForTheRatio_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("box");  // "client" for the window's background
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fillSlot");

    QTest::newRow("start: menu picture") << screennames::kStart << "Picture1"
                                         << ":/assets/menu.jpg" << false;
    QTest::newRow("start: arrow") << screennames::kStart << "Picture2"
                                  << ":/assets/arrow.gif" << false;
    QTest::newRow("dodawanie: puppy") << screennames::kDodawanie << "Picture4"
                                      << ":/assets/dodawanie-decoration.gif" << false;
    QTest::newRow("dodawanie: heart in a slot") << screennames::kDodawanie << "Picture2(0)"
                                                << ":/assets/dodawanie-reward.gif" << true;
    QTest::newRow("odejmowanie: rabbit background")
        << screennames::kOdejmowanie << "client"
        << ":/assets/odejmowanie-background.gif" << false;
    QTest::newRow("odejmowanie: icon image in a slot") << screennames::kOdejmowanie << "Picture2(0)"
                                                       << ":/assets/rachuski.ico" << true;
    QTest::newRow("mnozenie: tiger") << screennames::kMnozenie << "Picture4"
                                     << ":/assets/mnozenie-decoration.gif" << false;
    QTest::newRow("mnozenie: smiley in a slot") << screennames::kMnozenie << "Picture2(0)"
                                                << ":/assets/mnozenie-reward.gif" << true;
    QTest::newRow("dzielenie: bee") << screennames::kDzielenie << "Picture4"
                                    << ":/assets/dzielenie-decoration.gif" << false;
    QTest::newRow("dzielenie: airliner in a slot") << screennames::kDzielenie << "Picture2(0)"
                                                   << ":/assets/dzielenie-reward.ico" << true;
    QTest::newRow("about: picture") << screennames::kAbout << "picIcon"
                                    << ":/assets/about.gif" << false;
}

void TestHiDpi::picturesUseTheirRenderingForTheRatio()
{
    QFETCH(QString, screen);
    QFETCH(QString, box);
    QFETCH(QString, file);
    QFETCH(bool, fillSlot);
    Form* s = f.show(screen);
    QVERIFY(s);
    // Answers one problem so the slot's reward picture is shown.
    if (fillSlot) {
        auto* drill = qobject_cast<DrillScreen*>(s);
        QVERIFY(drill);
        f.answer(drill);
    }

    // The name "client" selects the form's client area, and any other name selects a child widget.
    QWidget* target = box == QLatin1String("client") ? s->client() : s->findChild<QWidget*>(box);
    QVERIFY(target);
    // Without a picture box, the picture fills the whole widget and blends onto the client's back
    // colour.
    QRect inner = target->rect();
    QColor back;
    if (auto* pictureBox = qobject_cast<PictureBox*>(target)) {
        // A picture box draws its picture inside its frame, onto its own back colour.
        inner = pictureBox->innerRect();
        back = pictureBox->backColour();
    } else {
        back = s->client()->backColour();
    }

    const qreal ratio = expectedRatio();
    const QImage designed = readPicture(file);
    QVERIFY(!designed.isNull());
    // At ratio 2, the expected pixels come from the 2x file, whose size must be exactly twice the
    // designed one. For example, a 32 x 32 icon entry pairs with a 64 x 64 rendering.
    const QImage source = ratio > 1 ? readPicture(doubledFile(file)) : designed;
    QCOMPARE(source.size(), designed.size() * ratio);

    // Where the window's own controls lie over the background, the picture does not show.
    QRegion covered;
    // The cover is kept in the target's logical coordinates from its visible direct children only.
    for (QWidget* child : target->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            covered += child->geometry();

    // RGB32 drops alpha, so the grab compares directly with the composited colours.
    const QImage shown = target->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), target->size() * ratio);
    // origin, width and height are all in device pixels. The compared area is clipped to both the
    // picture and the inner rectangle.
    const QPoint origin = inner.topLeft() * ratio;
    const int width = qMin(source.width(), int(inner.width() * ratio));
    const int height = qMin(source.height(), int(inner.height() * ratio));
    int compared = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QPoint device = origin + QPoint(x, y);
            // Each device pixel is mapped back to its logical pixel to test whether a control
            // covers it. Integer truncation puts both device pixels of a logical one under the
            // same test.
            if (covered.contains(QPoint(int(device.x() / ratio), int(device.y() / ratio))))
                continue;
            // The expected colour is the picture pixel blended onto the back colour it shows
            // against.
            const QRgb want = over(source.pixel(x, y), back);
            const QRgb got = shown.pixel(device);
            // Fails at the first differing pixel and reports both colours as six hex digits.
            if (!sameColour(got, want))
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1,%2 is #%3, the %4 picture has #%5")
                        .arg(x)
                        .arg(y)
                        .arg(got & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                        .arg(ratio > 1 ? QStringLiteral("2x") : QStringLiteral("designed"))
                        .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
            ++compared;
        }
    }
    // Guards against passing with nothing compared, for example when controls cover the whole
    // picture.
    QVERIFY(compared > 0);
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
