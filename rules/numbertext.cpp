// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/numbertext.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

QString numberText(qint64 n)
{
    // A non-negative number gets a blank where a minus sign would stand: 7 gives " 7", -7 gives
    // "-7".
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3 and fraction 0.5,
// so it gives -2.
double roundHalfEven(double v)
{
    const double lower = std::floor(v);
    const double fraction = v - lower;
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isDecimalSeparator(QChar c)
{
    // Comma and point are accepted in every locale; the locale's separator is looked up on each
    // call.
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        return true;
    // The user's own separator, where the locale uses neither of the two above.
    const QString own = QLocale().decimalPoint();
    return own.size() == 1 && own.front() == c;
}

// A text that follows the grammar, taken apart.
struct Spelling
{
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    long exponent = 0;  // saturated far beyond any value that could still fit
};

// The grammar: blanks, an optional sign, digits, an optional separator with digits, at least one
// digit in either part, then an optional exponent with at least one digit, then blanks. Anything
// left over rejects the text, so "1,5e2" is taken but ".", "1e" and "1 2" are not.
std::optional<Spelling> spell(const QString& text)
{
    qsizetype pos = 0;
    qsizetype end = text.size();
    while (pos < end && isBlank(text[pos]))
        ++pos;
    while (end > pos && isBlank(text[end - 1]))
        --end;

    Spelling s;
    if (pos < end && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
        s.negative = text[pos++] == QLatin1Char('-');
    while (pos < end && isDigit(text[pos]))
        s.integerDigits += char(text[pos++].unicode());
    if (pos < end && isDecimalSeparator(text[pos])) {
        ++pos;
        while (pos < end && isDigit(text[pos]))
            s.fractionDigits += char(text[pos++].unicode());
    }
    if (s.integerDigits.empty() && s.fractionDigits.empty())
        return std::nullopt;

    if (pos < end && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
            negativeExponent = text[pos++] == QLatin1Char('-');
        int exponentDigits = 0;
        while (pos < end && isDigit(text[pos])) {
            // The cap keeps a long run of exponent digits from overflowing; a million is still far
            // enough to leave the magnitude Huge or Tiny.
            s.exponent = std::min(s.exponent * 10 + (text[pos++].unicode() - '0'), 1'000'000L);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
        if (negativeExponent)
            s.exponent = -s.exponent;
    }
    if (pos != end)
        return std::nullopt;
    return s;
}

// Where a number lies: 0, below one hundredth, or how many digits stand before its point.
enum class Magnitude { Zero, Tiny, Moderate, Huge };

Magnitude magnitudeOf(const Spelling& s)
{
    // For "123.4" three digits stand before the point; with an integer part of zeros only, the
    // zeros after the point count negatively, so "0.05" gives -1 and "0.005" gives -2.
    const auto intStart = s.integerDigits.find_first_not_of('0');
    long digitsBeforePoint = 0;
    if (intStart != std::string::npos) {
        digitsBeforePoint = long(s.integerDigits.size() - intStart);
    } else {
        const auto fracStart = s.fractionDigits.find_first_not_of('0');
        if (fracStart == std::string::npos)
            return Magnitude::Zero;
        digitsBeforePoint = -long(fracStart);
    }
    // The exponent shifts the point: "1.2e3" has 1 digit plus 3, so 4, Moderate; "1234567" has 7,
    // Huge.
    const long scaled = digitsBeforePoint + s.exponent;
    if (scaled > 6)
        return Magnitude::Huge;  // at least 1 000 000, far outside 16 bits
    if (scaled < -1)
        return Magnitude::Tiny;  // below 0.01, which rounds to 0
    return Magnitude::Moderate;
}

}  // namespace

// Tests the grammar only; a text too large for 16 bits still counts as numeric.
bool isNumeric(const QString& text)
{
    return spell(text).has_value();
}

Answer parseAnswer(const QString& text)
{
    const std::optional<Spelling> s = spell(text);
    if (!s)
        return {};
    switch (magnitudeOf(*s)) {
    case Magnitude::Zero:
    case Magnitude::Tiny:
        // Zero and Tiny both answer 0 whatever the sign, so "-0" and "0.004" both fit as 0.
        return {Answer::Kind::Fits, 0};
    case Magnitude::Huge:
        return {Answer::Kind::DoesNotFit, 0};
    case Magnitude::Moderate:
        break;
    }
    // Only a handful of significant digits matter at this size; the C-locale spelling keeps
    // the conversion independent of the user's locale.
    std::string spelled = (s->integerDigits.empty() ? "0" : s->integerDigits) + '.' +
                          (s->fractionDigits.empty() ? "0" : s->fractionDigits) + 'e' +
                          std::to_string(s->exponent);
    double value = 0.0;
    std::from_chars(spelled.data(), spelled.data() + spelled.size(), value);
    // The sign is put back only after the conversion, so rounding sees the true signed value.
    const double rounded = roundHalfEven(s->negative ? -value : value);
    // The range is checked after rounding: 32767.4 fits as 32767, 32767.5 rounds to 32768 and does
    // not fit, and -32768.5 rounds to even -32768 and fits.
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return {Answer::Kind::DoesNotFit, 0};
    return {Answer::Kind::Fits, static_cast<qint16>(rounded)};
}
