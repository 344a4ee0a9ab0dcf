#pragma once
// The two shuffles of a test start: the order of the bank, then the order of
// the options inside every choice question, with the correct numbers following.

#include "alarmcourse/quiz/Question.h"
#include "alarmcourse/quiz/Random.h"

namespace quiz {

// Swaps position i with a drawn position 1..32, for i = 1..32: 32 draws.
void ShuffleQuestions(TQuestionBank& bank, TRandomSource& random);

// For every choice question with n options, for i = 1..n swaps option i with a
// drawn option 1..n: AnswerCount draws per choice question, none for qkNumber.
void ShuffleAnswers(TQuestionBank& bank, TRandomSource& random);

} // namespace quiz
