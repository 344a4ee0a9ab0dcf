#pragma once
// One pass through the final test: the shuffled bank, the question on screen and
// the report. The screens pass in what the student selected, ticked or typed and
// show what the run returns; the run itself has no user interface.

#include "alarmcourse/quiz/Question.h"
#include "alarmcourse/quiz/Random.h"
#include "alarmcourse/quiz/ResultFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

// What the screen shows for the current question; only the part of its kind is read.
struct TAnswerState {
    std::optional<int> Selected;            // qkSingleChoice: the option selected, 1-based
    std::string NumberText;                 // qkNumber: the text of the number field
    std::array<bool, kMaxAnswers> Ticked{}; // qkMultipleChoice: Ticked[k - 1] for option k
};

class TQuizRun {
public:
    // Holds a built, unshuffled bank until the first StartTest.
    TQuizRun();

    // New bank, the run's own generator seeded with seed (the window takes it from
    // the clock at every test start), both shuffles, question 1.
    void StartTest(std::uint32_t seed);
    // As StartTest, drawing from random as it stands (not reseeded).
    void StartTest(TRandomSource& random);

    // Replaces the report by its three identification lines, texts as typed.
    void Identify(const std::string& surname, const std::string& firstName,
                  const std::string& group);

    // Stores the shown answer into the current question and scores it. A number
    // text that does not convert, or a single choice with nothing selected, keeps
    // the answer recorded before.
    void RecordAnswer(const TAnswerState& answer);

    // Question 1..9: moves on and returns false. Question 10: returns true (finished).
    bool GoNext();
    // Question 2..10: steps back and returns true. Question 1: returns false.
    bool GoBack();

    // Sum of the scores of questions 1..10: a whole number 0..10.
    double TotalScore() const;
    // "Тест завершён. Ваш результат 7 из 10".
    std::string ResultMessage() const;

    // Writes the report (identification lines and "Правильных ответов: " + total)
    // to directory/ResultFileName(now), or the same name with " (2)", " (3)"... when
    // taken; directory is the one holding the folder "Тест" (the program's current
    // directory). The report holds exactly one result line whatever failed before.
    // On failure nothing is left on disk and the run stays as it is.
    course::TResult<std::filesystem::path> SaveReport(const TDateTime& now,
                                                      const std::filesystem::path& directory);
    // The same into folder itself (the results folder named at the lab's start, an
    // absolute path): folder/DateTimeText(now) + ".txt"; a failure names the file by
    // its whole path.
    course::TResult<std::filesystem::path> SaveReportInto(const TDateTime& now,
                                                          const std::filesystem::path& folder);

    int CurrentQuestion() const { return CurrentQuestion_; } // 1..10
    const TQuestion& Question(int position) const;           // position 1..32
    const TQuestion& Current() const { return Question(CurrentQuestion_); }
    const TQuestionBank& QuestionBank() const { return QuestionBank_; }
    // The identification lines, and the result line after a successful SaveReport.
    const std::vector<std::string>& Report() const { return Report_; }

private:
    TQuestion& CurrentMutable() { return *QuestionBank_[Slot(CurrentQuestion_)]; }
    std::vector<std::string> ReportWithResult() const;
    course::TResult<std::filesystem::path> SaveLines(const std::filesystem::path& directory,
                                                     const std::string& fileName);

    TQuestionBank QuestionBank_;
    int CurrentQuestion_ = 1;
    std::vector<std::string> Report_;
    std::size_t IdentificationLines_ = 0;
    TLcgRandom Random_;
};

} // namespace quiz
