#pragma once
// What the lab window takes from its surroundings: the current directory that
// every document and the result folder are found in, the clock that names the
// result files, the seed of the shuffles at every test start (the low 32 bits of
// the high-resolution clock), and whether each finished test leaves the record of
// its answers question by question beside its result file (the administrator's
// choice, which the launcher passes as --answer-records). Tests pass their own.

#include <QDateTime>
#include <QDir>
#include <QString>
#include <QStringList>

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
    bool AnswerRecords = false;
};

// The command-line switch that turns the answer records on.
inline constexpr const char* kAnswerRecordsSwitch = "--answer-records";

// The surroundings of a lab started with these arguments (the program's own).
inline TLabEnvironment LabEnvironmentFor(const QStringList& arguments) {
    TLabEnvironment environment;
    environment.AnswerRecords = arguments.contains(QString::fromLatin1(kAnswerRecordsSwitch));
    return environment;
}
