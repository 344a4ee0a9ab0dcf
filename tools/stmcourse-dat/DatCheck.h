#pragma once
// Checks an assessment for items that no answer can get right and summarises where
// the correct choices sit, so a teacher sees a set whose answer is always option 1,
// or whose right number is mostly the middle one of three. Warns about typed
// answers with blanks at their ends, which a student cannot see.

#include "tools/stmcourse-dat/DatSource.h"

#include <string>
#include <vector>

namespace stmdat {

struct TCheckReport {
    std::vector<std::string> Unanswerable; // one line per item no answer can get right
    std::vector<std::string> Warnings;     // answerable, but probably not meant so
    std::vector<std::string> Summary;      // positions of the correct choices, item counts
};

TCheckReport CheckAssessment(const TAssessmentSource& source);

} // namespace stmdat
