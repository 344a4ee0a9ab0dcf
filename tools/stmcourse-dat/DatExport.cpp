#include "tools/stmcourse-dat/DatExport.h"

#include "stmcourse/engine/AnswerRule.h"
#include "tools/stmcourse-dat/DatCheck.h"
#include "tools/stmcourse-dat/SourceText.h"

namespace stmdat {

namespace {

using quizexport::TExportQuestion;
using quizexport::TExportType;

std::string QuestionName(int v, int q) {
    return "В" + std::to_string(v) + "-" + std::to_string(q);
}

void WarnUnread(std::vector<std::string>& warnings, int v, int q, const char* field,
                const std::string& text) {
    if (!text.empty()) {
        warnings.push_back(ItemName(v, q) + ": " + field + " " + Excerpt(text) +
                           " программа при этом виде ответа не показывает, он не записан");
    }
}

} // namespace

TDatExport ExportAssessment(const TAssessmentSource& source, stm::TAssessmentKind kind) {
    const bool questions = kind == stm::TAssessmentKind::akQuestions;
    const std::string set = questions ? "Контрольные вопросы" : "Задачи";
    const stm::TAssessmentKindParams& params = stm::AssessmentKindParams(kind);
    TDatExport result;
    result.Quiz.Header = {
        "stmcourse, " + std::string(questions ? "контрольные вопросы" : "задачи") + " (" +
        std::string(params.FileName) + "): вариантов — " + std::to_string(source.Variants) +
        ", в каждом 10 " + (questions ? "вопросов" : "задач")};
    const std::vector<std::string> unanswerable = CheckAssessment(source).Unanswerable;
    for (int v = 1; v <= source.Variants; ++v) {
        quizexport::TExportCategory category{"stmcourse/" + set + "/Вариант " + std::to_string(v),
                                             {}};
        for (int q = 1; q <= 10; ++q) {
            const TItemSource& item = source.Item(v, q);
            const stm::TAnswerRule rule = stm::AnswerRuleOf(item.Kind, item.Correct);
            if (!rule.Answerable()) {
                const std::string prefix = ItemName(v, q) + ": ";
                std::string finding = prefix + "на него нельзя ответить верно";
                for (const std::string& line : unanswerable) {
                    if (line.rfind(prefix, 0) == 0) {
                        finding = line;
                    }
                }
                result.LeftOut.push_back(finding);
                continue;
            }
            TExportQuestion question;
            question.Name = QuestionName(v, q);
            question.Text = item.Text;
            if (rule.Mode == stm::TAnswerMode::amTyped) {
                question.Type = TExportType::ShortAnswer;
                question.CaseSensitive = true; // the program compares the text exactly
                question.Answers.push_back({item.Options[0], "100"});
                WarnUnread(result.Warnings, v, q, "option 2", item.Options[1]);
                WarnUnread(result.Warnings, v, q, "option 3", item.Options[2]);
                WarnUnread(result.Warnings, v, q, "correct", item.Correct);
            } else {
                question.Type = TExportType::MultipleChoice;
                question.Single = true;
                question.ShuffleAnswers = false; // the program shows the options in order
                for (int k = 1; k <= rule.Choices; ++k) {
                    question.Answers.push_back({item.Options[static_cast<std::size_t>(k - 1)],
                                                k == rule.CorrectChoice ? "100" : "0"});
                }
                if (rule.Choices == 2) {
                    WarnUnread(result.Warnings, v, q, "option 3", item.Options[2]);
                }
            }
            category.Questions.push_back(std::move(question));
        }
        result.Quiz.Categories.push_back(std::move(category));
    }
    return result;
}

std::vector<std::string> DescribeExportNotes(const std::vector<quizexport::TExportNote>& notes) {
    std::vector<std::string> lines;
    for (const quizexport::TExportNote& note : notes) {
        switch (note.Loss) {
        case quizexport::TExportLoss::OuterBlanks:
            lines.push_back(note.Question + ": пробелы в начале или в конце текста " +
                            Excerpt(note.Text) + " пропадут: Moodle при импорте обрезает их");
            break;
        case quizexport::TExportLoss::ControlCharacter:
            lines.push_back(note.Question + ": управляющий символ в тексте " + Excerpt(note.Text) +
                            " не записан: в XML его нельзя записать");
            break;
        }
    }
    return lines;
}

} // namespace stmdat
