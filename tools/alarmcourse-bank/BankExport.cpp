#include "tools/alarmcourse-bank/BankExport.h"

#include "tools/alarmcourse-bank/BankListing.h"

namespace quiz::bank {

namespace {

using quizexport::TExportAnswer;
using quizexport::TExportQuestion;
using quizexport::TExportType;

TExportQuestion ExportQuestion(const TQuestion& q, int number) {
    TExportQuestion out;
    out.Name = "Вопрос " + std::to_string(number);
    out.Text = q.QuestionText;
    if (q.Kind == TQuestionKind::qkNumber) {
        out.Type = TExportType::Numerical;
        out.Answers.push_back({std::to_string(q.CorrectAnswers[0]), "100"});
        return out;
    }
    out.Type = TExportType::MultipleChoice;
    out.ShuffleAnswers = true; // the lab shuffles the options of every test
    out.Single = q.Kind == TQuestionKind::qkSingleChoice;
    const std::string right =
        out.Single ? "100" : quizexport::ShareOfHundred(q.CorrectCount).value();
    const std::string wrong = out.Single ? "0" : kWrongTickFraction;
    for (int k = 1; k <= q.AnswerCount; ++k) {
        out.Answers.push_back({q.Answers[Slot(k)], IsCorrectOption(q, k) ? right : wrong});
    }
    return out;
}

} // namespace

quizexport::TExportQuiz BankQuiz() {
    quizexport::TExportQuiz quiz;
    quiz.Header = {"alarmcourse: банк заключительного теста, 32 вопроса в исходном порядке; "
                   "тест задаёт 10 из них, выбранных случайно"};
    quizexport::TExportCategory category{kBankCategory, {}};
    const TQuestionBank bank = BuildQuestionBank();
    for (int p = 1; p <= kBankSize; ++p) {
        category.Questions.push_back(ExportQuestion(*bank[Slot(p)], p));
    }
    quiz.Categories.push_back(std::move(category));
    return quiz;
}

std::vector<std::string> DescribeNotes(const std::vector<quizexport::TExportNote>& notes) {
    std::vector<std::string> lines;
    for (const quizexport::TExportNote& note : notes) {
        switch (note.Loss) {
        case quizexport::TExportLoss::OuterBlanks:
            lines.push_back(note.Question + ": пробелы в начале или в конце текста «" + note.Text +
                            "» пропадут: Moodle при импорте обрезает их");
            break;
        case quizexport::TExportLoss::ControlCharacter:
            lines.push_back(note.Question + ": управляющий символ в тексте «" + note.Text +
                            "» не записан (в XML его нельзя записать)");
            break;
        }
    }
    return lines;
}

} // namespace quiz::bank
