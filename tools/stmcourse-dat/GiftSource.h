#pragma once
// A GIFT file as the source of an assessment, so that a teacher can write the
// questions in the learning system's own text format: a "$CATEGORY:" line ending in
// "Вариант N" chooses the variant, and the questions that follow fill its items 1 to
// 10 in order. {=A ~B} and {=A ~B ~C} give kinds 2 and 3 (the right option by its
// place), {=text} kind 1. What an item cannot hold (more options, several right
// answers, numbers, weights, feedback, other question types) is an error.

#include "common/result/Result.h"
#include "tools/stmcourse-dat/DatSource.h"

#include <string_view>

namespace stmdat {

// Whether the name ends in ".gift" (in any letter case).
bool IsGiftFileName(std::string_view name);

// Errors read "NAME:LINE: what".
course::TResult<TAssessmentSource> ParseGiftSource(std::string_view text, int variants,
                                                   std::string_view sourceName);

} // namespace stmdat
