// SPDX-License-Identifier: GPL-3.0-or-later
// How every label writes a number, and how typed answers are read.
#pragma once

#include <QString>
#include <QtGlobal>

// A blank before a number that is not negative, "-" before a negative one: 7 -> " 7", -3 -> "-3".
QString numberText(qint64 n);

// The outcome of reading the answer box.
struct Answer
{
    enum class Kind {
        NotANumber,  // fails the numeric test: the child is asked to type a number
        Fits,        // numeric, and its rounded value fits a signed 16-bit integer
        DoesNotFit,  // numeric, but too large for 16 bits (only forms like "1e5" get there)
    };
    Kind kind = Kind::NotANumber;
    qint16 value = 0;  // meaningful only for Kind::Fits
};

// The numeric test. Accepted, with optional blanks (spaces or tabs) around the whole text:
//   [sign] digits [separator [digits]] [exponent]   or   [sign] separator digits [exponent]
// where sign is "+" or "-", separator is "," or "." (or the user's own decimal separator),
// and exponent is "e" or "E", an optional sign and at least one digit. Everything else,
// including empty text, a lone sign or separator and any word, is not a number.
bool isNumeric(const QString& text);

// The numeric test followed by the 16-bit conversion: the value is rounded to the nearest
// whole number with a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
Answer parseAnswer(const QString& text);

// Rounds half to even without depending on the floating-point environment.
double roundHalfEven(double v);
