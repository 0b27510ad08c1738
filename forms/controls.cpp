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
    explicit TextBoxGuard(QLineEdit* box) : QValidator(box), m_box(box), m_kept(box->text())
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
                input = wholeCharacters(input, m_box->maxLength());
        }
        pos = std::min(pos, int(input.size()));
        return Acceptable;
    }

private:
    QLineEdit* m_box;
    QString m_kept;  // the text as it was last accepted
};

}  // namespace

QString wholeCharacters(const QString& text, int limit)
{
    QString kept;
    for (qsizetype n = 0; n < text.size(); ++n) {
        const QChar c = text[n];
        const bool pair =
            c.isHighSurrogate() && n + 1 < text.size() && text[n + 1].isLowSurrogate();
        if (c.isSurrogate() && !pair)
            continue;
        const qsizetype units = pair ? 2 : 1;
        if (kept.size() + units > limit)
            break;
        kept += text.mid(n, units);
        n += units - 1;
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
                       const design::FontSpec& font, Qt::Alignment alignment, int maxLength,
                       QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place.toPixels());
    box->setFont(design::font(font));
    box->setAlignment(alignment | Qt::AlignVCenter);
    // Typed or pasted, the box never holds more than this.
    box->setMaxLength(maxLength);
    box->setValidator(new TextBoxGuard(box));
    box->setFrame(true);
    // No context menu: its actions (undo, select all) have no place in a child's drill.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}
