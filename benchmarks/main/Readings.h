#pragma once

#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>

/// What a measured process tells the benchmark that started it: lines of a name and a number.
namespace Quorvane::Readings {

inline void Print(const char* name, double value)
{
    std::printf("%s %f\n", name, value);
    std::fflush(stdout);
}

/// In milliseconds, on a clock that all processes share.
inline double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The processor time of all threads of the process, in milliseconds.
inline double ProcessorTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](timeval time) { return 1e3 * static_cast<double>(time.tv_sec) + 1e-3 * time.tv_usec; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// Lets three seconds pass, for a page's transition and the requests that fill it, prints the share of one core, in
/// percent, that the process takes in the `seconds` after them, and ends the application.
inline void PrintIdleShare(double seconds)
{
    constexpr double settle = 3;
    const auto later = [](double delay, auto action) {
        QTimer::singleShot(std::chrono::milliseconds(std::lround(1e3 * delay)), QCoreApplication::instance(), action);
    };
    later(settle, [later, seconds] {
        const double since = Now();
        const double taken = ProcessorTime();
        later(seconds, [since, taken] {
            Print("idle-share", 100 * (ProcessorTime() - taken) / (Now() - since));
            QCoreApplication::exit();
        });
    });
}

inline void PrintFirstFrameOf(QQuickWindow& window)
{
    const auto once = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { Print("first-frame", Now()); }, once);
}

inline double Mebibytes(const char* path, std::string_view field)
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error(std::string(path) + " does not tell the memory in use.");
}

/// The proportional set size.
inline double Memory()
{
    return Mebibytes("/proc/self/smaps_rollup", "Pss:");
}

/// Prints the memory under `name`, and its pages of files, which the system shares out among all processes that map
/// them: whenever another program on the machine starts or ends, their share changes.
inline void PrintMemory(const std::string& name)
{
    Print(name.c_str(), Memory());
    Print((name + "-file-share").c_str(), Mebibytes("/proc/self/smaps_rollup", "Pss_File:"));
    Print((name + "-file-pages").c_str(), Mebibytes("/proc/self/status", "RssFile:"));
}

/// The system keeps the peak of the resident size only. What was given back since then counts as unshared.
inline double PeakMemory()
{
    return Memory() + Mebibytes("/proc/self/status", "VmHWM:") - Mebibytes("/proc/self/status", "VmRSS:");
}

}
