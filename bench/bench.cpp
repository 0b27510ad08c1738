// SPDX-License-Identifier: GPL-3.0-or-later
// How quickly the program starts and answers, how much memory it takes and how quiet it is
// while it waits, beside a bare Qt window. A benchmark, not a test: it prints figures and the
// targets they are held against, and asserts nothing. Meant for a real X server (Xvfb will
// do); scripts/bench sets one up.
//
// In one run, interleaved over the repetitions:
//   (a) process start to the main menu window painted on screen, for the program and for the
//       baseline window, also at the menu window's size (each in a new process, with the
//       first-paint probe preloaded);
//   (b) the peak resident memory of each at that moment;
//   (c) a click on a menu tile to the drill screen painted;
//   (d) a whole game of ten correct answers typed as key events, every step painted;
//   (e) CPU time over idle seconds while all four drill screens blink their finales.
//
//   rachuski_bench [--repetitions N] [--idle-rounds N] [--idle-seconds S]
#include "drill/drillscreen.h"
#include "drill/topics.h"
#include "harness.h"
#include "menu/startscreen.h"
#include "tests/support/controls.h"
#include "tests/support/screennames.h"
#include "widgets/label.h"
#include "xsync.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using harness::optionValue;
using harness::press;
using harness::QuietProgram;

constexpr int kProbeFd = 99;  // where a measured child writes its report

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

double cpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// CPU seconds this process has spent in the kernel.
double systemCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// CPU seconds (user and system) a process has used, from /proc; -1 when unknown.
double processCpuSeconds(long pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

struct Series
{
    std::vector<double> values;

    void add(double v) { values.push_back(v); }
    double quantile(double q) const
    {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        if (v.empty())
            return std::nan("");
        const double at = q * double(v.size() - 1);
        const size_t lo = size_t(at);
        const size_t hi = std::min(lo + 1, v.size() - 1);
        return v[lo] + (v[hi] - v[lo]) * (at - double(lo));
    }
    double median() const { return quantile(0.5); }
};

void printSeries(const char* what, const Series& s, const char* unit, int decimals)
{
    std::printf("  %-44s median %8.*f %s   IQR %.*f-%.*f   range %.*f-%.*f   n=%zu\n", what,
                decimals, s.median(), unit, decimals, s.quantile(0.25), decimals, s.quantile(0.75),
                decimals, s.quantile(0.0), decimals, s.quantile(1.0), s.values.size());
}

void printTarget(const char* what, double value, double limit, const char* unit)
{
    std::printf("  %-44s %8.3f %s  (target at most %.3f %s)  %s\n", what, value, unit, limit, unit,
                value <= limit ? "met" : "MISSED");
}

struct StartFigures
{
    double ms = 0;
    long peakKb = 0;
};

// Starts a program with the probe preloaded and waits for its first-paint report.
bool measureStart(const char* program, const char* probe, StartFigures* out,
                  const char* argument = nullptr)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;

    std::vector<std::string> env;
    std::string preload = std::string("LD_PRELOAD=") + probe;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "LD_PRELOAD=", 11) == 0)
            preload += std::string(":") + (*e + 11);
        else if (std::strncmp(*e, "RACHUSKI_BENCH_FD=", 18) != 0)
            env.emplace_back(*e);
    }
    env.push_back(preload);
    env.push_back("RACHUSKI_BENCH_FD=" + std::to_string(kProbeFd));
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kProbeFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};

    pid_t pid = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(spawned));
        return false;
    }

    char line[128] = {};
    size_t used = 0;
    pollfd waitFor{fds[0], POLLIN, 0};
    while (used < sizeof line - 1 && poll(&waitFor, 1, 20000) > 0) {
        const ssize_t n = read(fds[0], line + used, sizeof line - 1 - used);
        if (n <= 0)
            break;
        used += size_t(n);
        if (std::memchr(line, '\n', used))
            break;
    }
    close(fds[0]);
    long long paintedNs = 0;
    long peak = 0;
    const bool reported = std::sscanf(line, "%lld %ld", &paintedNs, &peak) == 2;
    if (!reported)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!reported) {
        std::fprintf(stderr, "%s did not report its first paint\n", program);
        return false;
    }
    out->ms = (paintedNs - started) / 1e6;
    out->peakKb = peak;
    return true;
}

