// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/topics.h"

#include "assets/artwork.h"

#include <QCoreApplication>

using design::bgr;
using T = TabStop;

namespace {

// Font sizes of the drill screens, in points.
constexpr design::FontSpec bold(double points)
{
    // The font column of the tables: the point size as given, which may be fractional (9.75, 13.5,
    // 17.25), with the second flag of design::FontSpec set. Being constexpr, each call inside the
    // tables is folded while compiling.
    return {points, true, false};
}
// Differs from bold only in the second flag, which it leaves off. Every topic uses it only for the
// two count labels.
constexpr design::FontSpec regular(double points)
{
    return {points, false, false};
}

// Short names for the alignment column so that each table row stays on one line. Neither names a
// vertical alignment; only the horizontal one is chosen.
constexpr auto kCentre = Qt::AlignHCenter;
constexpr auto kLeft = Qt::AlignLeft;
// An empty optional. In a LabelRow's text column it stands for the system's button-text colour, so
// a row using it sets no text colour of its own. PictureRow backs write std::nullopt directly for
// the system's button-face colour.
const std::optional<QRgb> kSystem;  // the system's colour

using artwork::kLavender;
// Written as the design tables write colours, &H00BBGGRR& with blue in the high byte, and turned
// by bgr into a QRgb at compile time. kLavender comes from artwork already converted and backs
// most signs, headings and pictures.
constexpr QRgb kPeach = bgr(0x00C0E0FF);
// kPeach backs the number and count labels of addition only. kPink does the same for subtraction
// and division, and kLightYellow for multiplication.
constexpr QRgb kPink = bgr(0x00FFC0FF);
constexpr QRgb kLightYellow = bgr(0x00C0FFFF);

}  // namespace

