#pragma once
// The words of the map of the STM-1 frame: the description of a byte (what the panel
// shows and a screen reader reads), the name of a cycle and of a place, and the label a
// byte carries in the magnified strip. UTF-8, standard library only.

#include "stmcourse/topics/FrameMap.h"

#include <string>
#include <vector>

namespace topics {

// "M", "M+1", "M−1", "M+2" for the cycle M + frame.
std::string CycleName(int frame);
// "строка 4, столбец 10 цикла M"
std::string PlaceText(const TFramePosition& position);
// "TU-12 (2, 5, 3)"
std::string Tu12Name(const TTu12& tu12);
// "10, 73, 136, 199"
std::string ColumnList(const std::array<int, 4>& columns);
// The pointer word split as the topics write it: "0110 10 0000001010".
std::string SpacedPointerWord(const std::string& word);

// Everything about a byte, one sentence a line: its place, its region, its name and
// what it does; in the payload its triad, its place in its VC-4 and, for a byte of a
// TU-12, its TU-12 and what it carries in its frame of the multiframe.
std::vector<std::string> DescribeByte(const TByteInfo& info, const TMapSettings& settings);
// The lines joined into one text, as a screen reader reads it.
std::string DescriptionText(const TByteInfo& info, const TMapSettings& settings);

// What the magnified strip writes in a byte: its name; for a byte of C-12 the number of
// its byte of VC-12.
std::string StripLabel(const TByteInfo& info);

// The first letter of a UTF-8 text in upper case (Latin and Russian letters).
std::string Capitalised(std::string text);

} // namespace topics
