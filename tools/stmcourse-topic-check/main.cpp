// stmcourse-topic-check: reads the structure files of the theory topics, and the
// texts files beside them, with the reader the program uses, so that a broken
// file fails the build, naming the file and the line, instead of the program's
// start-up.
//
//   stmcourse-topic-check [--all] DIR/t<k>.topic ...
//
// The texts of t<k>.topic are DIR/texts/t<k>.txt; a topic without one is no error.
// With --all the files given must be every topic 1 .. topics::kTopicCount, each once.
// Prints every fault found to the standard error and exits with status 1.

#include "common/files/FileReader.h"
#include "stmcourse/topics/TopicContent.h"
#include "stmcourse/topics/TopicContentStore.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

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

// The faults of one structure file and its texts; empty when both read cleanly.
std::vector<std::string> CheckTopic(const fs::path& structure) {
    const std::string source = structure.string();
    const std::optional<int> topic = TopicOfName(structure);
    if (!topic) {
        return {source + ": the name of a structure file is t<number>.topic"};
    }
    const auto text = course::files::ReadWholeFile(structure);
    if (!text) {
        return {source + ": cannot be read: " + text.Error().Reason};
    }
    auto result = topics::ParseTopicStructure(text.Value(), source);
    if (!result) {
        return {result.ErrorMessage()};
    }
    topics::TTopicContent& content = result.Value();
    if (content.Number != *topic) {
        return {source + ": describes topic " + std::to_string(content.Number) +
                ", but its name says topic " + std::to_string(*topic)};
    }
    const fs::path texts =
        structure.parent_path() / "texts" / ("t" + std::to_string(*topic) + ".txt");
    if (!fs::exists(texts)) {
        return {};
    }
    const auto paragraphs = course::files::ReadWholeFile(texts);
    if (!paragraphs) {
        return {texts.string() + ": cannot be read: " + paragraphs.Error().Reason};
    }
    if (const auto applied = topics::ApplyTopicTexts(content, paragraphs.Value(), texts.string());
        !applied) {
        return {applied.ErrorMessage()};
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    bool all = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--all") {
            all = true;
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: stmcourse-topic-check [--all] DIR/t<k>.topic ...\n";
        return 2;
    }
    std::vector<std::string> faults;
    std::set<int> topics;
    for (const fs::path& file : files) {
        for (std::string& fault : CheckTopic(file)) {
            faults.push_back(std::move(fault));
        }
        if (const std::optional<int> topic = TopicOfName(file);
            topic && !topics.insert(*topic).second) {
            faults.push_back(file.string() + ": topic " + std::to_string(*topic) +
                             " is given twice");
        }
    }
    if (all) {
        for (int topic = 1; topic <= topics::kTopicCount; ++topic) {
            if (topics.count(topic) == 0) {
                faults.push_back("t" + std::to_string(topic) +
                                 ".topic is missing: the program "
                                 "shows topics 1 to " +
                                 std::to_string(topics::kTopicCount));
            }
        }
        for (int topic : topics) {
            if (topic < 1 || topic > topics::kTopicCount) {
                faults.push_back("t" + std::to_string(topic) +
                                 ".topic: the program shows topics 1 to " +
                                 std::to_string(topics::kTopicCount) + " only");
            }
        }
    }
    for (const std::string& fault : faults) {
        std::cerr << fault << "\n";
    }
    return faults.empty() ? 0 : 1;
}
