// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls.h"

#include "widgets/actiongate.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>

namespace {

// Qt consults a line edit's validator on every change of its text -- typed, pasted, set by
// the program or by an accessibility tool -- and takes the text as the validator leaves it.
class TextBoxGuard final : public QValidator
{
public:
    TextBoxGuard(QLineEdit* box, int characters, const ActionGate& gate)
        : QValidator(box), m_box(box), m_characters(characters), m_gate(gate),
          m_kept(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_kept = text; });
    }

    State validate(QString& input, int& pos) const override
    {
        if (input != m_kept) {
            if (!m_gate.mayAct(m_box)) {
                input = m_kept;
            } else {
                const qsizetype end = fit(input);
                pos = int(end);
            }
        }
        pos = std::clamp(pos, 0, int(input.size()));
        return Acceptable;
    }

    int characters() const { return m_characters; }

private:
    // Turns `input` into the kept text with what was put in its place cut to what fits: whole
    // characters from its start, none once the box is full. Returns where the cut part ends.
    qsizetype fit(QString& input) const
    {
        // What changed lies between the part both texts start with and the part both end with;
        // neither part splits a surrogate pair.
        const qsizetype shorter = std::min(input.size(), m_kept.size());
        qsizetype head = 0;
        while (head < shorter && input[head] == m_kept[head])
            ++head;
        if (head > 0 && input[head - 1].isHighSurrogate())
            --head;
        qsizetype tail = 0;
        while (tail < shorter - head &&
               input[input.size() - 1 - tail] == m_kept[m_kept.size() - 1 - tail])
            ++tail;
        if (tail > 0 && input[input.size() - tail].isLowSurrogate())
            --tail;
        // Halves of characters that lost their other half are no characters at all.
        const QStringView changed = QStringView(input).mid(head, input.size() - head - tail);
        QString put;
        for (qsizetype n = 0; n < changed.size(); ++n) {
            if (changed[n].isHighSurrogate() && n + 1 < changed.size() &&
                changed[n + 1].isLowSurrogate()) {
                put += changed.mid(n, 2);
                ++n;
            } else if (!changed[n].isSurrogate()) {
                put += changed[n];
            }
        }
        const QString before = m_kept.left(head);
        const QString after = m_kept.right(tail);
        // Longest first: a paste keeps as much of its start as fits. Joined to the kept text,
        // the put part can lose at most one character at either end, so a part longer than the
        // box by more than two can never fit: a huge paste costs no more than a short one.
        QList<qsizetype> ends;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, put);
        for (qsizetype b = finder.toNextBoundary(); b > 0 && ends.size() < m_characters + 2;
             b = finder.toNextBoundary())
            ends.prepend(b);
        ends.append(0);
        for (qsizetype end : std::as_const(ends)) {
            QString candidate = before + put.left(end) + after;
            if (visibleCharacters(candidate) <= m_characters || end == 0) {
                input = std::move(candidate);
                return head + end;
            }
        }
        return head;
    }

    QLineEdit* m_box;
    int m_characters;
    const ActionGate& m_gate;
    QString m_kept;  // the text as it was last accepted
};

// A line edit that takes the focus by Tab (or from a disabled button handing it on) selects its
// text at once, and Qt reports the selection and the caret before the focus: Orca then takes
// the box as focused from the caret and says nothing. The box takes the focus as any other
// way, which reports only the focus, and selects its text right after.
class SelectAfterFocus final : public QObject
{
public:
    explicit SelectAfterFocus(QLineEdit* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_box, &plain);
        // Only the box as it took the focus: a key typed meanwhile is not to be selected.
        QMetaObject::invokeMethod(
            this,
            [this, text = m_box->text(), cursor = m_box->cursorPosition()] {
                if (m_box->hasFocus() && !m_box->hasSelectedText() && m_box->text() == text &&
                    m_box->cursorPosition() == cursor)
                    m_box->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    QLineEdit* m_box;
};

}  // namespace

int visibleCharacters(const QString& text)
{
    int count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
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
                       const ActionGate& gate, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place.toPixels());
    box->setFont(design::font(font));
    box->setAlignment(alignment | Qt::AlignVCenter);
    // Qt's own maximum length counts UTF-16 units and would cut a character in two; the guard
    // counts what a reader sees instead.
    box->setValidator(new TextBoxGuard(box, characters, gate));
    new SelectAfterFocus(box);
    box->setFrame(true);
    // No context menu: Qt's lists its actions (undo, select all) in English, and they have no
    // place in a child's drill; the keys for them still work.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

int characterLimit(const QLineEdit* box)
{
    const auto* guard = dynamic_cast<const TextBoxGuard*>(box->validator());
    return guard ? guard->characters() : box->maxLength();
}
