// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for reading the answer box: the numeric test and the 16-bit conversion.
//
// Every input is judged twice: by parseAnswer() and by a reference model written here from
// the rules alone (a regular expression for the grammar, the C library's strtod for the
// value and the floating-point unit's round-to-nearest-even). They must agree on every input,
// and any text of at most three characters must be rejected, fit, or not fit -- nothing else.
#include "rules/numbertext.h"

#include <QLocale>
#include <QString>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
// GCC's optimiser warns inside <regex> under the sanitizers; the warning is about the
// library's own code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#include <string>

namespace {

struct Expected
{
    bool numeric = false;
    bool fits = false;
    int value = 0;
};

// The reference model. The user's decimal separator comes from the locale, as for the program.
Expected reference(const QString& text)
{
    const QString own = QLocale().decimalPoint();
    // Narrow to ASCII; the one non-ASCII character allowed is the user's own separator.
    std::string narrow;
    for (QChar c : text) {
        if (own.size() == 1 && c == own.front() && c.unicode() > 0x7F)
            narrow += '.';
        else if (c.unicode() == 0 || c.unicode() > 0x7F)
            return {};
        else
            narrow += char(c.unicode());
    }
    if (own.size() == 1 && own.front().unicode() <= 0x7F && own.front().unicode() != 0)
        for (char& ch : narrow)
            if (ch == char(own.front().unicode()))
                ch = '.';

    static const std::regex grammar(
        "[ \\t]*([+-]?)([0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE]([+-]?[0-9]+))?[ \\t]*");
    std::smatch m;
    if (!std::regex_match(narrow, m, grammar))
        return {};

    std::string mantissa = m[2].str();
    for (char& ch : mantissa)
        if (ch == ',')
            ch = '.';
    // Exponents far beyond any that matters are clamped, so strtod sees a sane text.
    std::string exponent = m[3].matched ? m[3].str() : "0";
    const bool negativeExponent = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+'))
        exponent.erase(0, 1);
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size()));
    if (exponent.size() > 6)
        exponent = "999999";
    // (push_back: GCC 12 at -O3 takes assigning "0" here for an overlapping copy, -Wrestrict.)
    if (exponent.empty())
        exponent.push_back('0');
    const std::string spelled =
        m[1].str() + mantissa + "e" + (negativeExponent ? "-" : "") + exponent;
    const double v = std::strtod(spelled.c_str(), nullptr);

    Expected e;
    e.numeric = true;
    if (!std::isfinite(v) || std::fabs(v) > 1e6)
        return e;
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0)
        return e;
    e.fits = true;
    e.value = int(r);
    return e;
}

[[noreturn]] void fail(const QString& text, const char* what, const Answer& got,
                       const Expected& want)
{
    std::fprintf(
        stderr,
        "answer fuzz: %s for \"%s\" (got kind %d value %d, expected numeric %d fits %d value %d)\n",
        what, text.toUtf8().constData(), int(got.kind), int(got.value), int(want.numeric),
        int(want.fits), want.value);
    std::abort();
}

// The first byte picks the user's decimal separator and how the rest becomes text.
QString decode(const std::uint8_t* data, std::size_t size)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::Polish, QLocale::Poland),
                                      QLocale(QLocale::Arabic, QLocale::Egypt),
                                      QLocale(QLocale::German, QLocale::Switzerland)};
    const std::uint8_t mode = size ? data[0] : 0;
    QLocale::setDefault(locales[(mode >> 1) % 4]);
    const char* bytes = reinterpret_cast<const char*>(data + (size ? 1 : 0));
    const std::size_t n = size ? size - 1 : 0;
    if (mode & 1) {
        // Any sequence of UTF-16 units, lone surrogates and zeros included.
        QString text;
        for (std::size_t at = 0; at + 1 < n; at += 2)
            text += QChar(char16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8));
        return text;
    }
    return QString::fromLatin1(bytes, qsizetype(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::setlocale(LC_NUMERIC, "C");  // strtod of the reference reads "." only
    const QString text = decode(data, size);
    const Answer got = parseAnswer(text);
    const Expected want = reference(text);

    if (isNumeric(text) != want.numeric)
        fail(text, "numeric test disagrees", got, want);
    if ((got.kind != Answer::Kind::NotANumber) != want.numeric)
        fail(text, "parseAnswer's numeric test disagrees", got, want);
    if (want.numeric && (got.kind == Answer::Kind::Fits) != want.fits)
        fail(text, "fits disagrees", got, want);
    if (want.fits && got.value != want.value)
        fail(text, "value disagrees", got, want);

    // What the three-character answer box can hold: rejected, a value in range, or too large.
    if (text.size() <= 3) {
        switch (got.kind) {
        case Answer::Kind::NotANumber:
        case Answer::Kind::DoesNotFit:
            break;
        case Answer::Kind::Fits: {
            const bool exponent = text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
            const int low = exponent ? -32768 : -99;
            const int high = exponent ? 32767 : 999;
            if (got.value < low || got.value > high)
                fail(text, "three characters out of range", got, want);
            break;
        }
        default:
            fail(text, "unknown kind", got, want);
        }
    }
    return 0;
}
