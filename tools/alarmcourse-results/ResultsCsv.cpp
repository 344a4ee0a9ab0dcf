#include "tools/alarmcourse-results/ResultsFormat.h"

namespace quiz::results {

namespace {

constexpr int kOptionColumns = kMaxAnswers;

// Builds rows of fields as RFC 4180 has them with the separator of the style, each
// field safe from being read as a formula.
class TCsvWriter {
public:
    explicit TCsvWriter(const TCsvStyle& style) : Style_(style) {}

    TCsvWriter& Field(std::string text) {
        if (!text.empty() && (text.front() == '=' || text.front() == '+' || text.front() == '-' ||
                              text.front() == '@')) {
            text.insert(0, "'");
        }
        Line_ += Started_ ? std::string(1, Style_.Separator) : std::string();
        Started_ = true;
        const std::string special = std::string(1, Style_.Separator) + "\"\r\n";
        if (text.find_first_of(special) == std::string::npos) {
            Line_ += text;
            return *this;
        }
        Line_ += '"';
        for (const char c : text) {
            Line_ += c == '"' ? std::string("\"\"") : std::string(1, c);
        }
        Line_ += '"';
        return *this;
    }
    // A number, which a spreadsheet reads as one: no formula guard.
    TCsvWriter& Number(const std::string& text) {
        Line_ += Started_ ? std::string(1, Style_.Separator) : std::string();
        Started_ = true;
        Line_ += text;
        return *this;
    }
    TCsvWriter& Number(int value) { return Number(std::to_string(value)); }
    void EndRow() {
        Out_ += Line_ + "\r\n";
        Line_.clear();
        Started_ = false;
    }
    std::string Text() const { return "\xEF\xBB\xBF" + Out_; }
    char Point() const { return Style_.DecimalPoint(); }

private:
    const TCsvStyle& Style_;
    std::string Out_;
    std::string Line_;
    bool Started_ = false;
};

const char* KindCaption(TQuestionKind kind) {
    switch (kind) {
    case TQuestionKind::qkSingleChoice:
        return "один ответ";
    case TQuestionKind::qkNumber:
        return "число";
    case TQuestionKind::qkMultipleChoice:
        return "несколько ответов";
    }
    return "";
}

} // namespace

std::string FormatCsv(const TClassResults& results, const TCsvStyle& style) {
    TCsvWriter csv(style);
    for (const char* head : {"Группа", "Фамилия", "Имя", "Дата", "Время", "Правильных ответов",
                             "Попытка", "Попыток", "Учтена", "Студент", "Учётная запись", "Файл"}) {
        csv.Field(head);
    }
    csv.EndRow();
    for (const TResultEntry& e : results.Entries) {
        csv.Field(e.Record.Group)
            .Field(e.Record.Surname)
            .Field(e.Record.FirstName)
            .Number(MomentText(e, TMomentPart::IsoDate))
            .Number(MomentText(e, TMomentPart::IsoTime))
            .Number(e.Record.Score)
            .Number(e.Attempt)
            .Number(e.Attempts)
            .Field(e.Counted ? "да" : "нет")
            .Field(StudentKeyText(e.Record))
            .Field(results.OwnersTell ? e.Owner : std::string())
            .Field(e.File);
        csv.EndRow();
    }
    return csv.Text();
}

std::string FormatQuestionsCsv(const std::vector<TQuestionTable>& questions,
                               const TCsvStyle& style) {
    TCsvWriter csv(style);
    for (const char* head : {"Группа", "Вопрос", "Вид", "Видели", "Верно", "Доля верных",
                             "Различение", "Мало данных"}) {
        csv.Field(head);
    }
    for (int k = 1; k <= kOptionColumns; ++k) {
        csv.Field("Выбрали вариант " + std::to_string(k));
    }
    csv.Field("Верные варианты").Field("Текст вопроса");
    csv.EndRow();
    for (const TQuestionTable& table : questions) {
        for (const TQuestionFigures& q : table.Questions) {
            csv.Field(table.Group)
                .Number(q.Question)
                .Field(KindCaption(q.Kind))
                .Number(q.Seen)
                .Number(q.Right)
                .Number(FixedText(q.Facility(), 2, csv.Point()))
                .Number(q.Discrimination ? FixedText(*q.Discrimination, 2, csv.Point()) : "")
                .Field(q.TooFew() ? "да" : "");
            std::string right;
            for (int k = 1; k <= kOptionColumns; ++k) {
                const bool has = k <= static_cast<int>(q.Options.size());
                csv.Number(has ? std::to_string(q.Options[static_cast<std::size_t>(k - 1)].Chosen)
                               : "");
                if (has && q.Options[static_cast<std::size_t>(k - 1)].Right) {
                    right += (right.empty() ? "" : " ") + std::to_string(k);
                }
            }
            csv.Field(right).Field(QuestionLine(q.Question, 0));
            csv.EndRow();
        }
    }
    return csv.Text();
}

} // namespace quiz::results
