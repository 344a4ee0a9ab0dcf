#pragma once
// Reads the bytes of an RTF document into a TRtfDocument. The reader is
// responsible for the RTF syntax (groups, control words, destinations) and the
// text encodings (\ansicpg, \fcharset, \'hh, \uN with its \ucN fallback). It
// never fails: any input, however broken, gives a document, and the limits
// below bound the time and memory spent on it. Reading ends where the group
// that opened the document closes; what follows it is not looked at.

#include "alarmcourse/rtf/RtfDocument.h"

#include <cstddef>
#include <string_view>

namespace rtf {

struct TRtfLimits {
    int MaxGroupDepth = 200;            // deeper groups are read but their content is dropped
    std::size_t MaxTextBytes = 8 << 20; // UTF-8 bytes of text in the whole document
    std::size_t MaxItems = 200'000;     // paragraphs, runs and table cells together
    std::size_t MaxTableEntries = 4096; // entries of the font table and of the colour table
};

// Reading stops where a limit is reached; the document then has Truncated set.
TRtfDocument ReadRtf(std::string_view bytes, const TRtfLimits& limits = {});

} // namespace rtf
