// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/aboutbox.h"

#include "widgets/controls.h"
#include "widgets/label.h"
#include "windows/messagebox.h"
#include "widgets/picturebox.h"
#include "assets/artwork.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>

#include <utility>

using design::TwipsRect;

namespace {

// The author's name, put after "Autor:" on the author label and, once loaded, into the window's
// accessible description.
const QString kAuthor = QStringLiteral("Zyrkwa Ombelia");

// A horizontal line control: from (x1, y) to (x2, y) in twips, `width` pixels thick.
class LineControl : public QWidget
{
public:
    // The coordinates are twips, each turned into pixels by design::px. The width counts both end
    // pixels, px(x2) − px(x1) + 1, and `width` is the height in pixels, not twips.
    LineControl(const QString& name, int x1, int x2, int y, QRgb colour, int width, QWidget* parent)
        : QWidget(parent), m_colour(colour)
    {
        setObjectName(name);
        // The line takes no mouse events, so a click on it reaches whatever lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(design::px(x1), design::px(y), design::px(x2) - design::px(x1) + 1, width);
    }

protected:
    // Fills the whole widget rectangle with the one colour, so the line's thickness is exactly the
    // widget's height.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

// Each label built here gets the button colour of the parent's palette as its background and left
// alignment. `text` is passed on unchanged, so labels made with std::nullopt differ from the black
// ones only in that field.
Label* makeLabel(const QString& name, const QString& caption, const TwipsRect& place,
                 std::optional<QRgb> text, QWidget* parent)
{
    Label::Look look;
    look.back = parent->palette().color(QPalette::Button);
    look.text = text;
    look.alignment = Qt::AlignLeft;
    return new Label(name, caption, place, look, parent);
}


}  // namespace

AboutBox::AboutBox(QString title, MessagePresenter& messages, PlatformFactory systemInformation,
                   PictureStore& pictures, QWidget* parent)
    : Form(kName, parent), m_programTitle(std::move(title)), m_messages(messages),
      m_systemInformation(std::move(systemInformation))
{
    setWindowIcon(QIcon(artwork::picture(u"about.ico")));
    const QRgb black = design::bgr(0x00000000);

    // In the designed order, each under its name in the design; later controls lie above
    // earlier ones.
    auto* picture = new PictureBox(QStringLiteral("picIcon"), client());
    // The picture sits at the client area's top-left corner, 1080 by 1230 twips.
    picture->setGeometry(TwipsRect{0, 0, 1080, 1230}.toPixels());
    picture->setBackColour(palette().color(QPalette::Button));
    picture->setPicture(pictures.load(artwork::picture(u"about.gif")));
    m_picture = picture;
    QPushButton* okButton =
        makeButton(QStringLiteral("cmdOK"), QString(), {4245, 2625, 1260, 345}, std::nullopt, client());
    m_okButton = okButton;
    QPushButton* systemInformationButton = makeButton(
        QStringLiteral("cmdSysInfo"), QString(), {4260, 3075, 1245, 345}, std::nullopt, client());
    m_systemInformationButton = systemInformationButton;
    m_author = makeLabel(QStringLiteral("Label1"), QString(), {1200, 480, 2895, 255}, std::nullopt,
                         client());
    // The separator, etched: a grey line, and a white one drawn over it a pixel lower.
    new LineControl(QStringLiteral("Line1(1)"), 90, 5654, 2445, design::bgr(0x00808080), 1,
                    client());
    m_description = makeLabel(QStringLiteral("lblDescription"), QString(),
                              {1890, 1125, 3045, 1170}, black, client());
    m_title = makeLabel(QStringLiteral("lblTitle"), QString(), {1200, 120, 3765, 240}, black,
                        client());
    // Created after Line1(1), so it lies above it. At 2460 twips against 2445 it starts 15 twips
    // lower and, at 105 against 90, 15 twips further right, leaving the grey edge showing.
    new LineControl(QStringLiteral("Line1(0)"), 105, 5654, 2460, design::bgr(0x00FFFFFF), 2,
                    client());
    m_version = makeLabel(QStringLiteral("lblVersion"), QString(), {1290, 780, 3645, 225},
                          std::nullopt, client());
    m_disclaimer = makeLabel(QStringLiteral("lblDisclaimer"), QString(), {255, 2625, 3870, 825},
                             black, client());

    // Because the same button is made default and cancel below, Enter and Escape also end here and
    // close the box.
    connectEvent(okButton, &QPushButton::clicked, [this] { close(); });
    connectEvent(systemInformationButton, &QPushButton::clicked, &AboutBox::startSystemInformation);

    // Only these three controls take part in the tab order; labels and lines are left out.
    setTabOrderList({okButton, picture, systemInformationButton});
    setDefaultButton(okButton);
    setCancelButton(okButton);
    setBorder(Border::FixedDialog);
    setClientSize(5730, 3555);
    // Opens with its client area at a fixed place on the screen, not centred.
    setPlacement(Placement::Manual);
    // size() is the size that setBorder and setClientSize have just set, so this call must come
    // after them. The top-left is (2340, 1935) twips converted to pixels.
    setGeometry(QRect(QPoint(design::px(2340), design::px(1935)), size()));
    // m_loaded is still false here, so the labels get their placeholder texts.
    retranslate();
}

void AboutBox::load()
{
    // The flag must be set before retranslate so that it takes the loaded branch. Later
    // retranslations, for example after a language change, then keep the title and version.
    m_loaded = true;
    retranslate();
}

void AboutBox::retranslate()
{
    // Before the load step the labels hold their designed placeholders; from it on, the
    // program's title and version.
    if (m_loaded) {
        // %1 is the program title: a title "Kalkulator" gives "informacje Kalkulator".
        setWindowTitle(tr("informacje %1").arg(m_programTitle));
        m_version->setText(tr("Wersja %1").arg(QCoreApplication::applicationVersion()));
        m_title->setText(m_programTitle);
    } else {
        setWindowTitle(tr("About MyApp"));
        m_version->setText(tr("Wersja"));
        m_title->setText(tr("Tytuł programu:"));
    }
    // The same text serves as both of the picture's accessible names.
    const QString pictureName = tr("Obrazek, sześcian, stożek, kula i znaki działań");
    m_picture->setAccessibleNames(pictureName, pictureName);
    m_okButton->setText(tr("OK"));
    m_okButton->setAccessibleDescription(tr("Zamyka informacje o programie"));
    m_systemInformationButton->setText(tr("&System Info..."));
    m_systemInformationButton->setAccessibleDescription(
        tr("Informacje o systemie, uruchamia systemowe narzędzie z informacjami o komputerze"));
    m_author->setText(tr("Autor: %1").arg(kAuthor));
    m_description->setAccessibleDescription(tr("Opis programu"));
    m_title->setAccessibleDescription(tr("Tytuł programu"));
    m_disclaimer->setText(tr("Uwaga..."));
    m_disclaimer->setAccessibleDescription(tr("Uwagi o programie"));
    // A reader says a window's description as the window opens: what the box tells, without
    // the labels' colons, which a reader would say as a word.
    if (m_loaded) {
        // Before load, this call is skipped and the window keeps whatever accessible description
        // it already had.
        setAccessibleDescription(
            tr("Informacje o programie %1, wersja %2, autor %3")
                .arg(m_programTitle, QCoreApplication::applicationVersion(), kAuthor));
    }
}

void AboutBox::startSystemInformation()
{
    // A factory that is empty, or one that hands out null, leaves no platform; that case shows the
    // same message as a failed start.
    const std::unique_ptr<sysinfo::RegistryPlatform> platform =
        m_systemInformation ? m_systemInformation() : nullptr;
    if (!platform || !sysinfo::StartSysInfo(*platform))
        m_messages.show(tr("System Information Is Unavailable At This Time"), this);
}
