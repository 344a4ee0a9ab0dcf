#pragma once
// What the lab window takes from its surroundings: the current directory that
// every document and the result folder are found in, the clock that names the
// result files, and the seed of the shuffles at every test start (the low 32
// bits of the high-resolution clock). Tests pass their own.

#include <QDateTime>
#include <QDir>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

struct TLabEnvironment {
    std::function<QString()> CurrentDirectory = [] { return QDir::currentPath(); };
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
    std::function<std::uint32_t()> Seed = [] {
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        return static_cast<std::uint32_t>(ticks);
    };
};
