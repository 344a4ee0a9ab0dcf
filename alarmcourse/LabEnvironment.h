#pragma once
// What the lab window takes from its surroundings: the current directory that
// every document and the result folder are found in, the clock that names the
// result files, the seed of the shuffles at every test start (the low 32 bits of
// the high-resolution clock), and whether each finished test leaves the record of
// its answers question by question beside its result file (the administrator's
// choice, which the launcher passes as --answer-records), and the folder the
// result files go to when one is named at the start (--results DIR: the launcher of
// Windows passes the administrator's results folder so; without it, the folder
// "Тест" of the current directory). Tests pass their own.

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
    QString ResultsFolder; // an absolute path, or empty for "Тест" of the current directory
};

// The command-line switch that turns the answer records on.
inline constexpr const char* kAnswerRecordsSwitch = "--answer-records";
// The command-line switch that names the results folder: --results DIR or --results=DIR.
inline constexpr const char* kResultsSwitch = "--results";

// The surroundings of a lab started with these arguments (the program's own). A
// relative results folder is taken from the current directory at the start; an
// empty one, or the switch without a folder, leaves the results in "Тест".
inline TLabEnvironment LabEnvironmentFor(const QStringList& arguments) {
    TLabEnvironment environment;
    environment.AnswerRecords = arguments.contains(QString::fromLatin1(kAnswerRecordsSwitch));
    const QString results = QString::fromLatin1(kResultsSwitch);
    const QString resultsIs = results + u'=';
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString folder;
        if (arguments[i] == results && i + 1 < arguments.size()) {
            folder = arguments[++i];
        } else if (arguments[i].startsWith(resultsIs)) {
            folder = arguments[i].mid(resultsIs.size());
        }
        if (!folder.isEmpty()) {
            environment.ResultsFolder =
                QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
        }
    }
    return environment;
}
