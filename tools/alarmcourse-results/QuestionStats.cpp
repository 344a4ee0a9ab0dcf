#include "tools/alarmcourse-results/QuestionStats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace quiz::results {

namespace {

struct TSeen {
    int Score = 0;
    std::size_t Entry = 0; // the attempt's place among the results, which breaks ties
    bool Right = false;
};

using TChosen = std::array<int, kMaxAnswers + 1>; // by option number 1..6

// The attempts that saw a question, best first, ties in the order of the results.
void SortByScore(std::vector<TSeen>& seen) {
    const auto order = [](const TSeen& a, const TSeen& b) {
        return a.Score != b.Score ? a.Score > b.Score : a.Entry < b.Entry;
    };
    // Gathered in the order of the results, scores 0..10: placed score by score.
    constexpr int kScores = 11;
    std::array<std::size_t, kScores + 1> start{};
    bool inOrder = true;
    for (std::size_t i = 0; i < seen.size() && inOrder; ++i) {
        inOrder = seen[i].Score >= 0 && seen[i].Score < kScores &&
                  (i == 0 || seen[i - 1].Entry < seen[i].Entry);
        start[static_cast<std::size_t>(kScores - (inOrder ? seen[i].Score : 0))] += 1;
    }
    if (!inOrder) {
        std::sort(seen.begin(), seen.end(), order);
        return;
    }
    for (std::size_t k = 1; k <= kScores; ++k) {
        start[k] += start[k - 1];
    }
    std::vector<TSeen> sorted(seen.size());
    for (const TSeen& s : seen) {
        sorted[start[static_cast<std::size_t>(kScores - 1 - s.Score)]++] = s;
    }
    seen = std::move(sorted);
}

TQuestionFigures Figures(int number, const TQuestion& built, std::vector<TSeen> seen,
                         const TChosen& chosen) {
    TQuestionFigures q;
    q.Question = number;
    q.Kind = built.Kind;
    q.Seen = static_cast<int>(seen.size());
    for (const TSeen& s : seen) {
        q.Right += s.Right ? 1 : 0;
    }
    if (q.Seen >= 2) {
        SortByScore(seen);
        const int n = std::max(1, static_cast<int>(std::lround(kDiscriminationShare * q.Seen)));
        int upper = 0;
        int lower = 0;
        for (int i = 0; i < n; ++i) {
            upper += seen[static_cast<std::size_t>(i)].Right ? 1 : 0;
            lower += seen[static_cast<std::size_t>(q.Seen - 1 - i)].Right ? 1 : 0;
        }
        q.Discrimination = static_cast<double>(upper - lower) / n;
    }
    for (int k = 1; k <= built.AnswerCount; ++k) {
        bool right = false;
        for (int j = 0; j < built.CorrectCount; ++j) {
            right = right || built.CorrectAnswers[static_cast<std::size_t>(j)] == k;
        }
        q.Options.push_back({k, chosen[static_cast<std::size_t>(k)], right});
    }
    return q;
}

// The counts of one table as the attempts are gone through.
// (by the bank's question number 1..32)
struct TTally {
    TQuestionTable Table;
    std::array<std::vector<TSeen>, kBankSize + 1> Seen;
    std::array<TChosen, kBankSize + 1> Chosen{};

    void Add(const TResultEntry& e, std::size_t entry) {
        ++Table.Attempts;
        for (const TAskedQuestion& asked : e.Answers->Questions) {
            const auto q = static_cast<std::size_t>(asked.Question);
            Seen[q].push_back({e.Record.Score, entry, asked.Right});
            for (const int option : asked.Chosen) {
                ++Chosen[q][static_cast<std::size_t>(option)];
            }
        }
    }

    TQuestionTable Finish(const TQuestionBank& bank) {
        for (int number = 1; number <= kBankSize; ++number) {
            const auto q = static_cast<std::size_t>(number);
            if (!Seen[q].empty()) {
                Table.Questions.push_back(
                    Figures(number, *bank[q - 1], std::move(Seen[q]), Chosen[q]));
            }
        }
        std::stable_sort(Table.Questions.begin(), Table.Questions.end(),
                         [](const TQuestionFigures& a, const TQuestionFigures& b) {
                             if (a.TooFew() != b.TooFew()) {
                                 return b.TooFew();
                             }
                             return !a.TooFew() && a.Right * b.Seen < b.Right * a.Seen;
                         });
        return std::move(Table);
    }
};

} // namespace

std::optional<TOptionChoice> TQuestionFigures::MostChosenWrong() const {
    std::optional<TOptionChoice> most;
    for (const TOptionChoice& option : Options) {
        if (!option.Right && option.Chosen > 0 && (!most || option.Chosen > most->Chosen)) {
            most = option;
        }
    }
    return most;
}

std::vector<TQuestionTable> QuestionTables(const TClassResults& results) {
    const TQuestionBank bank = BuildQuestionBank();
    TTally whole;
    // The groups by their folded names, each named as the figures of each group name
    // it (the spelling of its first entry), in the order of the results.
    std::vector<std::string> order;
    std::map<std::string, TTally> groups;
    std::map<std::string, std::string> folding; // a class writes its groups a few ways only
    for (std::size_t i = 0; i < results.Entries.size(); ++i) {
        const TResultEntry& e = results.Entries[i];
        auto [spelling, fresh] = folding.try_emplace(e.Record.Group);
        if (fresh) {
            spelling->second = FoldedText(e.Record.Group);
        }
        const std::string& folded = spelling->second;
        auto [group, added] = groups.try_emplace(folded);
        if (added) {
            group->second.Table.Group = e.Record.Group;
            order.push_back(folded);
        }
        if (e.Counted && e.Answers) {
            whole.Add(e, i);
            group->second.Add(e, i);
        }
    }
    std::vector<TQuestionTable> tables;
    if (whole.Table.Attempts == 0) {
        return tables;
    }
    tables.push_back(whole.Finish(bank));
    if (order.size() < 2) {
        return tables;
    }
    for (const std::string& folded : order) {
        TTally& group = groups.at(folded);
        if (group.Table.Attempts > 0) {
            tables.push_back(group.Finish(bank));
        }
    }
    return tables;
}

} // namespace quiz::results
