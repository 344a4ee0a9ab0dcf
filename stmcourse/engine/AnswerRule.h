#pragma once
// How an item of a data file is answered, from its answer-kind and correct-option
// texts: the answer controls the kind asks for, the choices they offer and the one
// that is right. The run judges by it; the teachers' tools check and export by it.

#include <string_view>

namespace stm {

enum class TAnswerMode {
    amTyped,        // answer kind "1": a text field, option 1 is the expected answer
    amTwoChoices,   // "2": choices 1 and 2
    amThreeChoices, // "3": choices 1, 2 and 3
    amUnchanged,    // any other text: the answer controls stay as the previous item left them
};

TAnswerMode AnswerModeOf(std::string_view answerKind);

struct TAnswerRule {
    TAnswerMode Mode = TAnswerMode::amUnchanged;
    int Choices = 0;       // 2 or 3 for the choice modes, else 0
    int CorrectChoice = 0; // the choice (1..Choices) the correct option names, else 0

    // Whether some answer is judged right: any typed item (its expected text is
    // option 1, whatever it holds), a choice item whose correct option is one of
    // its choices. An item of another kind is never right.
    bool Answerable() const { return Mode == TAnswerMode::amTyped || CorrectChoice != 0; }
};

// The texts are compared exactly: " 1" or "01" is no kind and no choice.
TAnswerRule AnswerRuleOf(std::string_view answerKind, std::string_view correctOption);

} // namespace stm
