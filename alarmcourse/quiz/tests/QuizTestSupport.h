#pragma once
// Generators, bank lookups and temporary folders shared by the quiz tests.

#include "alarmcourse/quiz/Question.h"
#include "alarmcourse/quiz/Random.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>

namespace quiz::test {

// Every draw gives its lower bound.
class TZeroRandom final : public TRandomSource {
public:
    std::uint32_t DrawBelow(std::uint32_t) override { return 0; }
};

// Counts the draws made through it.
class TCountingRandom final : public TRandomSource {
public:
    explicit TCountingRandom(TRandomSource& inner) : Inner_(inner) {}
    std::uint32_t DrawBelow(std::uint32_t n) override {
        ++Draws;
        return Inner_.DrawBelow(n);
    }
    int Draws = 0;

private:
    TRandomSource& Inner_;
};

// The built position (1..32) of each question of a freshly built bank, found by
// its text after any reordering.
inline std::map<std::string, int> BuiltPositions() {
    std::map<std::string, int> positions;
    const TQuestionBank bank = BuildQuestionBank();
    for (int p = 1; p <= kBankSize; ++p) {
        positions[bank[p - 1]->QuestionText] = p;
    }
    return positions;
}

// A fresh folder per test, removed with everything in it at the end.
class TTempDir {
public:
    TTempDir() {
        std::random_device device;
        Path_ = std::filesystem::temp_directory_path() /
                ("quiz-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directory(Path_);
    }
    ~TTempDir() {
        std::error_code ignored;
        std::filesystem::permissions(Path_ / Utf8(kFolder), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Path_, ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return Path_; }
    // Creates the results folder "Тест" and returns it.
    std::filesystem::path MakeResultFolder() const {
        std::filesystem::create_directory(Path_ / Utf8(kFolder));
        return Path_ / Utf8(kFolder);
    }
    // Names (UTF-8) of everything in the results folder, hidden files included.
    std::set<std::string> ResultFolderEntries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path_ / Utf8(kFolder))) {
            const std::u8string name = entry.path().filename().u8string();
            names.insert(std::string(name.begin(), name.end()));
        }
        return names;
    }
    std::string ReadBytes(const std::string& relativeUtf8) const {
        std::ifstream in(Path_ / Utf8(relativeUtf8), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static std::filesystem::path Utf8(const std::string& text) {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    }

private:
    static constexpr const char* kFolder = "Тест";
    std::filesystem::path Path_;
};

} // namespace quiz::test
