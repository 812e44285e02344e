/*
 * Times a piece of work on the steady clock, condenses samples into a percentile, and prints a
 * value against its upper limit as met or missed.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace Quorvane {

/// Prints the one line that scripts/bench shows for a figure: name, value, target, and met or missed.
inline void ReportFigure(const char* name, double value, double atMost, const char* unit)
{
    std::printf("%-72s %9.2f %-6s at most %7.2f %-6s %s\n", name, value, unit, atMost, unit,
        value <= atMost ? "met" : "missed");
    std::fflush(stdout);
}

// Takes the sample at the rounded-down rank, without interpolating: of 20 samples the 95th
// percentile is the one at index 18, from 19 * 95 / 100 = 18.05. There must be at least one
// sample.
inline double Percentile(std::vector<double> samples, double percent)
{
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

inline double Milliseconds(auto&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double MedianMilliseconds(int runs, auto&& work)
{
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run)
        samples.push_back(Milliseconds(work));
    return Percentile(samples, 50);
}

}
