#include "stmcourse/engine/AnswerRule.h"

namespace stm {

TAnswerMode AnswerModeOf(std::string_view answerKind) {
    if (answerKind == "1") {
        return TAnswerMode::amTyped;
    }
    if (answerKind == "2") {
        return TAnswerMode::amTwoChoices;
    }
    if (answerKind == "3") {
        return TAnswerMode::amThreeChoices;
    }
    return TAnswerMode::amUnchanged;
}

TAnswerRule AnswerRuleOf(std::string_view answerKind, std::string_view correctOption) {
    TAnswerRule rule;
    rule.Mode = AnswerModeOf(answerKind);
    rule.Choices = rule.Mode == TAnswerMode::amTwoChoices     ? 2
                   : rule.Mode == TAnswerMode::amThreeChoices ? 3
                                                              : 0;
    constexpr std::string_view kChoiceNames[] = {"1", "2", "3"};
    for (int k = 1; k <= rule.Choices; ++k) {
        if (correctOption == kChoiceNames[k - 1]) {
            rule.CorrectChoice = k;
        }
    }
    return rule;
}

} // namespace stm
