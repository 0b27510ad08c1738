// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/topics.h"

using design::bgr;
using C = DrillControl;

namespace {

// Font sizes of the drill screens, in points.
constexpr design::FontSpec bold(double points)
{
    return {points, true, false};
}
constexpr design::FontSpec regular(double points)
{
    return {points, false, false};
}

constexpr auto kCentre = Qt::AlignHCenter;
constexpr auto kLeft = Qt::AlignLeft;
const std::optional<QRgb> kSystem;  // the system's colour, or the button-text colour

constexpr QRgb kLavender = bgr(0x00FFC0C0);
constexpr QRgb kPeach = bgr(0x00C0E0FF);
constexpr QRgb kPink = bgr(0x00FFC0FF);
constexpr QRgb kLightYellow = bgr(0x00C0FFFF);

QList<DrillControl> slotsThen(std::initializer_list<DrillControl> before,
                              std::initializer_list<DrillControl> after)
{
    QList<DrillControl> order(before);
    order.append(C::Slots);
    order.append(QList<DrillControl>(after));
    return order;
}

TopicDescription dodawanie()
{
    TopicDescription t;
    t.name = QStringLiteral("dodawanie");
    t.operation = Operation::Addition;
    t.caption = QStringLiteral("dodawanie");
    t.sign = QStringLiteral("+");
    t.operatorText = QStringLiteral(" +");
    t.timerPeriodMs = 300;
    t.gameMenu = QStringLiteral("Gra");
    t.programMenu = QStringLiteral("Program");
    t.clientWidth = 7485;
    t.clientHeight = 6090;
    t.border = Form::Border::Sizable;
    t.icon = QStringLiteral(":/assets/dodawanie.ico");
    // clang-format off
    t.controls = {
        // control       left, top, width, height      back              text                font         alignment
        {C::Label1,   {240, 1560, 1215, 735},   kPeach,           kSystem,            bold(24),    kCentre},
        {C::Label6,   {1800, 1680, 495, 735},   kLavender,        kSystem,            bold(13.5),  kCentre},
        {C::Label2,   {2640, 1560, 1215, 735},  kPeach,           kSystem,            bold(24),    kCentre},
        {C::Label7,   {4200, 1680, 495, 735},   kLavender,        kSystem,            bold(13.5),  kCentre},
        {C::Text1,    {5040, 1560, 1095, 735},  kSystem,          kSystem,            bold(24),    kCentre},
        {C::Command1, {240, 360, 1815, 495},    kSystem,          kSystem,            bold(9.75),  kCentre},
        {C::Command2, {240, 3360, 1815, 495},   kSystem,          kSystem,            bold(9.75),  kCentre},
        {C::Label3,   {2160, 3360, 2895, 735},  kLavender,        bgr(0x000000FF),    bold(13.5),  kCentre},
        {C::Label8,   {5760, 2520, 1575, 615},  kLavender,        bgr(0x00C00000),    bold(13.5),  kCentre},
        {C::Label4,   {5880, 3240, 1335, 615},  kPeach,           kSystem,            regular(9.75), kLeft},
        {C::Label5,   {5880, 3840, 1335, 615},  kPeach,           kSystem,            regular(9.75), kLeft},
        {C::Label9,   {2280, 840, 2655, 615},   bgr(0x0000FFFF),  bgr(0x00C000C0),    bold(24),    kCentre},
    };
    t.progressRow = {120, 720, 4920, 735, 735, kLavender};
    t.pictures = {
        {C::Picture1, {5160, 3240, 735, 810}, bgr(0x00C0C0C0), true, true,
         QStringLiteral(":/assets/dodawanie-reward.gif"), false},
        {C::Picture3, {6840, 1680, 615, 615}, kLavender, false, true, {}, false},
        {C::Picture4, {5760, 120, 1575, 1335}, kLavender, false, false,
         QStringLiteral(":/assets/dodawanie-decoration.gif"), false},
    };
    // clang-format on
    t.tabOrder = slotsThen({C::Command1, C::Text1, C::Command2}, {C::Picture4});
    t.signName = QStringLiteral("plus");
    t.rewardName = QStringLiteral("czerwone serce");
    t.decorationName = QStringLiteral("siedzący biały piesek");
    return t;
}

TopicDescription odejmowanie()
{
    TopicDescription t;
    t.name = QStringLiteral("odejmowanie");
    t.operation = Operation::Subtraction;
    t.caption = QStringLiteral("odejmowanie");
    t.sign = QStringLiteral("-");
    t.operatorText = QStringLiteral(" -");
    t.timerPeriodMs = 500;
    t.gameMenu = QStringLiteral("gra");
    t.programMenu = QStringLiteral("program");
    t.clientWidth = 7485;
    t.clientHeight = 6375;
    t.border = Form::Border::Sizable;
    t.icon = QStringLiteral(":/assets/odejmowanie.ico");
    t.backgroundPicture = QStringLiteral(":/assets/odejmowanie-background.gif");
    // clang-format off
    t.controls = {
        {C::Label1,   {600, 1680, 1095, 735},   kPink,            kSystem,            bold(24),    kCentre},
        {C::Label6,   {2040, 1680, 375, 495},   kLavender,        kSystem,            bold(24),    kCentre},
        {C::Label2,   {2640, 1680, 1095, 735},  kPink,            kSystem,            bold(24),    kCentre},
        {C::Label7,   {3960, 1800, 615, 495},   kLavender,        kSystem,            bold(24),    kCentre},
        {C::Text1,    {4800, 1680, 1095, 735},  kSystem,          kSystem,            bold(24),    kCentre},
        {C::Command1, {5400, 360, 1695, 495},   kSystem,          kSystem,            bold(9.75),  kCentre},
        {C::Command2, {360, 3720, 1575, 495},   kSystem,          kSystem,            bold(9.75),  kCentre},
        {C::Label3,   {2040, 3720, 3735, 855},  kLavender,        bgr(0x000000FF),    bold(13.5),  kCentre},
        {C::Label8,   {6000, 2760, 1335, 375},  kLavender,        bgr(0x00FF0000),    bold(12),    kCentre},
        {C::Label4,   {6000, 3240, 1455, 495},  kPink,            kSystem,            regular(9.75), kLeft},
        {C::Label5,   {6000, 3720, 1455, 495},  kPink,            kSystem,            regular(9.75), kLeft},
        {C::Label9,   {2280, 600, 2415, 735},   bgr(0x0000FF00),  bgr(0x00FF00FF),    bold(24),    kCentre},
    };
    t.progressRow = {240, 720, 5160, 735, 855, kLavender};
    t.pictures = {
        {C::Picture1, {3840, 2520, 540, 540}, std::nullopt, true, true,
         QStringLiteral(":/assets/rachuski.ico"), true},
        {C::Picture3, {4920, 2880, 855, 735}, kLavender, false, true, {}, false},
    };
    // clang-format on
    t.tabOrder = slotsThen({C::Text1}, {C::Command2, C::Command1});
    t.signName = QStringLiteral("minus");
    t.rewardName = QStringLiteral("wesołe zwierzątko z długimi uszami");
    return t;
}

TopicDescription mnozenie()
{
    TopicDescription t;
    t.name = QStringLiteral("mnozenie");
    t.operation = Operation::Multiplication;
    t.caption = QStringLiteral("tabliczka mnożenia");
    t.sign = QStringLiteral("*");
    t.operatorText = QStringLiteral(" *");
    t.timerPeriodMs = 300;
    t.gameMenu = QStringLiteral("Gra");
    t.programMenu = QStringLiteral("Program");
    t.clientWidth = 7515;
    t.clientHeight = 5835;
    t.border = Form::Border::FixedSingle;
    t.icon = QStringLiteral(":/assets/mnozenie.ico");
    // clang-format off
    t.controls = {
        {C::Label1,   {600, 1320, 975, 735},    kLightYellow,     kSystem,            bold(24),    kLeft},
        {C::Label6,   {1800, 1560, 495, 495},   kLavender,        kSystem,            bold(17.25), kCentre},
        {C::Label2,   {2520, 1320, 975, 735},   kLightYellow,     kSystem,            bold(24),    kLeft},
        {C::Label7,   {3600, 1560, 495, 615},   kLavender,        kSystem,            bold(17.25), kCentre},
        {C::Text1,    {4080, 1320, 1095, 735},  kSystem,          kSystem,            bold(24),    kLeft},
        {C::Command1, {360, 360, 1815, 495},    kSystem,          kSystem,            bold(9.75),  kCentre},
        {C::Command2, {360, 3360, 1455, 495},   kSystem,          kSystem,            bold(9.75),  kCentre},
        {C::Label3,   {2040, 3240, 3255, 495},  kLavender,        bgr(0x000000FF),    bold(13.5),  kCentre},
        {C::Label8,   {5760, 2160, 1455, 495},  kLavender,        bgr(0x008080FF),    bold(13.5),  kCentre},
        {C::Label4,   {5880, 2760, 1215, 615},  kLightYellow,     bgr(0x00000000),    regular(9.75), kLeft},
        {C::Label5,   {5880, 3360, 1215, 615},  kLightYellow,     bgr(0x00000000),    regular(9.75), kLeft},
        {C::Label9,   {2160, 720, 2895, 615},   bgr(0x008080FF),  bgr(0x0000FFFF),    bold(24),    kCentre},
    };
    t.progressRow = {360, 600, 4680, 495, 495, kLavender};
    t.pictures = {
        {C::Picture1, {6720, 4320, 465, 495}, bgr(0x000080FF), false, true,
         QStringLiteral(":/assets/mnozenie-reward.gif"), false},
        {C::Picture3, {6720, 5040, 495, 495}, kLavender, false, true, {}, false},
        {C::Picture4, {5520, 0, 1815, 1335}, kLavender, false, false,
         QStringLiteral(":/assets/mnozenie-decoration.gif"), false},
    };
    // clang-format on
    t.tabOrder = slotsThen({C::Command1, C::Command2, C::Text1}, {C::Picture4});
    t.signName = QStringLiteral("razy");
    t.rewardName = QStringLiteral("uśmiechnięta buźka");
    t.decorationName = QStringLiteral("tygrys stojący na przednich łapach");
    return t;
}

TopicDescription dzielenie()
{
    TopicDescription t;
    t.name = QStringLiteral("dzielenie");
    t.operation = Operation::Division;
    t.caption = QStringLiteral("dzielenie");
    t.sign = QStringLiteral(":");
    t.operatorText = QStringLiteral(" :");
    t.timerPeriodMs = 300;
    t.gameMenu = QStringLiteral("Gra");
    t.programMenu = QStringLiteral("Program");
    t.clientWidth = 7485;
    t.clientHeight = 6090;
    t.border = Form::Border::SizableWithMaximize;
    t.icon = QStringLiteral(":/assets/dzielenie.ico");
    // clang-format off
    t.controls = {
        {C::Label1,   {600, 1440, 975, 735},    kPink,            kSystem,            bold(24),    kCentre},
        {C::Label6,   {1920, 1440, 255, 495},   kLavender,        kSystem,            bold(24),    kLeft},
        {C::Label2,   {2520, 1440, 975, 735},   kPink,            kSystem,            bold(24),    kCentre},
        {C::Label7,   {3720, 1440, 375, 615},   kLavender,        kSystem,            bold(24),    kLeft},
        {C::Text1,    {4440, 1440, 975, 735},   kSystem,          kSystem,            bold(24),    kCentre},
        {C::Command1, {240, 360, 1815, 375},    kSystem,          kSystem,            bold(9.75),  kCentre},
        {C::Command2, {240, 2880, 1575, 375},   kSystem,          kSystem,            bold(9.75),  kCentre},
        {C::Label3,   {2040, 3000, 3015, 975},  kLavender,        bgr(0x000000FF),    bold(12),    kCentre},
        {C::Label8,   {5880, 2280, 1455, 375},  kLavender,        kSystem,            bold(9.75),  kCentre},
        {C::Label4,   {6000, 2640, 1335, 615},  kPink,            kSystem,            regular(9.75), kLeft},
        {C::Label5,   {6000, 3240, 1335, 615},  kPink,            kSystem,            regular(9.75), kLeft},
        {C::Label9,   {2520, 840, 2175, 615},   bgr(0x0080FF80),  bgr(0x00FFC0C0),    bold(24),    kCentre},
    };
    t.progressRow = {120, 720, 4800, 735, 735, bgr(0x00FF0000)};
    t.pictures = {
        {C::Picture1, {5400, 2640, 540, 540}, bgr(0x00FF0000), true, true,
         QStringLiteral(":/assets/dzielenie-reward.ico"), true},
        {C::Picture3, {840, 3480, 615, 615}, kLavender, false, true, {}, false},
        {C::Picture4, {5520, 240, 1335, 1095}, kLavender, false, false,
         QStringLiteral(":/assets/dzielenie-decoration.gif"), false},
    };
    // clang-format on
    t.tabOrder = slotsThen({C::Command1, C::Command2, C::Text1}, {C::Picture4});
    t.signName = QStringLiteral("podzielić przez");
    t.rewardName = QStringLiteral("wznoszący się samolot");
    t.decorationName = QStringLiteral("lecący trzmiel");
    return t;
}

}  // namespace

const TopicDescription& topic(Operation operation)
{
    static const TopicDescription topics[] = {dodawanie(), odejmowanie(), mnozenie(), dzielenie()};
    return topics[int(operation)];
}

const QList<Operation>& allOperations()
{
    static const QList<Operation> all = {Operation::Addition, Operation::Subtraction,
                                         Operation::Multiplication, Operation::Division};
    return all;
}
