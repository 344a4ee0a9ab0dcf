#pragma once
// The question bank of the final test as a learning system imports it: single
// choice as one-answer multiple choice with the options shuffled, numbers as
// numerical questions, multiple choice with the right options sharing 100 % and
// each wrong option taking 100 % away, so only the right set gives full marks.

#include "alarmcourse/quiz/Question.h"
#include "tools/quiz-export/QuizExport.h"

#include <string>
#include <vector>

namespace quiz::bank {

// The grade of a wrong option of a multiple-choice question: a wrong tick cancels
// a right one, and Moodle never lets a question's grade fall below 0.
inline constexpr const char* kWrongTickFraction = "-100";

inline constexpr const char* kBankCategory = "alarmcourse/Заключительный тест";

// The 32 questions in the order the bank is built, named "Вопрос 1" ... "Вопрос 32".
quizexport::TExportQuiz BankQuiz();

// What the format could not carry, one Russian line per note.
std::vector<std::string> DescribeNotes(const std::vector<quizexport::TExportNote>& notes);

} // namespace quiz::bank
