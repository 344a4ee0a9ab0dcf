#pragma once
// The glossary of the main window: 25 abbreviations of SDH technology with their
// explanations, in the order of the list. The texts are exact, blanks included.

#include <array>

struct TGlossaryEntry {
    const char* Term;        // UTF-8
    const char* Explanation; // UTF-8, starting with three blanks
};

inline constexpr int GlossarySize = 25;
const std::array<TGlossaryEntry, GlossarySize>& Glossary();
