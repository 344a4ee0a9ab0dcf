#pragma once
// The student's working folder of the lab on Windows, %LOCALAPPDATA%\alarmcourse:
// what the launcher makes of it at every start, and the command line it starts the
// lab with there. The lab finds its documents and the folder "Тест" relative to its
// current directory, as in its own folder. An ordinary user of Windows cannot link a
// folder to a network share, and Windows links that need no privilege (junctions)
// reach local folders only, so the working folder holds copies of the content
// folders of the installation, brought up to date file by file whenever the
// installed files differ (a new version, a file the student removed), and a real
// "Тест"; a results folder of the administrator is passed to the lab as
// --results DIR. Standard library only.

#include "alarmcourse/launcher/LabSettings.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The folder of the lab's results in the working folder.
inline constexpr const char* kTestFolder = "Тест";

// Whether a folder at the top of the installation is content the working folder
// needs: every folder but "Тест" (a student's results are never copied) and those
// of the Qt run time beside the program (plugins, translations).
bool IsContentFolder(std::string_view name);

// A file or folder, by its path relative to the installation's folder (or to the
// working folder): UTF-8, '/' between the names.
struct TEntry {
    std::string Path;
    bool Folder = false;
    std::uint64_t Size = 0;
    std::int64_t Time = 0; // the last write, in the system's units
};

struct TWorkPlan {
    std::vector<std::string> Folders;  // to make, parents first ("Тест" among them)
    std::vector<std::string> Copies;   // files to copy from the installation, over what is there
    std::vector<std::string> InTheWay; // a file where a folder belongs, or the other way round
};

// What makes the working folder hold content (the entries of the content folders,
// parents before children) as the installation does; work holds the entries that
// exist in the working folder at the same paths. A file is copied when it is missing
// or differs in size or time (the copies keep the time of the installed file); what
// is in the working folder besides is left alone.
TWorkPlan PlanWorkFolder(const std::vector<TEntry>& content,
                         const std::map<std::string, TEntry>& work);

// What the launcher was asked for: to start the lab (Start), or, for the installer,
// to change the settings file (Configure: --configure [--results DIR]
// [--answer-records yes|no]).
struct TLauncherCommand {
    enum class TMode { Start, Configure } Mode = TMode::Start;
    std::optional<std::string> Results; // --results DIR: the results folder of this start
    std::optional<bool> AnswerRecords;  // --answer-records yes|no (Configure)
    std::vector<std::string> Rest;      // passed on to the lab (Start)
    std::string Problem;                // a command line not understood, in Russian
};

TLauncherCommand ParseLauncherCommand(const std::vector<std::string>& arguments);

// The lab's arguments: --answer-records where the settings ask for it, --results
// with the folder of this start (resultsFolder, absolute) when there is one, then
// the rest of the launcher's command line.
std::vector<std::string> LabArguments(const TLabSettings& settings,
                                      const std::string& resultsFolder,
                                      const std::vector<std::string>& rest);

// A command line of Windows (program first) from which every program built with the
// C and C++ run time, and CommandLineToArgvW, reads back exactly these arguments.
std::string CommandLine(const std::vector<std::string>& arguments);

} // namespace launcher
