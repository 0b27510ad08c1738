// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/helpscreen.h"

#include "widgets/controls.h"
#include "widgets/label.h"
#include "assets/artwork.h"

#include <QIcon>

HelpScreen::HelpScreen(QWidget* parent) : Form(kName, parent)
{
    setWindowIcon(QIcon(artwork::picture(u"pomoc.ico")));

    Label::Look look;
    look.back = Qt::white;
    look.font = design::FontSpec{9.75, false, false};
    look.alignment = Qt::AlignLeft;
    look.frame = true;
    m_text = new Label(QStringLiteral("Label1"), QString(), {240, 120, 4455, 3015}, look, client());

    // Lies above the label and overlaps its lower edge by one pixel; neither default nor
    // cancel button, so only Enter or Space on it closes the screen.
    m_closeButton = makeButton(QStringLiteral("Command1"), QString(), {2040, 3120, 975, 375},
                               std::nullopt, client());
    connectEvent(m_closeButton, &QPushButton::clicked, [this] { close(); });

    setTabOrderList({m_closeButton});
    setBorder(Border::Sizable);
    setClientSize(4935, 3525);
    retranslate();
}

void HelpScreen::retranslate()
{
    setWindowTitle(tr("opis programu"));
    m_text->setText(helpText());
    m_closeButton->setText(tr("zamknij"));
    m_text->setAccessibleDescription(tr("Opis programu i jego obsługi"));
    m_closeButton->setAccessibleDescription(tr("Zamyka opis programu"));
    // A reader says a window's description as the window opens. The text on view is for the
    // eye (the mouse, "gra/nowa"); a listener hears the keys instead, briefly.
    setAccessibleDescription(
        tr("Tematy są pod F10 i strzałką w prawo. Enter daje przykład, wpisz wynik i naciśnij "
           "Enter. Po dziesięciu dobrych odpowiedziach dostajesz ocenę. Nowa gra jest w menu gra. "
           "Enter zamyka opis."));
}

QString HelpScreen::helpText()
{
    return tr(
        "Program służy do ćwiczeń pamięciowych działań na liczbach naturalnych. Aby zacząć grę "
        "wystarczy wybrać na planszy początkowej odpowiedni temat, a potem przycisnąć przycisk "
        "\"zadaj przykład\". Po wyświetleniu rachuśki należy wpisać w okienko liczbę, która jest "
        "wynikiem rachuśki i nacisnąć przycisk \"sprawdź\".Przyciski można obsługiwać myszką lub "
        "klawiszem \"enter\". Po zakończeniu grę można rozpocząć od nowa wybierając gra/nowa lub "
        "wrócić do planszy początkowej wybierając gra/powrót do menu.");
}
