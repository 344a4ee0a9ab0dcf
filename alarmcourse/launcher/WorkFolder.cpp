#include "alarmcourse/launcher/WorkFolder.h"

namespace launcher {

bool IsContentFolder(std::string_view name) {
    return name != kTestFolder && name != "plugins" && name != "translations" && !name.empty() &&
           name.front() != '.';
}

TWorkPlan PlanWorkFolder(const std::vector<TEntry>& content,
                         const std::map<std::string, TEntry>& work) {
    TWorkPlan plan;
    // Nothing is made below an entry that is in the way.
    const auto belowInTheWay = [&plan](const std::string& path) {
        for (const std::string& blocked : plan.InTheWay) {
            if (path.size() > blocked.size() && path.compare(0, blocked.size(), blocked) == 0 &&
                path[blocked.size()] == '/') {
                return true;
            }
        }
        return false;
    };
    std::vector<TEntry> wanted = content;
    wanted.insert(wanted.begin(), TEntry{kTestFolder, true});
    for (const TEntry& entry : wanted) {
        if (belowInTheWay(entry.Path)) {
            continue;
        }
        const auto there = work.find(entry.Path);
        if (there == work.end()) {
            (entry.Folder ? plan.Folders : plan.Copies).push_back(entry.Path);
        } else if (there->second.Folder != entry.Folder) {
            plan.InTheWay.push_back(entry.Path);
        } else if (!entry.Folder &&
                   (there->second.Size != entry.Size || there->second.Time != entry.Time)) {
            plan.Copies.push_back(entry.Path);
        }
    }
    return plan;
}

TLauncherCommand ParseLauncherCommand(const std::vector<std::string>& arguments) {
    TLauncherCommand command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool last = i + 1 == arguments.size();
        if (argument == "--configure" && i == 0) {
            command.Mode = TLauncherCommand::TMode::Configure;
        } else if (argument == "--results" || argument.rfind("--results=", 0) == 0) {
            if (argument == "--results" && last) {
                command.Problem = "после --results должна быть указана папка";
                return command;
            }
            command.Results = argument == "--results" ? arguments[++i] : argument.substr(10);
        } else if (command.Mode == TLauncherCommand::TMode::Configure &&
                   argument == "--answer-records") {
            const std::string value = last ? std::string() : arguments[++i];
            if (value != "yes" && value != "no") {
                command.Problem = "после --answer-records должно быть указано yes или no";
                return command;
            }
            command.AnswerRecords = value == "yes";
        } else if (command.Mode == TLauncherCommand::TMode::Configure) {
            command.Problem = "неизвестный параметр «" + argument + "»";
            return command;
        } else if (argument == "--") {
            command.Rest.insert(command.Rest.end(), arguments.begin() + static_cast<long>(i) + 1,
                                arguments.end());
            break;
        } else {
            command.Rest.push_back(argument);
        }
    }
    if (command.Mode == TLauncherCommand::TMode::Start && command.Results &&
        command.Results->empty()) {
        command.Problem = "после --results должна быть указана папка";
    }
    return command;
}

std::vector<std::string> LabArguments(const TLabSettings& settings,
                                      const std::string& resultsFolder,
                                      const std::vector<std::string>& rest) {
    std::vector<std::string> arguments;
    if (settings.AnswerRecords) {
        arguments.emplace_back("--answer-records");
    }
    if (!resultsFolder.empty()) {
        arguments.emplace_back("--results");
        arguments.push_back(resultsFolder);
    }
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    return arguments;
}

namespace {

// One argument as the C run time reads it back: quoted when it holds a blank or a
// quote or is empty; a quote and the backslashes before it, and those before the
// closing quote, escaped.
std::string QuotedArgument(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
        return argument;
    }
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            quoted.append(2 * backslashes + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

} // namespace

std::string CommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        // The program's name is read up to the next quote, without escapes.
        line += i == 0 ? "\"" + arguments[0] + "\"" : QuotedArgument(arguments[i]);
    }
    return line;
}

} // namespace launcher
