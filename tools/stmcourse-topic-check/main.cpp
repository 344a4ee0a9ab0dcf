// stmcourse-topic-check: reads the structure files of the theory topics, and the
// texts files beside them, with the reader the program uses, so that a broken
// file fails the build, naming the file and the line, instead of the program's
// start-up.
//
//   stmcourse-topic-check [--all [--write-list FILE] [--manual PAGE]] DIR/t<k>.topic ...
//
// The texts of t<k>.topic are DIR/texts/t<k>.txt; a topic without one is no error.
// With --all the files given are the whole course: topics 1 to N, each once. Then
// --write-list writes the header of the topic list (the count and the titles) to
// FILE, leaving it untouched when it already holds the same; --manual checks the
// table of topics of the manual's PAGE against the titles.
// Prints every fault found to the standard error and exits with status 1 (2 for
// wrong options).

#include "common/files/FileReader.h"
#include "common/files/FileWriter.h"
#include "stmcourse/topics/TopicContent.h"
#include "tools/stmcourse-topic-check/TopicList.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: stmcourse-topic-check [--all [--write-list FILE] [--manual PAGE]] DIR/t<k>.topic ...\n";

struct TOptions {
    bool All = false;
    std::optional<fs::path> ListHeader;
    std::optional<fs::path> Manual;
    std::vector<fs::path> Files;
};

std::optional<TOptions> ParseOptions(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--all") {
            options.All = true;
        } else if ((arg == "--write-list" || arg == "--manual") && i + 1 < argc) {
            (arg == "--manual" ? options.Manual : options.ListHeader) = fs::path(argv[++i]);
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            options.Files.emplace_back(arg);
        }
    }
    if (options.Files.empty() || (!options.All && (options.ListHeader || options.Manual))) {
        return std::nullopt;
    }
    return options;
}

// k of a file named "t<k>.topic", or nothing.
std::optional<int> TopicOfName(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::string_view suffix = ".topic";
    if (name.size() <= 1 + suffix.size() || name.front() != 't' || !name.ends_with(suffix)) {
        return std::nullopt;
    }
    int topic = 0;
    const char* first = name.data() + 1;
    const char* last = name.data() + name.size() - suffix.size();
    auto [end, ec] = std::from_chars(first, last, topic);
    if (ec != std::errc() || end != last) {
        return std::nullopt;
    }
    return topic;
}

// The title of a topic whose structure file and texts read cleanly, or the fault.
course::TResult<std::string> CheckTopic(const fs::path& structure, int topic) {
    const std::string source = structure.string();
    const auto text = course::files::ReadWholeFile(structure);
    if (!text) {
        return course::TError{source + ": cannot be read: " + text.Error().Reason};
    }
    auto result = topics::ParseTopicStructure(text.Value(), source);
    if (!result) {
        return course::TError{result.ErrorMessage()};
    }
    topics::TTopicContent& content = result.Value();
    if (content.Number != topic) {
        return course::TError{source + ": describes topic " + std::to_string(content.Number) +
                              ", but its name says topic " + std::to_string(topic)};
    }
    const fs::path texts =
        structure.parent_path() / "texts" / ("t" + std::to_string(topic) + ".txt");
    if (!fs::exists(texts)) {
        return content.Title;
    }
    const auto paragraphs = course::files::ReadWholeFile(texts);
    if (!paragraphs) {
        return course::TError{texts.string() + ": cannot be read: " + paragraphs.Error().Reason};
    }
    if (const auto applied = topics::ApplyTopicTexts(content, paragraphs.Value(), texts.string());
        !applied) {
        return course::TError{applied.ErrorMessage()};
    }
    return content.Title;
}

// Writes bytes to file unless it holds them already (so that what includes it is not
// built again for nothing).
course::TStatus WriteIfChanged(const fs::path& file, const std::string& bytes) {
    if (const auto old = course::files::ReadWholeFile(file); old && old.Value() == bytes) {
        return course::TStatus::Success();
    }
    if (const auto written = course::files::ReplaceFile(file, bytes); !written) {
        return course::TStatus::Failure(file.string() +
                                        ": cannot be written: " + written.Error().Reason);
    }
    return course::TStatus::Success();
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<TOptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    std::vector<std::string> faults;
    std::map<int, std::string> titles; // of the topics that read cleanly
    std::map<int, int> given;
    for (const fs::path& file : options->Files) {
        const std::optional<int> topic = TopicOfName(file);
        if (!topic) {
            faults.push_back(file.string() + ": the name of a structure file is t<number>.topic");
            continue;
        }
        if (++given[*topic] == 2) {
            faults.push_back(file.string() + ": topic " + std::to_string(*topic) +
                             " is given twice");
        }
        const course::TResult<std::string> title = CheckTopic(file, *topic);
        if (title) {
            titles[*topic] = title.Value();
        } else {
            faults.push_back(title.ErrorMessage());
        }
    }
    if (options->All && faults.empty()) {
        const int last = given.empty() ? 0 : given.rbegin()->first;
        for (int topic = 1; topic <= last; ++topic) {
            if (given.count(topic) == 0) {
                faults.push_back(
                    "t" + std::to_string(topic) + ".topic is missing: the topics are " +
                    "numbered from 1 without gaps, and there is a topic " + std::to_string(last));
            }
        }
        if (given.begin()->first < 1) {
            faults.push_back("t" + std::to_string(given.begin()->first) +
                             ".topic: the topics are numbered from 1");
        }
    }
    if (options->All && faults.empty()) {
        std::vector<std::string> list;
        for (const auto& [topic, title] : titles) {
            list.push_back(title);
        }
        if (options->Manual) {
            const auto page = course::files::ReadWholeFile(*options->Manual);
            if (!page) {
                faults.push_back(options->Manual->string() +
                                 ": cannot be read: " + page.Error().Reason);
            } else {
                for (std::string& fault :
                     topiccheck::CheckManualTable(page.Value(), options->Manual->string(), list)) {
                    faults.push_back(std::move(fault));
                }
            }
        }
        if (options->ListHeader && faults.empty()) {
            const course::TStatus written =
                WriteIfChanged(*options->ListHeader, topiccheck::TopicListHeader(list));
            if (!written) {
                faults.push_back(written.ErrorMessage());
            }
        }
    }
    for (const std::string& fault : faults) {
        std::cerr << fault << "\n";
    }
    return faults.empty() ? 0 : 1;
}
