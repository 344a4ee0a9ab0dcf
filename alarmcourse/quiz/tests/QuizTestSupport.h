#pragma once
// Generators, bank lookups and result folders shared by the quiz tests.

#include "alarmcourse/quiz/Question.h"
#include "alarmcourse/quiz/Random.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <map>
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

// A fresh folder per test standing for the lab's current directory, with the results
// folder "Тест" when asked for.
class TResultDir : public course::testing::TTempDir {
public:
    TResultDir() : TTempDir("quiz-test") {}

    // Creates the results folder "Тест" and returns it.
    std::filesystem::path MakeResultFolder() const {
        std::filesystem::create_directory(*this / kFolder);
        return *this / kFolder;
    }
    // Names (UTF-8) of everything in the results folder, hidden files included.
    std::set<std::string> ResultFolderEntries() const { return Entries(kFolder); }

private:
    static constexpr const char* kFolder = "Тест";
};

} // namespace quiz::test
