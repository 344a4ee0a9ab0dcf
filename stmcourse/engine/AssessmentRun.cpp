#include "stmcourse/engine/AssessmentRun.h"

#include <algorithm>
#include <climits>

namespace stm {

course::TResult<int> ParseInteger(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Leading zeros count for nothing; the value stops growing once it is out of range.
    constexpr long long kPastRange = static_cast<long long>(INT_MAX) + 2;
    long long value = 0;
    bool ok = !digits.empty();
    for (const char c : digits) {
        ok = ok && c >= '0' && c <= '9';
        if (ok) {
            value = std::min(value * 10 + (c - '0'), kPastRange);
        }
    }
    if (negative) {
        value = -value;
    }
    if (!ok || value < INT_MIN || value > INT_MAX) {
        return course::TError{"'" + std::string(text) + "' is not a valid integer value"};
    }
    return static_cast<int>(value);
}

TAssessmentRun::TAssessmentRun(TAssessmentKind kind, std::filesystem::path directory)
    : Kind_(kind), Directory_(std::move(directory)) {}

course::TStatus TAssessmentRun::StartRun(const TCandidate& candidate) {
    Valid_ = false;
    course::TResult<TAssessmentFile> loaded = LoadAssessmentFile(Kind_, Directory_);
    if (!loaded) {
        return course::TStatus::Failure(loaded.ErrorMessage());
    }
    const course::TResult<int> variant = ParseInteger(candidate.VariantText);
    if (!variant) {
        return course::TStatus::Failure(variant.ErrorMessage());
    }
    const int variants = loaded.Value().VariantCount();
    if (variant.Value() < 1 || variant.Value() > variants) {
        return course::TStatus::Failure("Варианта " + std::to_string(variant.Value()) +
                                        " нет: номер варианта должен быть от 1 до " +
                                        std::to_string(variants));
    }
    Image_ = std::move(loaded).Value();
    Variant_ = variant.Value();
    Current_ = 1;
    Tally_ = 0;
    Caption_ = AssessmentKindParams(Kind_).StartCaption;
    CandidateText_ = "Фамилия : " + candidate.Surname + "; Группа : " + candidate.Group;
    VariantText_ = "Номер варианта : " + std::to_string(Variant_);
    Valid_ = true;
    return course::TStatus::Success();
}

std::optional<TItemView> TAssessmentRun::CurrentItemView() const {
    if (!Valid_ || Current_ < 1 || Current_ > kItemsPerRun) {
        return std::nullopt;
    }
    TItemView view;
    view.CounterText =
        std::string(AssessmentKindParams(Kind_).CounterPrefix) + std::to_string(Current_);
    view.ItemText = Image_.ItemText(Variant_, Current_);
    const TAnswerRule rule = CurrentRule();
    view.Mode = rule.Mode;
    for (int k = 1; k <= rule.Choices; ++k) {
        view.Options.push_back(Image_.OptionText(Variant_, Current_, k));
    }
    return view;
}

TAnswerRule TAssessmentRun::CurrentRule() const {
    return AnswerRuleOf(Image_.AnswerKind(Variant_, Current_),
                        Image_.CorrectOption(Variant_, Current_));
}

bool TAssessmentRun::Judge(const TGivenAnswer& answer) const {
    const TAnswerRule rule = CurrentRule();
    if (rule.Mode == TAnswerMode::amTyped) {
        return answer.TypedText == Image_.OptionText(Variant_, Current_, 1);
    }
    return rule.CorrectChoice != 0 && answer.ChosenOption == rule.CorrectChoice;
}

std::optional<TVerdict> TAssessmentRun::SubmitAnswer(const TGivenAnswer& answer) {
    if (!Valid_ || Current_ < 1 || Current_ > kItemsPerRun) {
        return std::nullopt;
    }
    TVerdict verdict;
    verdict.Correct = Judge(answer);
    verdict.Message = verdict.Correct ? kRightVerdict : kWrongVerdict;
    if (verdict.Correct) {
        ++Tally_;
    }
    if (Current_ == kItemsPerRun) {
        Current_ = kItemsPerRun + 1;
    } else {
        ++Current_;
        if (Current_ == kItemsPerRun) {
            Caption_ = kFinishCaption;
        }
    }
    return verdict;
}

std::optional<TRunResults> TAssessmentRun::ResultTexts() const {
    if (!HasEnded()) {
        return std::nullopt;
    }
    const std::string tail = " вопросов";
    return TRunResults{CandidateText_, VariantText_,
                       "Всего было отвечено на " + std::to_string(Current_ - 1) + tail,
                       "Всего было дано правильных ответов на " + std::to_string(Tally_) + tail,
                       "Всего было дано неправильных ответов на " +
                           std::to_string(Current_ - Tally_ - 1) + tail};
}

course::TStatus TAssessmentRun::RestartRun(const TCandidate& candidate) {
    Tally_ = 0;
    return StartRun(candidate);
}

void TAssessmentRun::FinishRun() {
    Tally_ = 0;
}

} // namespace stm
