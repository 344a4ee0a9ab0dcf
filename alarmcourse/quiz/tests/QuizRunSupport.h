#pragma once
// Runs started on a known seed, and answers that are right or wrong for a question.

#include "alarmcourse/quiz/QuizRun.h"

#include <functional>

namespace quiz::test {

// A run started with the first seed whose asked questions satisfy wanted.
inline TQuizRun RunWhere(const std::function<bool(const TQuizRun&)>& wanted) {
    TQuizRun run;
    for (std::uint32_t seed = 1;; ++seed) {
        TLcgRandom random(seed);
        run.StartTest(random);
        if (wanted(run)) {
            return run;
        }
    }
}

// The first asked position (1..10) whose question satisfies wanted, or 0.
inline int AskedPosition(const TQuizRun& run, const std::function<bool(const TQuestion&)>& wanted) {
    for (int p = 1; p <= kAskedQuestions; ++p) {
        if (wanted(run.Question(p))) {
            return p;
        }
    }
    return 0;
}

inline void GoTo(TQuizRun& run, int position) {
    while (run.CurrentQuestion() < position && !run.GoNext()) {
    }
    while (run.CurrentQuestion() > position && run.GoBack()) {
    }
}

// The answer state that answers q rightly.
inline TAnswerState RightAnswer(const TQuestion& q) {
    TAnswerState answer;
    switch (q.Kind) {
    case TQuestionKind::qkSingleChoice:
        answer.Selected = q.CorrectAnswers[0];
        break;
    case TQuestionKind::qkNumber:
        answer.NumberText = std::to_string(q.CorrectAnswers[0]);
        break;
    case TQuestionKind::qkMultipleChoice:
        for (int j = 0; j < q.CorrectCount; ++j) {
            answer.Ticked[q.CorrectAnswers[j] - 1] = true;
        }
        break;
    }
    return answer;
}

// Answers questions 1..10, the first `right` of them rightly and the rest not at all,
// and leaves the run on question 10 with GoNext having reported the finish.
inline void AnswerAll(TQuizRun& run, int right) {
    GoTo(run, 1);
    for (int p = 1; p <= kAskedQuestions; ++p) {
        run.RecordAnswer(p <= right ? RightAnswer(run.Current()) : TAnswerState{});
        run.GoNext();
    }
}

} // namespace quiz::test
