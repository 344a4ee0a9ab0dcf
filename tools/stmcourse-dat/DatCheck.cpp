#include "tools/stmcourse-dat/DatCheck.h"

#include <array>

namespace stmdat {

namespace {

std::string Shown(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

TCheckReport CheckAssessment(const TAssessmentSource& source) {
    TCheckReport report;
    int typed = 0;
    int twoChoice = 0;
    int threeChoice = 0;
    std::array<int, 4> twoAt{};   // correct position of the two-choice items, [1..2]
    std::array<int, 4> threeAt{}; // of the three-choice items, [1..3]
    for (int v = 1; v <= source.Variants; ++v) {
        for (int q = 1; q <= 10; ++q) {
            const TItemSource& item = source.Item(v, q);
            const std::string place = ItemName(v, q) + ": ";
            if (item.Kind == "1") {
                ++typed;
                if (item.Options[0].empty()) {
                    report.Warnings.push_back(place +
                                              "typed answer expected is the empty text (option 1)");
                }
                continue;
            }
            if (item.Kind != "2" && item.Kind != "3") {
                report.Unanswerable.push_back(place + "answer kind " + Shown(item.Kind) +
                                              " is none of \"1\", \"2\", \"3\"");
                continue;
            }
            const int choices = item.Kind == "2" ? 2 : 3;
            ++(choices == 2 ? twoChoice : threeChoice);
            int correct = 0;
            for (int k = 1; k <= choices; ++k) {
                if (item.Correct == std::to_string(k)) {
                    correct = k;
                }
            }
            if (correct == 0) {
                if (item.Kind == "2" && item.Correct == "3") {
                    report.Unanswerable.push_back(
                        place +
                        "kind \"2\" offers choices 1 and 2 only, but the correct option is \"3\"");
                } else {
                    report.Unanswerable.push_back(place + "correct option " + Shown(item.Correct) +
                                                  " is not one of the choices 1.." +
                                                  std::to_string(choices));
                }
                continue;
            }
            (choices == 2 ? twoAt : threeAt)[static_cast<std::size_t>(correct)]++;
            for (int k = 1; k <= choices; ++k) {
                if (item.Options[static_cast<std::size_t>(k - 1)].empty()) {
                    report.Warnings.push_back(place + "choice " + std::to_string(k) +
                                              " has no text");
                }
            }
        }
    }
    const int items = source.Variants * 10;
    report.Summary.push_back(std::to_string(items) + " items: " + std::to_string(typed) +
                             " typed, " + std::to_string(twoChoice) + " with two choices, " +
                             std::to_string(threeChoice) + " with three choices; " +
                             std::to_string(report.Unanswerable.size()) + " unanswerable");
    report.Summary.push_back("correct choice of two-choice items:   1: " +
                             std::to_string(twoAt[1]) + ", 2: " + std::to_string(twoAt[2]));
    report.Summary.push_back(
        "correct choice of three-choice items: 1: " + std::to_string(threeAt[1]) +
        ", 2: " + std::to_string(threeAt[2]) + ", 3: " + std::to_string(threeAt[3]));
    const int choiceItems = twoAt[1] + twoAt[2] + threeAt[1] + threeAt[2] + threeAt[3];
    for (int k = 1; k <= 3; ++k) {
        const int here = twoAt[static_cast<std::size_t>(k)] + threeAt[static_cast<std::size_t>(k)];
        if (choiceItems >= 2 && here == choiceItems) {
            report.Warnings.push_back("the correct choice is option " + std::to_string(k) +
                                      " in every choice item");
        }
    }
    return report;
}

} // namespace stmdat
