// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the Windows benchmark's copies of the program and of the bare window (Windows
// has no preloading). When the first window has been painted, it appends to the file named
// by RACHUSKI_BENCH_OUT the time since the process was created in microseconds and the peak
// working set in kB, then ends the process at once. Without that variable it does nothing.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include "firstpaintfilter.h"

namespace {

unsigned long long ticks(const FILETIME& t)
{
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

// The time since the process was created and the peak working set, then the end of the
// process at once.
void report(const std::string& path)
{
    FILETIME now, creation, exit, kernel, user;
    GetSystemTimePreciseAsFileTime(&now);
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    if (std::FILE* out = std::fopen(path.c_str(), "a")) {
        std::fprintf(out, "%llu %llu\n", (ticks(now) - ticks(creation)) / 10,
                     static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024));
        std::fclose(out);
    }
    ExitProcess(0);
}

void install()
{
    const char* path = std::getenv("RACHUSKI_BENCH_OUT");
    if (!path || !*path)
        return;
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintFilter([file = std::string(path)] { report(file); }));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