// Runs the event loop until a window of the given kind has been painted and its pixels are
// on the server, or until the deadline passes.
template <typename Window> Window* waitForPaintedWindow(int deadlineMs = 10000)
{
    class Watch : public QObject
    {
    public:
        QEventLoop loop;
        Window* painted = nullptr;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Opaque children cover the window itself, so any of its widgets will do.
            if (!painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
                if (auto* w = qobject_cast<Window*>(static_cast<QWidget*>(watched)->window())) {
                    painted = w;
                    // The paint is flushed before control gets back to the event loop.
                    QTimer::singleShot(0, &loop, &QEventLoop::quit);
                }
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    QTimer::singleShot(deadlineMs, &watch.loop, &QEventLoop::quit);
    watch.loop.exec();
    qApp->removeEventFilter(&watch);
    xsync::roundTrip();
    return watch.painted;
}

// Delivers whatever is pending, repaints included, and waits for the server to show it.
void settle()
{
    QCoreApplication::processEvents();
    xsync::roundTrip();
}

Label* tileFor(StartScreen* menu, Operation op)
{
    switch (op) {
    case Operation::Addition:
        return control<Label>(menu, "Label2");
    case Operation::Subtraction:
        return control<Label>(menu, "Label5");
    case Operation::Multiplication:
        return control<Label>(menu, "Label1");
    case Operation::Division:
        return control<Label>(menu, "Label6");
    }
    return nullptr;
}

void closeScreen(DrillScreen* screen)
{
    QPointer<DrillScreen> guard(screen);
    menuItem(screen, "powrot")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    if (guard)
        std::fprintf(stderr, "the drill screen did not close\n");
}

// (c): from the click on a tile to the drill screen on screen.
DrillScreen* openByClick(StartScreen* menu, Operation op, double* ms)
{
    Label* tile = tileFor(menu, op);
    const QPoint at = tile->mapTo(menu, tile->rect().center());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    DrillScreen* screen = waitForPaintedWindow<DrillScreen>();
    *ms = clock.nsecsElapsed() / 1e6;
    return screen;
}

// (d): ten correct answers typed on the keyboard, every step painted as it happens.
bool playGame(DrillScreen* screen, double* ms)
{
    QWindow* window = screen->windowHandle();
    QElapsedTimer clock;
    clock.start();
    for (int guard = 0; screen->phase() != DrillPhase::Finished && guard < 20; ++guard) {
        press(window, Qt::Key_Return);  // "zadaj przykład"
        for (QChar digit : QString::number(screen->state().z))
            press(window, char(digit.toLatin1()));
        press(window, Qt::Key_Return);  // "sprawdź"
    }
    xsync::roundTrip();
    *ms = clock.nsecsElapsed() / 1e6;
    return screen->phase() == DrillPhase::Finished && screen->state().i == kSlotCount;
}

// Brings a drill screen straight to its finale, outside any measurement.
void finishGame(DrillScreen* screen)
{
    while (screen->phase() != DrillPhase::Finished) {
        askButton(screen)->click();
        answerBox(screen)->setText(QString::number(screen->state().z));
        checkButton(screen)->click();
    }
}

// Only the event loop runs meanwhile (a function of its own, for profilers to single out).
Q_NEVER_INLINE void idleFor(int seconds)
{
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
}

struct IdleFigures
{
    double cpuPercent = 0;
    double mainThreadPercent = 0;  // the user-interface thread alone
    double systemPercent = 0;      // in the kernel, on behalf of any thread
    double serverPercent = -1;
    int ticks = 0;
};

// CPU taken over idle seconds by this process, its user-interface thread and the X server.
IdleFigures measureCpuWhileIdle(int seconds, long serverPid)
{
    IdleFigures figures;
    const double cpuBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double mainBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double systemBefore = systemCpuSeconds();
    const double serverBefore = processCpuSeconds(serverPid);
    const long long wallBefore = monotonicNs();
    idleFor(seconds);
    const double wall = (monotonicNs() - wallBefore) / 1e9;
    figures.cpuPercent = 100.0 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / wall;
    figures.mainThreadPercent = 100.0 * (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore) / wall;
    figures.systemPercent = 100.0 * (systemCpuSeconds() - systemBefore) / wall;
    if (serverBefore >= 0)
        figures.serverPercent = 100.0 * (processCpuSeconds(serverPid) - serverBefore) / wall;
    return figures;
}

// (e): every drill screen open and blinking; how much CPU the program takes meanwhile.
IdleFigures measureIdle(ScreenRegister& screenRegister, int seconds, long serverPid)
{
    std::vector<DrillScreen*> screens;
    int ticks = 0;
    for (Operation op : allOperations()) {
        auto* screen = qobject_cast<DrillScreen*>(screenRegister.show(topic(op).name));
        finishGame(screen);
        QObject::connect(blinkTimer(screen), &QTimer::timeout, [&ticks] { ++ticks; });
        screens.push_back(screen);
    }
    settle();
    ticks = 0;
    IdleFigures figures = measureCpuWhileIdle(seconds, serverPid);
    figures.ticks = ticks;
    for (DrillScreen* screen : screens)
        closeScreen(screen);
    return figures;
}

// The toolkit's own floor for (e): four bare windows, each showing and hiding one label at
// the period of a finale.
IdleFigures measureIdleFloor(int seconds, long serverPid)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    int ticks = 0;
    for (Operation op : allOperations()) {
        auto window = std::make_unique<QWidget>();
        window->resize(design::px(topic(op).clientWidth), design::px(topic(op).clientHeight));
        auto* label = new QLabel(QStringLiteral("KONIEC"), window.get());
        label->setGeometry(150, 50, 180, 40);
        auto* timer = new QTimer(window.get());
        timer->setInterval(topic(op).blinkPeriodMs);
        QObject::connect(timer, &QTimer::timeout, [label, &ticks] {
            label->setVisible(label->isHidden());
            ++ticks;
        });
        window->show();
        timer->start();
        windows.push_back(std::move(window));
    }
    settle();
    ticks = 0;
    IdleFigures figures = measureCpuWhileIdle(seconds, serverPid);
    figures.ticks = ticks;
    return figures;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int repetitions = optionValue(args, QStringLiteral("--repetitions"), 40);
    const int idleRounds = optionValue(args, QStringLiteral("--idle-rounds"), 3);
    const int idleSeconds = optionValue(args, QStringLiteral("--idle-seconds"), 10);
    const long serverPid = qEnvironmentVariableIntValue("RACHUSKI_BENCH_XSERVER_PID");

    QApplication::setQuitOnLastWindowClosed(false);
    QuietProgram program;

    std::printf("rachuski benchmark: platform %s, Qt %s, %d repetitions\n",
                qPrintable(QGuiApplication::platformName()), qVersion(), repetitions);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::printf("warning: not on a real X server; first paint is not on screen\n");

    // Warm the file cache so that the first measured start is not the only cold one.
    StartFigures start;
    for (int n = 0; n < 2; ++n) {
        if (!measureStart(RACHUSKI_BENCH_BASELINE, RACHUSKI_BENCH_PROBE, &start) ||
            !measureStart(RACHUSKI_BENCH_PROGRAM, RACHUSKI_BENCH_PROBE, &start))
            return 1;
    }

    auto* menu = qobject_cast<StartScreen*>(program.screens().show(screennames::kStart));
    waitForPaintedWindow<StartScreen>();
    // The baseline once more at the size of the menu window, whose pixels the program needs.
    const QByteArray menuSize =
        QByteArray::number(menu->width()) + 'x' + QByteArray::number(menu->height());

    Series baseMs, baseKb, sizedMs, sizedKb, progMs, progKb, ratioMs, ratioKb, clickMs, gameMs;
    Series idleCpu, idleMain, idleSystem, idleServer, floorCpu, floorServer;
    int idleTicks = 0;
    int floorTicks = 0;
    const QList<Operation>& operations = allOperations();
    for (int rep = 0; rep < repetitions; ++rep) {
        // (a) and (b), the programs in turn, each one first in its turn.
        StartFigures base, sized, prog;
        for (int turn = 0; turn < 3; ++turn) {
            bool started = false;
            switch ((rep + turn) % 3) {
            case 0:
                started = measureStart(RACHUSKI_BENCH_BASELINE, RACHUSKI_BENCH_PROBE, &base);
                break;
            case 1:
                started = measureStart(RACHUSKI_BENCH_BASELINE, RACHUSKI_BENCH_PROBE, &sized,
                                       menuSize.constData());
                break;
            default:
                started = measureStart(RACHUSKI_BENCH_PROGRAM, RACHUSKI_BENCH_PROBE, &prog);
            }
            if (!started)
                return 1;
        }
        baseMs.add(base.ms);
        baseKb.add(base.peakKb);
        sizedMs.add(sized.ms);
        sizedKb.add(sized.peakKb);
        progMs.add(prog.ms);
        progKb.add(prog.peakKb);
        ratioMs.add(prog.ms / base.ms);
        ratioKb.add(double(prog.peakKb) / double(base.peakKb));

        // (c) and (d) on each topic in turn.
        const Operation op = operations[rep % operations.size()];
        double ms = 0;
        DrillScreen* screen = openByClick(menu, op, &ms);
        if (!screen) {
            std::fprintf(stderr, "the %s screen was not painted\n", qPrintable(topic(op).name));
            return 1;
        }
        clickMs.add(ms);
        if (!playGame(screen, &ms)) {
            std::fprintf(stderr, "the game on %s did not finish\n", qPrintable(topic(op).name));
            return 1;
        }
        gameMs.add(ms);
        closeScreen(screen);

        // (e), spread evenly over the run.
        if (idleRounds > 0 && (rep + 1) % std::max(1, repetitions / idleRounds) == 0 &&
            int(idleCpu.values.size()) < idleRounds) {
            const IdleFigures idle = measureIdle(program.screens(), idleSeconds, serverPid);
            idleCpu.add(idle.cpuPercent);
            idleMain.add(idle.mainThreadPercent);
            idleSystem.add(idle.systemPercent);
            if (idle.serverPercent >= 0)
                idleServer.add(idle.serverPercent);
            idleTicks += idle.ticks;
            const IdleFigures floor = measureIdleFloor(idleSeconds, serverPid);
            floorCpu.add(floor.cpuPercent);
            if (floor.serverPercent >= 0)
                floorServer.add(floor.serverPercent);
            floorTicks += floor.ticks;
        }
    }

    std::printf("\n(a) process start to main menu painted\n");
    printSeries("baseline (bare window with one label)", baseMs, "ms", 1);
    printSeries("baseline at the menu window's size", sizedMs, "ms", 1);
    printSeries("rachuski", progMs, "ms", 1);
    printSeries("ratio rachuski/baseline, same repetition", ratioMs, "x ", 3);
    std::printf("(b) peak resident memory at that moment\n");
    printSeries("baseline", baseKb, "kB", 0);
    printSeries("baseline at the menu window's size", sizedKb, "kB", 0);
    printSeries("rachuski", progKb, "kB", 0);
    printSeries("ratio rachuski/baseline, same repetition", ratioKb, "x ", 3);
    std::printf("(c) tile click to drill screen painted\n");
    printSeries("rachuski", clickMs, "ms", 2);
    std::printf("(d) ten correct answers typed, every step painted\n");
    printSeries("rachuski", gameMs, "ms", 1);
    std::printf("(e) idle with four finales blinking, %d s per round\n", idleSeconds);
    printSeries("rachuski CPU, % of one core", idleCpu, "% ", 3);
    printSeries("  of which the user-interface thread", idleMain, "% ", 3);
    printSeries("  of which in the kernel", idleSystem, "% ", 3);
    if (!idleServer.values.empty())
        printSeries("X server CPU, % of one core", idleServer, "% ", 3);
    std::printf("  %-44s %d\n", "timer ticks seen", idleTicks);
    printSeries("floor: bare windows blinking a label, CPU", floorCpu, "% ", 3);
    if (!floorServer.values.empty())
        printSeries("floor: X server CPU", floorServer, "% ", 3);
    std::printf("  %-44s %d\n", "floor: timer ticks seen", floorTicks);

    std::printf("\ntargets\n");
    printTarget("start to first paint / baseline (medians)", progMs.median() / baseMs.median(),
                1.10, "x ");
    printTarget("peak memory / baseline (medians)", progKb.median() / baseKb.median(), 1.10, "x ");
    printTarget("tile click to drill screen painted (median)", clickMs.median(), 20, "ms");
    printTarget("idle CPU, four finales blinking (median)", idleCpu.median(), 0.2, "% ");

    return 0;
}
