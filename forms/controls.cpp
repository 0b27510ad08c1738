// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/controls.h"

#include "forms/form.h"

#include <QValidator>

namespace {

// Qt consults a line edit's validator on every change of its text -- typed, pasted, set by
// the program or by an accessibility tool -- and takes the text as the validator leaves it.
class TextBoxGuard final : public QValidator
{
public:
    TextBoxGuard(QLineEdit* box, int characters)
        : QValidator(box), m_box(box), m_characters(characters), m_kept(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_kept = text; });
    }

    State validate(QString& input, int& pos) const override
    {
        if (input != m_kept) {
            const auto* form = qobject_cast<const Form*>(m_box->window());
            if (form && !form->mayAct(m_box))
                input = m_kept;
            else
                input = wholeCharacters(input, m_characters);
        }
        pos = std::min(pos, int(input.size()));
        return Acceptable;
    }

    int characters() const { return m_characters; }

private:
    QLineEdit* m_box;
    int m_characters;
    QString m_kept;  // the text as it was last accepted
};

}  // namespace

QString wholeCharacters(const QString& text, int limit)
{
    QString kept;
    int count = 0;
    for (qsizetype n = 0; n < text.size() && count < limit; ++n) {
        const QChar c = text[n];
        const bool pair =
            c.isHighSurrogate() && n + 1 < text.size() && text[n + 1].isLowSurrogate();
        if (c.isSurrogate() && !pair)
            continue;
        const qsizetype units = pair ? 2 : 1;
        kept += text.mid(n, units);
        n += units - 1;
        ++count;
    }
    return kept;
}

QPushButton* makeButton(const QString& name, const QString& caption, const design::TwipsRect& place,
                        const std::optional<design::FontSpec>& font, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place.toPixels());
    if (font)
        button->setFont(design::font(*font));
    // Enter on a focused button is the window's business (Form), so that only the button
    // the window names is its default.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLineEdit* makeTextBox(const QString& name, const design::TwipsRect& place,
                       const design::FontSpec& font, Qt::Alignment alignment, int characters,
                       QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place.toPixels());
    box->setFont(design::font(font));
    box->setAlignment(alignment | Qt::AlignVCenter);
    // Qt counts its limit in UTF-16 units and would cut a character in two; room for every
    // character to take two, and the guard keeps the first whole characters.
    box->setMaxLength(2 * characters);
    box->setValidator(new TextBoxGuard(box, characters));
    box->setFrame(true);
    // No context menu: its actions (undo, select all) have no place in a child's drill.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

int characterLimit(const QLineEdit* box)
{
    const auto* guard = dynamic_cast<const TextBoxGuard*>(box->validator());
    return guard ? guard->characters() : box->maxLength();
}