// Every entry uses designated initializers, which must follow TopicDescription's member order. A
// member left out takes its default, so only subtraction has a background picture, and only
// subtraction leaves decoration and decorationName at std::nullopt and nullptr. The result is the
// entry at int(operation), so the array order must match the enum values as well as each entry's
// .operation. The texts marked QT_TRANSLATE_NOOP stay source texts here and are translated where
// shown. Example slot row: addition's {120, 720, 4920, 735, 735} puts slot 3 at 120 + 720 * 3 =
// 2280 twips, and slot 9 ends at 6600 + 735 = 7335, inside the width 7485.
const TopicDescription& topic(Operation operation)
{
    // In the order of the operations; built on first use, so that it is there whenever asked.
    // clang-format off
    static const TopicDescription topics[] = {
        {
            .name = QStringLiteral("dodawanie"),
            .operation = Operation::Addition,
            .caption = QT_TRANSLATE_NOOP("topics", "dodawanie"),
            .signText = QStringLiteral("+"),
            .operatorText = QStringLiteral(" +"),
            .blinkPeriodMs = 300,
            .gameMenu = QT_TRANSLATE_NOOP("DrillScreen", "Gra"),
            .programMenu = QT_TRANSLATE_NOOP("DrillScreen", "Program"),
            .clientWidth = 7485,
            .clientHeight = 6090,
            .border = Form::Border::Sizable,
            .icon = QStringLiteral("dodawanie.ico"),
            //                 left, top, width, height     back             text             font           alignment
            .firstNumber    = {{240, 1560, 1215, 735},  kPeach,          kSystem,         bold(24),      kCentre},
            .sign           = {{1800, 1680, 495, 735},  kLavender,       kSystem,         bold(13.5),    kCentre},
            .secondNumber   = {{2640, 1560, 1215, 735}, kPeach,          kSystem,         bold(24),      kCentre},
            .equals         = {{4200, 1680, 495, 735},  kLavender,       kSystem,         bold(13.5),    kCentre},
            .verdict        = {{2160, 3360, 2895, 735}, kLavender,       bgr(0x000000FF), bold(13.5),    kCentre},
            .resultsHeading = {{5760, 2520, 1575, 615}, kLavender,       bgr(0x00C00000), bold(13.5),    kCentre},
            .correctCount   = {{5880, 3240, 1335, 615}, kPeach,          kSystem,         regular(9.75), kLeft},
            .wrongCount     = {{5880, 3840, 1335, 615}, kPeach,          kSystem,         regular(9.75), kLeft},
            .endSign        = {{2280, 840, 2655, 615},  bgr(0x0000FFFF), bgr(0x00C000C0), bold(24),      kCentre},
            .answerBox = {{5040, 1560, 1095, 735}, bold(24), kCentre},
            .askButton = {{240, 360, 1815, 495}, bold(9.75)},
            .checkButton = {{240, 3360, 1815, 495}, bold(9.75)},
            .progressRow = {120, 720, 4920, 735, 735, kLavender},
            .reward = {{5160, 3240, 735, 810}, bgr(0x00C0C0C0), true, true,
                 QStringLiteral("dodawanie-reward.gif"), false},
            .emptyPicture = {{6840, 1680, 615, 615}, kLavender, false, true, {}, false},
            .decoration = PictureRow{{5760, 120, 1575, 1335}, kLavender, false, false,
                 QStringLiteral("dodawanie-decoration.gif"), false},
            .tabOrder = {T::AskButton, T::AnswerBox, T::CheckButton, T::ProgressRow, T::Decoration},
            .rewardName = QT_TRANSLATE_NOOP("topics", "czerwone serce"),
            .rewardWord = QT_TRANSLATE_NOOP("topics", "Serce"),
            .decorationName = QT_TRANSLATE_NOOP("topics", "siedzący biały piesek"),
        },
        {
            .name = QStringLiteral("odejmowanie"),
            .operation = Operation::Subtraction,
            .caption = QT_TRANSLATE_NOOP("topics", "odejmowanie"),
            .signText = QStringLiteral("-"),
            .operatorText = QStringLiteral(" -"),
            .blinkPeriodMs = 500,
            .gameMenu = QT_TRANSLATE_NOOP("DrillScreen", "gra"),
            .programMenu = QT_TRANSLATE_NOOP("DrillScreen", "program"),
            .clientWidth = 7485,
            .clientHeight = 6375,
            .border = Form::Border::Sizable,
            .icon = QStringLiteral("odejmowanie.ico"),
            .backgroundPicture = QStringLiteral("odejmowanie-background.gif"),
            //                 left, top, width, height     back             text             font           alignment
            .firstNumber    = {{600, 1680, 1095, 735},  kPink,           kSystem,         bold(24),      kCentre},
            .sign           = {{2040, 1680, 375, 495},  kLavender,       kSystem,         bold(24),      kCentre},
            .secondNumber   = {{2640, 1680, 1095, 735}, kPink,           kSystem,         bold(24),      kCentre},
            .equals         = {{3960, 1800, 615, 495},  kLavender,       kSystem,         bold(24),      kCentre},
            .verdict        = {{2040, 3720, 3735, 855}, kLavender,       bgr(0x000000FF), bold(13.5),    kCentre},
            .resultsHeading = {{6000, 2760, 1335, 375}, kLavender,       bgr(0x00FF0000), bold(12),      kCentre},
            .correctCount   = {{6000, 3240, 1455, 495}, kPink,           kSystem,         regular(9.75), kLeft},
            .wrongCount     = {{6000, 3720, 1455, 495}, kPink,           kSystem,         regular(9.75), kLeft},
            .endSign        = {{2280, 600, 2415, 735},  bgr(0x0000FF00), bgr(0x00FF00FF), bold(24),      kCentre},
            .answerBox = {{4800, 1680, 1095, 735}, bold(24), kCentre},
            .askButton = {{5400, 360, 1695, 495}, bold(9.75)},
            .checkButton = {{360, 3720, 1575, 495}, bold(9.75)},
            .progressRow = {240, 720, 5160, 735, 855, kLavender},
            .reward = {{3840, 2520, 540, 540}, std::nullopt, true, true,
                 QStringLiteral("rachuski.ico"), true},
            .emptyPicture = {{4920, 2880, 855, 735}, kLavender, false, true, {}, false},
            .tabOrder = {T::AnswerBox, T::ProgressRow, T::CheckButton, T::AskButton},
            .rewardName = QT_TRANSLATE_NOOP("topics", "wesołe zwierzątko z długimi uszami"),
            .rewardWord = QT_TRANSLATE_NOOP("topics", "Zwierzątko"),
        },
        {
            .name = QStringLiteral("mnozenie"),
            .operation = Operation::Multiplication,
            .caption = QT_TRANSLATE_NOOP("topics", "tabliczka mnożenia"),
            .signText = QStringLiteral("*"),
            .operatorText = QStringLiteral(" *"),
            .blinkPeriodMs = 300,
            .gameMenu = QT_TRANSLATE_NOOP("DrillScreen", "Gra"),
            .programMenu = QT_TRANSLATE_NOOP("DrillScreen", "Program"),
            .clientWidth = 7515,
            .clientHeight = 5835,
            .border = Form::Border::FixedSingle,
            .icon = QStringLiteral("mnozenie.ico"),
            //                 left, top, width, height     back             text             font           alignment
            .firstNumber    = {{600, 1320, 975, 735},   kLightYellow,    kSystem,         bold(24),      kLeft},
            .sign           = {{1800, 1560, 495, 495},  kLavender,       kSystem,         bold(17.25),   kCentre},
            .secondNumber   = {{2520, 1320, 975, 735},  kLightYellow,    kSystem,         bold(24),      kLeft},
            .equals         = {{3600, 1560, 495, 615},  kLavender,       kSystem,         bold(17.25),   kCentre},
            .verdict        = {{2040, 3240, 3255, 495}, kLavender,       bgr(0x000000FF), bold(13.5),    kCentre},
            .resultsHeading = {{5760, 2160, 1455, 495}, kLavender,       bgr(0x008080FF), bold(13.5),    kCentre},
            .correctCount   = {{5880, 2760, 1215, 615}, kLightYellow,    bgr(0x00000000), regular(9.75), kLeft},
            .wrongCount     = {{5880, 3360, 1215, 615}, kLightYellow,    bgr(0x00000000), regular(9.75), kLeft},
            .endSign        = {{2160, 720, 2895, 615},  bgr(0x008080FF), bgr(0x0000FFFF), bold(24),      kCentre},
            .answerBox = {{4080, 1320, 1095, 735}, bold(24), kLeft},
            .askButton = {{360, 360, 1815, 495}, bold(9.75)},
            .checkButton = {{360, 3360, 1455, 495}, bold(9.75)},
            .progressRow = {360, 600, 4680, 495, 495, kLavender},
            .reward = {{6720, 4320, 465, 495}, bgr(0x000080FF), false, true,
                 QStringLiteral("mnozenie-reward.gif"), false},
            .emptyPicture = {{6720, 5040, 495, 495}, kLavender, false, true, {}, false},
            .decoration = PictureRow{{5520, 0, 1815, 1335}, kLavender, false, false,
                 QStringLiteral("mnozenie-decoration.gif"), false},
            .tabOrder = {T::AskButton, T::CheckButton, T::AnswerBox, T::ProgressRow, T::Decoration},
            .rewardName = QT_TRANSLATE_NOOP("topics", "uśmiechnięta buźka"),
            .rewardWord = QT_TRANSLATE_NOOP("topics", "Buźka"),
            .decorationName = QT_TRANSLATE_NOOP("topics", "tygrys stojący na przednich łapach"),
        },
        {
            .name = QStringLiteral("dzielenie"),
            .operation = Operation::Division,
            .caption = QT_TRANSLATE_NOOP("topics", "dzielenie"),
            .signText = QStringLiteral(":"),
            .operatorText = QStringLiteral(" :"),
            .blinkPeriodMs = 300,
            .gameMenu = QT_TRANSLATE_NOOP("DrillScreen", "Gra"),
            .programMenu = QT_TRANSLATE_NOOP("DrillScreen", "Program"),
            .clientWidth = 7485,
            .clientHeight = 6090,
            .border = Form::Border::SizableWithMaximize,
            .icon = QStringLiteral("dzielenie.ico"),
            //                 left, top, width, height     back             text             font           alignment
            .firstNumber    = {{600, 1440, 975, 735},   kPink,           kSystem,         bold(24),      kCentre},
            .sign           = {{1920, 1440, 255, 495},  kLavender,       kSystem,         bold(24),      kLeft},
            .secondNumber   = {{2520, 1440, 975, 735},  kPink,           kSystem,         bold(24),      kCentre},
            .equals         = {{3720, 1440, 375, 615},  kLavender,       kSystem,         bold(24),      kLeft},
            .verdict        = {{2040, 3000, 3015, 975}, kLavender,       bgr(0x000000FF), bold(12),      kCentre},
            .resultsHeading = {{5880, 2280, 1455, 375}, kLavender,       kSystem,         bold(9.75),    kCentre},
            .correctCount   = {{6000, 2640, 1335, 615}, kPink,           kSystem,         regular(9.75), kLeft},
            .wrongCount     = {{6000, 3240, 1335, 615}, kPink,           kSystem,         regular(9.75), kLeft},
            .endSign        = {{2520, 840, 2175, 615},  bgr(0x0080FF80), bgr(0x00FFC0C0), bold(24),      kCentre},
            .answerBox = {{4440, 1440, 975, 735}, bold(24), kCentre},
            .askButton = {{240, 360, 1815, 375}, bold(9.75)},
            .checkButton = {{240, 2880, 1575, 375}, bold(9.75)},
            .progressRow = {120, 720, 4800, 735, 735, bgr(0x00FF0000)},
            .reward = {{5400, 2640, 540, 540}, bgr(0x00FF0000), true, true,
                 QStringLiteral("dzielenie-reward.ico"), true},
            .emptyPicture = {{840, 3480, 615, 615}, kLavender, false, true, {}, false},
            .decoration = PictureRow{{5520, 240, 1335, 1095}, kLavender, false, false,
                 QStringLiteral("dzielenie-decoration.gif"), false},
            .tabOrder = {T::AskButton, T::CheckButton, T::AnswerBox, T::ProgressRow, T::Decoration},
            .rewardName = QT_TRANSLATE_NOOP("topics", "wznoszący się samolot"),
            .rewardWord = QT_TRANSLATE_NOOP("topics", "Samolot"),
            .decorationName = QT_TRANSLATE_NOOP("topics", "lecący trzmiel"),
        },
    };
    // clang-format on
    return topics[int(operation)];
}

// The same four operations in the same order as the table in topic, so calling topic for each item
// in turn yields the screens in table order.
const QList<Operation>& allOperations()
{
    // A function-local static, built once on the first call; C++ makes that first initialization
    // happen once even if several threads call at the same time.
    static const QList<Operation> all = {Operation::Addition, Operation::Subtraction,
                                         Operation::Multiplication, Operation::Division};
    // Returned by reference into static storage, so callers get no copy and may keep the reference
    // for the whole run.
    return all;
}
