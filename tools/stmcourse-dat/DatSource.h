#pragma once
// The readable source of an assessment data file: UTF-8 text with one block per item
// ("item V.Q" and then "key: value" lines). Parsing checks the structure; the texts
// themselves are checked when they are compiled into Windows-1251 slots.

#include "common/result/Result.h"
#include "stmcourse/engine/AssessmentFile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace stmdat {

struct TItemSource {
    std::string Text;
    std::string Kind;
    std::array<std::string, 3> Options;
    std::string Correct;
    int Line = 0; // line of the item's header in its source, 0 when it came from a data file
};

struct TAssessmentSource {
    int Variants = 0;
    std::vector<TItemSource> Items; // Variants * 10, variant-major

    TItemSource& Item(int v, int q) {
        return Items[static_cast<std::size_t>((v - 1) * 10 + q - 1)];
    }
    const TItemSource& Item(int v, int q) const {
        return Items[static_cast<std::size_t>((v - 1) * 10 + q - 1)];
    }
};

// Every item 1.1 .. V.10 must appear exactly once. Errors read "NAME:LINE: what".
course::TResult<TAssessmentSource> ParseSource(std::string_view text, int variants,
                                               std::string_view sourceName);

// The source that compiles back to the same texts; header lines become comments.
std::string FormatSource(const TAssessmentSource& source, std::string_view header);

TAssessmentSource SourceFromFile(const stm::TAssessmentFile& file);

// "вариант 2, задание 3" as the tool's messages name an item.
std::string ItemName(int v, int q);

} // namespace stmdat
