#pragma once
// An assessment as a learning system imports it: one category per variant, typed
// answers as case-sensitive short answers, choices as one-answer multiple choice
// in the program's order. Items that no answer can get right are left out.

#include "stmcourse/engine/AssessmentKind.h"
#include "tools/quiz-export/QuizExport.h"
#include "tools/stmcourse-dat/DatSource.h"

#include <string>
#include <vector>

namespace stmdat {

struct TDatExport {
    quizexport::TExportQuiz Quiz;
    // One line per item left out because no answer can get it right ("вариант 2,
    // задание 7: ..." as check words it).
    std::vector<std::string> LeftOut;
    // One line per text of an item that the program does not show and the export
    // leaves out.
    std::vector<std::string> Warnings;
};

// Categories "stmcourse/Контрольные вопросы/Вариант V" or "stmcourse/Задачи/Вариант V",
// questions named "В1-1" ... (variant and item).
TDatExport ExportAssessment(const TAssessmentSource& source, stm::TAssessmentKind kind);

// What the written format could not carry, one line per note.
std::vector<std::string> DescribeExportNotes(const std::vector<quizexport::TExportNote>& notes);

} // namespace stmdat
