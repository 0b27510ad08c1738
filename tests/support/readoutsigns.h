// SPDX-License-Identifier: GPL-3.0-or-later
// The signs that Debian's speech-dispatcher reads out as words at Orca's default punctuation
// level ("most"), such as ":" as "dwukropek" and "-" as "minus": none may stand in a text
// written to be heard. Sentence punctuation (". , ! ?") is not read out.
#pragma once

#include <QRegularExpression>
#include <QString>

// The first sign in `text` that a reader would say as a word, or an empty string.
inline QString readOutSign(const QString& text)
{
    static const QRegularExpression signs(
        QStringLiteral("[:;()\\[\\]{}\"\u201C\u201D\u201E'/\\\\*_#&@|~^`<>=+%\u00A7-]"));
    return signs.match(text).captured();
}
