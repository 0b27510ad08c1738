// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the Windows benchmark's copies of the program and of the bare window (Windows
// has no preloading). When the first window has been painted, it appends to the file named
// by RACHUSKI_BENCH_OUT the time since the process was created in microseconds and the peak
// working set in kB, then ends the process at once. Without that variable it does nothing.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

namespace {

unsigned long long ticks(const FILETIME& t)
{
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::string path) : m_path(std::move(path)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            // All widgets of a window are painted and flushed before control returns to the
            // event loop; report from there.
            QTimer::singleShot(0, this, &FirstPaint::report);
        }
        return false;
    }

private:
    void report()
    {
        FILETIME now, creation, exit, kernel, user;
        GetSystemTimePreciseAsFileTime(&now);
        GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
        if (std::FILE* out = std::fopen(m_path.c_str(), "a")) {
            std::fprintf(out, "%llu %llu\n", (ticks(now) - ticks(creation)) / 10,
                         static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024));
            std::fclose(out);
        }
        ExitProcess(0);
    }

    std::string m_path;
    bool m_seen = false;
};

void install()
{
    const char* path = std::getenv("RACHUSKI_BENCH_OUT");
    if (!path || !*path)
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaint(path));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
