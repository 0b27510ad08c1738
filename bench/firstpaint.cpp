// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program by the benchmark (LD_PRELOAD). When the program's first window has
// been painted and the X server has taken the pixels, it writes the monotonic clock in
// nanoseconds and the peak resident memory in kB to the file descriptor named by
// RACHUSKI_BENCH_FD, then ends the program at once. Without that variable it does nothing.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include "firstpaintfilter.h"
#include "xsync.h"

namespace {

long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The monotonic clock and the peak resident memory, then the end of the program at once.
void report(int fd)
{
    xsync::roundTrip();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
    dprintf(fd, "%lld %ld\n", ns, peakResidentKb());
    _exit(0);
}

void install()
{
    const char* fd = std::getenv("RACHUSKI_BENCH_FD");
    if (!fd || !*fd)
        return;
    // Children of the measured program must not report again.
    unsetenv("RACHUSKI_BENCH_FD");
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintFilter([fd = std::atoi(fd)] { report(fd); }));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
