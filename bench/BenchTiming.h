#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <functional>
#include <vector>

// Median time of one run in milliseconds, after one run that warms caches and lazy layouts.
inline double medianMs(int reps, const std::function<void()>& run)
{
    run();
    std::vector<double> ms;
    for (int i = 0; i < std::max(1, reps); ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Benchmarks run without a display unless a platform is asked for; call before QApplication.
inline void useOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The repetitions given as the first argument, or the fallback.
inline int repetitionsFromArgs(int argc, char* argv[], int fallback)
{
    return argc > 1 ? std::max(1, std::atoi(argv[1])) : fallback;
}

// One figure of a benchmark next to its floor from the same run, as a ratio against the goal;
// a goal of 0 prints the ratio alone, for figures that are shown for what they cost.
inline void printRatio(const char* what, double ms, const char* floorName, double floorMs, double goal)
{
    std::printf("%-48s %9.3f ms   %-36s %9.3f ms   ratio %6.2f", what, ms, floorName, floorMs, ms / floorMs);
    if (goal > 0)
        std::printf("  (goal <= %.1f)", goal);
    std::printf("\n");
}
