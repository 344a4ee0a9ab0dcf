#include "alarmcourse/quiz/QuizRun.h"

#include "alarmcourse/quiz/NumberText.h"
#include "alarmcourse/quiz/Shuffle.h"

#include <cassert>
#include <charconv>

namespace quiz {

namespace {

// The total in its shortest decimal form: a whole value without a fraction.
std::string TotalText(double total) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, total, std::chars_format::fixed);
    return std::string(text, end.ptr);
}

double Verdict(bool right) {
    return right ? 1.0 : 0.0;
}

void RecordSingleChoice(TQuestion& q, const TAnswerState& answer) {
    if (answer.Selected && *answer.Selected >= 1 && *answer.Selected <= q.AnswerCount) {
        q.GivenAnswers[0] = *answer.Selected;
    }
    q.Score = Verdict(q.GivenAnswers[0] == q.CorrectAnswers[0]);
}

void RecordNumber(TQuestion& q, const TAnswerState& answer) {
    if (const auto number = ParseWholeNumber(answer.NumberText)) {
        q.GivenAnswers[0] = *number;
    }
    q.Score = Verdict(q.GivenAnswers[0] == q.CorrectAnswers[0]);
}

void RecordMultipleChoice(TQuestion& q, const TAnswerState& answer) {
    q.TickedCount = 0;
    for (std::int32_t i = 1; i <= q.AnswerCount; ++i) {
        q.GivenAnswers[Slot(i)] = answer.Ticked[Slot(i)] ? 1 : 0;
        q.TickedCount += q.GivenAnswers[Slot(i)];
    }
    std::int32_t hits = 0;
    if (q.CorrectCount == q.TickedCount) {
        for (std::int32_t j = 1; j <= q.CorrectCount; ++j) {
            hits += q.GivenAnswers[Slot(q.CorrectAnswers[Slot(j)])] == 1 ? 1 : 0;
        }
    }
    q.Score = Verdict(hits == q.CorrectCount);
}

} // namespace

TQuizRun::TQuizRun() : QuestionBank_(BuildQuestionBank()) {}

void TQuizRun::StartTest(std::uint32_t seed) {
    Random_.Seed(seed);
    StartTest(Random_);
}

void TQuizRun::StartTest(TRandomSource& random) {
    QuestionBank_ = BuildQuestionBank();
    ShuffleQuestions(QuestionBank_, random);
    ShuffleAnswers(QuestionBank_, random);
    CurrentQuestion_ = 1;
}

void TQuizRun::Identify(const std::string& surname, const std::string& firstName,
                        const std::string& group) {
    Report_ = {std::string(kSurnameLinePrefix) + surname,
               std::string(kFirstNameLinePrefix) + firstName,
               std::string(kGroupLinePrefix) + group};
    IdentificationLines_ = Report_.size();
}

void TQuizRun::RecordAnswer(const TAnswerState& answer) {
    TQuestion& q = CurrentMutable();
    switch (q.Kind) {
    case TQuestionKind::qkSingleChoice:
        RecordSingleChoice(q, answer);
        break;
    case TQuestionKind::qkNumber:
        RecordNumber(q, answer);
        break;
    case TQuestionKind::qkMultipleChoice:
        RecordMultipleChoice(q, answer);
        break;
    }
}

bool TQuizRun::GoNext() {
    if (CurrentQuestion_ == kAskedQuestions) {
        return true;
    }
    ++CurrentQuestion_;
    return false;
}

bool TQuizRun::GoBack() {
    if (CurrentQuestion_ < 2) {
        return false;
    }
    --CurrentQuestion_;
    return true;
}

double TQuizRun::TotalScore() const {
    double total = 0.0;
    for (int p = 1; p <= kAskedQuestions; ++p) {
        total += Question(p).Score;
    }
    return total;
}

std::string TQuizRun::ResultMessage() const {
    return "Тест завершён. Ваш результат " + TotalText(TotalScore()) + " из 10";
}

std::vector<std::string> TQuizRun::ReportWithResult() const {
    std::vector<std::string> lines(
        Report_.begin(), Report_.begin() + static_cast<std::ptrdiff_t>(IdentificationLines_));
    lines.push_back(std::string(kResultLinePrefix) + TotalText(TotalScore()));
    return lines;
}

course::TResult<std::filesystem::path>
TQuizRun::SaveReport(const TDateTime& now, const std::filesystem::path& directory) {
    return SaveLines(directory, ResultFileName(now));
}

course::TResult<std::filesystem::path>
TQuizRun::SaveReportInto(const TDateTime& now, const std::filesystem::path& folder) {
    // The whole path as the file's name, relative to no directory: a failure shows it so.
    return SaveLines({}, PathUtf8(folder / Utf8Path(DateTimeText(now) + ".txt")));
}

course::TResult<std::filesystem::path>
TQuizRun::SaveLines(const std::filesystem::path& directory, const std::string& fileName) {
    std::vector<std::string> lines = ReportWithResult();
    course::TResult<std::filesystem::path> result = WriteResultFile(directory, fileName, lines);
    if (result.Ok()) {
        Report_ = std::move(lines);
    }
    return result;
}

const TQuestion& TQuizRun::Question(int position) const {
    assert(position >= 1 && position <= kBankSize);
    return *QuestionBank_[Slot(position)];
}

} // namespace quiz
