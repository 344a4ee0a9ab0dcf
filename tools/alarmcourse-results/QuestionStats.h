#pragma once
// Which questions a class gets wrong: for each question of the bank, from the
// records of the answers, how many attempts saw it, the share of them that got it
// right (its facility), how well it tells the stronger attempts from the weaker
// (its discrimination index) and, for choice questions, how often each option was
// chosen. Counted are the attempts the figures count (each student's latest) whose
// record agrees with its result file; for the class and for each group.

#include "tools/alarmcourse-results/ClassResults.h"

#include <optional>
#include <string>
#include <vector>

namespace quiz::results {

// Below this many attempts a question's figures say nothing.
inline constexpr int kFewestToJudge = 5;
// The share of attempts at the top and at the bottom that the discrimination compares.
inline constexpr double kDiscriminationShare = 0.27;

struct TOptionChoice {
    int Option = 0; // the bank's option number
    int Chosen = 0; // by how many attempts
    bool Right = false;
};

struct TQuestionFigures {
    int Question = 0; // the bank's number, 1..32
    TQuestionKind Kind = TQuestionKind::qkSingleChoice;
    int Seen = 0;
    int Right = 0;
    // Of the attempts that saw the question, ordered by their score (ties in the
    // order of the results: group, name, time):
    // right answers among the best n minus among the weakest n, divided by n, with
    // n = 27 % of them (rounded, at least 1). Nothing when fewer than two saw it.
    std::optional<double> Discrimination;
    std::vector<TOptionChoice> Options; // choice kinds: every option, by its number

    double Facility() const { return Seen > 0 ? static_cast<double>(Right) / Seen : 0.0; }
    bool TooFew() const { return Seen < kFewestToJudge; }
    // The wrong option chosen most often (the lowest number of a tie); nothing when
    // no wrong option was chosen or the question has none.
    std::optional<TOptionChoice> MostChosenWrong() const;
};

struct TQuestionTable {
    std::string Group; // empty: the whole class
    int Attempts = 0;  // attempts with a record that the table counts
    // Every question some attempt saw, by facility from the lowest, those seen
    // fewer than kFewestToJudge times at the end (by number).
    std::vector<TQuestionFigures> Questions;
};

// The class first, then each group in the order of the results (only when there
// is more than one group). Nothing when no counted attempt has a record.
std::vector<TQuestionTable> QuestionTables(const TClassResults& results);

} // namespace quiz::results
