#pragma once

#include <QQuickWindow>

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
