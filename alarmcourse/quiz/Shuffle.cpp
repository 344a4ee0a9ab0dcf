#include "alarmcourse/quiz/Shuffle.h"

#include <utility>

namespace quiz {

void ShuffleQuestions(TQuestionBank& bank, TRandomSource& random) {
    for (std::int32_t i = 1; i <= kBankSize; ++i) {
        const std::int32_t a = DrawRange(random, 1, kBankSize + 1);
        std::swap(bank[Slot(i)], bank[Slot(a)]);
    }
}

namespace {

// Swaps options i and a, renumbering the correct answers so that they keep
// pointing at their texts.
void SwapOptions(TQuestion& q, std::int32_t i, std::int32_t a) {
    std::swap(q.Answers[Slot(a)], q.Answers[Slot(i)]);
    for (std::int32_t j = 1; j <= q.CorrectCount; ++j) {
        std::int32_t& correct = q.CorrectAnswers[Slot(j)];
        if (correct == i) {
            correct = a;
        } else if (correct == a) {
            correct = i;
        }
    }
}

} // namespace

void ShuffleAnswers(TQuestionBank& bank, TRandomSource& random) {
    for (auto& question : bank) {
        TQuestion& q = *question;
        if (q.Kind == TQuestionKind::qkNumber || q.AnswerCount <= 0) {
            continue;
        }
        const std::int32_t n = q.AnswerCount;
        for (std::int32_t i = 1; i <= n; ++i) {
            // Every option 1..n may be the partner, so each option can end up
            // anywhere, the last one included.
            const std::int32_t a = DrawRange(random, 1, n + 1);
            SwapOptions(q, i, a);
        }
    }
}

} // namespace quiz
