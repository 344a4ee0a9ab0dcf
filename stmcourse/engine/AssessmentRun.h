#pragma once
// TAssessmentRun is one pass of the candidate through the 10 items of one variant:
// it loads the kind's data file at every start, presents the items in order, judges
// each answer once and counts the correct ones, then yields the result lines.

#include "common/result/Result.h"
#include "stmcourse/engine/AnswerRule.h"
#include "stmcourse/engine/AssessmentFile.h"
#include "stmcourse/engine/AssessmentKind.h"
#include "stmcourse/engine/Candidate.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stm {

struct TItemView {
    std::string CounterText;
    std::string ItemText;
    TAnswerMode Mode = TAnswerMode::amUnchanged;
    std::vector<std::string> Options; // 2 for amTwoChoices, 3 for amThreeChoices, else none
};

struct TGivenAnswer {
    std::string TypedText; // the answer field's text exactly as typed
    int ChosenOption = 0;  // 0: no choice marked, else 1..3
};

struct TVerdict {
    bool Correct = false;
    std::string Message;
};

struct TRunResults {
    std::string CandidateLine;
    std::string VariantLine;
    std::string AnsweredLine;
    std::string CorrectLine;
    std::string WrongLine;
};

// A variant text as an integer: an optional sign followed by one or more decimal
// digits, nothing else (no blanks, no hexadecimal), within the range of int.
// Fails with "'TEXT' is not a valid integer value".
course::TResult<int> ParseInteger(std::string_view text);

class TAssessmentRun {
public:
    // The data file is looked up in directory; an empty directory is the current one.
    explicit TAssessmentRun(TAssessmentKind kind, std::filesystem::path directory = {});

    // Loads the data file and begins at item 1. A failed start (the file cannot be
    // loaded, the variant is no integer or no variant of the file) changes nothing
    // but leaves no valid run: nothing is judged or shown until a start succeeds.
    course::TStatus StartRun(const TCandidate& candidate);

    // The item on screen; nothing when there is no valid run or the run has ended.
    std::optional<TItemView> CurrentItemView() const;

    // Judges the answer and moves on; no verdict when there is no valid run or the
    // run has already ended (CurrentNumber 11).
    std::optional<TVerdict> SubmitAnswer(const TGivenAnswer& answer);

    // The result lines once the run has ended; nothing before that.
    std::optional<TRunResults> ResultTexts() const;

    course::TStatus RestartRun(const TCandidate& candidate);
    void FinishRun();

    TAssessmentKind AssessmentKind() const { return Kind_; }
    bool HasValidRun() const { return Valid_; }
    bool HasEnded() const { return Valid_ && Current_ == kItemsPerRun + 1; }
    const TAssessmentFile& FileImage() const { return Image_; }
    int VariantNumber() const { return Variant_; }
    int CurrentNumber() const { return Current_; }
    int CorrectTally() const { return Tally_; }
    const std::string& NextCaption() const { return Caption_; }
    const std::string& CandidateLine() const { return CandidateText_; }
    const std::string& VariantLine() const { return VariantText_; }

private:
    static constexpr int kItemsPerRun = 10;

    TAnswerRule CurrentRule() const;
    bool Judge(const TGivenAnswer& answer) const;

    TAssessmentKind Kind_;
    std::filesystem::path Directory_;
    TAssessmentFile Image_;
    bool Valid_ = false;
    int Variant_ = 0;
    int Current_ = 0;
    int Tally_ = 0;
    std::string Caption_;
    std::string CandidateText_;
    std::string VariantText_;
};

} // namespace stm
