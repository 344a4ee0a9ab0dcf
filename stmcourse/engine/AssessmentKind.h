#pragma once
// The two assessment sets of the course and the parameters that tell them apart:
// the data file with its number of variants, the item counter and the next caption.

#include <string_view>

namespace stm {

enum class TAssessmentKind { akQuestions, akTasks };

struct TAssessmentKindParams {
    std::string_view FileName;      // bare name, found in the run's directory
    int VariantCount = 0;           // V of the data file
    std::string_view CounterPrefix; // ends in a blank; the item number follows
    std::string_view StartCaption;  // the next button's caption at the start of a run
    // What the window says in place of an item after a start failed: what to do.
    std::string_view FailedStartText;
};

const TAssessmentKindParams& AssessmentKindParams(TAssessmentKind kind);

// The finishing caption, the verdicts and the result lines are shared by both kinds.
inline constexpr std::string_view kFinishCaption = "Закончить";
inline constexpr std::string_view kRightVerdict = "Вы верно ответили на этот вопрос";
inline constexpr std::string_view kWrongVerdict = "Вы неверно ответили на этот вопрос";

} // namespace stm
