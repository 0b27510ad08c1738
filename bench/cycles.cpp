// SPDX-License-Identifier: GPL-3.0-or-later
// What a long session costs in memory: ask-and-check cycles played on a drill screen as a
// child plays them, by keys, every step painted, with the heap in use and the resident memory
// printed as they go. A benchmark, not a test: it prints figures and asserts nothing.
//
//   rachuski_cycles [--cycles N] [--every N] [--topic NAME]
//
// It prints the growth over the first game (caches filling: glyphs, the finale's pictures),
// over an hour after it and over the whole run.
//
// Each cycle is Enter ("zadaj przykład"), the answer's digits and Enter ("sprawdź"); every
// fourth answer is wrong, and "nowa" starts a new game after each finale, so that the counts,
// the slots and the spoken lines all change as in a real session.
#include "drill/drillscreen.h"
#include "harness.h"
#include "tests/support/controls.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <malloc.h>
#include <optional>

namespace {

using harness::optionValue;
using harness::press;
using harness::QuietProgram;

// Bytes the allocator has handed out and not had back.
long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// Resident memory in kB.
long long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// A child's hour: a cycle every 3 s.
constexpr int kHourOfCycles = 1200;

// One ask and one check, as keys; `wrong` answers one more than the result.
void cycle(DrillScreen* screen, bool wrong)
{
    QWindow* window = screen->windowHandle();
    if (screen->phase() == DrillPhase::Finished) {
        menuItem(screen, "nowa")->trigger();
        QCoreApplication::processEvents();
    }
    press(window, Qt::Key_Return);
    const int answer = screen->state().z + (wrong ? 1 : 0);
    for (QChar digit : QString::number(answer))
        press(window, char(digit.toLatin1()));
    press(window, Qt::Key_Return);
}

// Heap and resident memory at one moment.
struct Memory
{
    long long heap = 0;  // bytes
    long long residentKb = 0;
};

Memory memoryNow()
{
    return {heapInUse(), residentKb()};
}

void printGrowth(const char* what, const Memory& from, const Memory& to)
{
    std::printf("  %-44s heap %+7.1f kB, resident %+7.0f kB\n", what,
                (to.heap - from.heap) / 1024.0, double(to.residentKb - from.residentKb));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int cycles = optionValue(args, QStringLiteral("--cycles"), 20000);
    const int every = optionValue(args, QStringLiteral("--every"), 2000);
    const int at = int(args.indexOf(QStringLiteral("--topic")));
    const QString topicName = at >= 0 && at + 1 < args.size() ? args.at(at + 1)
                                                              : QStringLiteral("dodawanie");
    QApplication::setQuitOnLastWindowClosed(false);
    QuietProgram program;

    auto* screen = qobject_cast<DrillScreen*>(program.screens().show(topicName));
    if (!screen || !QTest::qWaitForWindowExposed(screen)) {
        std::fprintf(stderr, "the %s screen did not open\n", qPrintable(topicName));
        return 1;
    }
    std::printf("rachuski cycles: platform %s, Qt %s, accessibility %s, topic %s, %d cycles\n",
                qPrintable(QGuiApplication::platformName()), qVersion(),
                QAccessible::isActive() ? "on" : "off", qPrintable(topicName), cycles);
    std::printf("%10s %14s %12s %10s\n", "cycles", "heap in use", "resident", "seconds");
    QElapsedTimer clock;
    clock.start();
    const Memory opened = memoryNow();
    // Compared at the same step of a game each time: waiting for a problem, the last answer
    // checked.
    std::optional<int> firstGameEnd;  // the cycle after which the first game was over
    std::optional<Memory> firstGame, hour;
    Memory end;
    for (int n = 0;; ++n) {
        const bool waiting = screen->phase() == DrillPhase::WaitingForProblem;
        if (n % every == 0 && n <= cycles) {
            const Memory m = memoryNow();
            std::printf("%10d %11lld kB %9lld kB %10.1f\n", n, m.heap / 1024, m.residentKb,
                        clock.elapsed() / 1000.0);
            std::fflush(stdout);
        }
        if (!firstGameEnd && screen->phase() == DrillPhase::Finished)
            firstGameEnd = n;
        if (firstGameEnd && !firstGame && waiting)
            firstGame = memoryNow();
        if (firstGame && !hour && waiting && n >= *firstGameEnd + kHourOfCycles)
            hour = memoryNow();
        if (n >= cycles && waiting) {
            end = memoryNow();
            break;
        }
        cycle(screen, n % 4 == 3);
    }
    std::printf("\nmemory over the session (the first game ended after cycle %d)\n",
                firstGameEnd.value_or(-1));
    if (firstGame) {
        printGrowth("the first game, from the screen opened", opened, *firstGame);
        if (hour)
            printGrowth("an hour after it (1200 cycles, 3 s each)", *firstGame, *hour);
        printGrowth(qPrintable(QStringLiteral("to the end (%1 cycles)").arg(cycles)), *firstGame,
                    end);
    }
    return 0;
}
