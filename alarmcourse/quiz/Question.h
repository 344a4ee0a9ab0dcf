#pragma once
// One question of the final test and the bank of 32 that a test draws from.
// Plain data: the bank fills it, the shuffles reorder it, the quiz run records
// and scores the student's answers in it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quiz {

enum class TQuestionKind : std::uint8_t {
    qkSingleChoice = 0,   // one radio button per option
    qkNumber = 1,         // one number field
    qkMultipleChoice = 2, // one check box per option
};

inline constexpr int kMaxAnswers = 6;
inline constexpr int kMaxCorrect = 2;
inline constexpr int kBankSize = 32;
inline constexpr int kAskedQuestions = 10;

// The element of the 1-based number k (an option, a correct answer, a position): k - 1.
constexpr std::size_t Slot(std::int32_t k) {
    return static_cast<std::size_t>(k - 1);
}

// Option numbers are 1-based as the student sees them: option k is Answers[k - 1],
// and CorrectAnswers / GivenAnswers hold option numbers 1..AnswerCount (0 = none).
// Texts are UTF-8; a line break inside a text is a lone carriage return "\r".
struct TQuestion {
    std::int32_t AnswerCount = 0; // 2..6 for the choice kinds, 0 for qkNumber
    std::array<std::string, kMaxAnswers> Answers{};
    TQuestionKind Kind = TQuestionKind::qkSingleChoice;
    // qkSingleChoice: [0] = the right option; qkMultipleChoice: [0], [1] = the two
    // right options; qkNumber: [0] = the expected number. Unused entries hold 0.
    std::array<std::int32_t, kMaxCorrect> CorrectAnswers{};
    std::int32_t CorrectCount = 1;
    double Score = 0.0; // of the last recorded answer: exactly 0.0 or 1.0
    std::string QuestionText;
    // The recorded answer. qkSingleChoice: [0] = the option selected (0 = none);
    // qkNumber: [0] = the number; qkMultipleChoice: [k - 1] = 1 if option k was ticked.
    std::array<std::int32_t, kMaxAnswers> GivenAnswers{};
    std::int32_t TickedCount = 0; // qkMultipleChoice: options ticked at the last recording
};

// The 32 questions of one test, owned: replacing the bank frees its questions.
// Position p (1-based) is element p - 1; the shuffles move whole questions.
using TQuestionBank = std::array<std::unique_ptr<TQuestion>, kBankSize>;

// A fresh bank in its built order (no random draws, no file access).
TQuestionBank BuildQuestionBank();

} // namespace quiz
