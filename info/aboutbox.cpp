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

const QString kAuthor = QStringLiteral("Zyrkwa Ombelia");

// A horizontal line control: from (x1, y) to (x2, y) in twips, `width` pixels thick.
class LineControl : public QWidget
{
public:
    LineControl(const QString& name, int x1, int x2, int y, QRgb colour, int width, QWidget* parent)
        : QWidget(parent), m_colour(colour)
    {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(design::px(x1), design::px(y), design::px(x2) - design::px(x1) + 1, width);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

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
    setWindowTitle(QStringLiteral("About MyApp"));
    setWindowIcon(QIcon(artwork::picture(u"about.ico")));
    const QRgb black = design::bgr(0x00000000);

    // In the designed order, each under its name in the design; later controls lie above
    // earlier ones.
    auto* picture = new PictureBox(QStringLiteral("picIcon"), client());
    picture->setGeometry(TwipsRect{0, 0, 1080, 1230}.toPixels());
    picture->setBackColour(palette().color(QPalette::Button));
    picture->setPicture(pictures.load(artwork::picture(u"about.gif")));
    const QString pictureName = tr("Obrazek, sześcian, stożek, kula i znaki działań");
    picture->setAccessibleNames(pictureName, pictureName);
    QPushButton* okButton = makeButton(QStringLiteral("cmdOK"), QStringLiteral("OK"),
                                       {4245, 2625, 1260, 345}, std::nullopt, client());
    // The buttons' captions are not Polish; their descriptions say in Polish what they do.
    okButton->setAccessibleDescription(QStringLiteral("Zamyka informacje o programie"));
    QPushButton* systemInformationButton =
        makeButton(QStringLiteral("cmdSysInfo"), QStringLiteral("&System Info..."),
                   {4260, 3075, 1245, 345}, std::nullopt, client());
    systemInformationButton->setAccessibleDescription(
        tr("Informacje o systemie, uruchamia systemowe narzędzie z informacjami o komputerze"));
    makeLabel(QStringLiteral("Label1"), QStringLiteral("Autor: %1").arg(kAuthor),
              {1200, 480, 2895, 255}, std::nullopt, client());
    // The separator, etched: a grey line, and a white one drawn over it a pixel lower.
    new LineControl(QStringLiteral("Line1(1)"), 90, 5654, 2445, design::bgr(0x00808080), 1,
                    client());
    Label* description = makeLabel(QStringLiteral("lblDescription"), QString(),
                                   {1890, 1125, 3045, 1170}, black, client());
    description->setAccessibleDescription(QStringLiteral("Opis programu"));
    m_title = makeLabel(QStringLiteral("lblTitle"), QStringLiteral("Tytuł programu:"),
                        {1200, 120, 3765, 240}, black, client());
    m_title->setAccessibleDescription(QStringLiteral("Tytuł programu"));
    new LineControl(QStringLiteral("Line1(0)"), 105, 5654, 2460, design::bgr(0x00FFFFFF), 2,
                    client());
    m_version = makeLabel(QStringLiteral("lblVersion"), QStringLiteral("Wersja"),
                          {1290, 780, 3645, 225}, std::nullopt, client());
    Label* disclaimer = makeLabel(QStringLiteral("lblDisclaimer"), QStringLiteral("Uwaga..."),
                                  {255, 2625, 3870, 825}, black, client());
    disclaimer->setAccessibleDescription(QStringLiteral("Uwagi o programie"));

    connectEvent(okButton, &QPushButton::clicked, [this] { close(); });
    connectEvent(systemInformationButton, &QPushButton::clicked, &AboutBox::startSystemInformation);

    setTabOrderList({okButton, picture, systemInformationButton});
    setDefaultButton(okButton);
    setCancelButton(okButton);
    setBorder(Border::FixedDialog);
    setClientSize(5730, 3555);
    // Opens with its client area at a fixed place on the screen, not centred.
    setPlacement(Placement::Manual);
    setGeometry(QRect(QPoint(design::px(2340), design::px(1935)), size()));
}

void AboutBox::load()
{
    setWindowTitle(QStringLiteral("informacje ") + m_programTitle);
    m_version->setText(QStringLiteral("Wersja ") + QCoreApplication::applicationVersion());
    m_title->setText(m_programTitle);
    // A reader says a window's description as the window opens: what the box tells, without
    // the labels' colons, which a reader would say as a word.
    setAccessibleDescription(
        tr("Informacje o programie %1, wersja %2, autor %3")
            .arg(m_programTitle, QCoreApplication::applicationVersion(), kAuthor));
}

void AboutBox::startSystemInformation()
{
    const std::unique_ptr<sysinfo::RegistryPlatform> platform =
        m_systemInformation ? m_systemInformation() : nullptr;
    if (!platform || !sysinfo::StartSysInfo(*platform))
        m_messages.show(QString::fromLatin1(sysinfo::kUnavailableMessage), this);
}
