#pragma once
// One line on what a byte of the STM-1 frame does, in the terms of the theory topics and
// the glossary: the bytes of the section overhead, the AU-4 pointer, the VC-4 path
// overhead, the fixed stuffing and NPI bytes, the V bytes of TU-12 and the path overhead
// of VC-12. UTF-8 text without a full stop at the end.

#include "stmcourse/topics/FrameMap.h"

#include <string>

namespace topics {

// The note on the byte `name` of a region; for a byte of TU-12, `name` is its V byte or
// its byte of the VC-12 overhead, and empty for a byte of C-12. Empty when the region
// has no byte of that name.
std::string ByteNote(TRegion region, const std::string& name);

// What a region is, for the map's legend and its descriptions.
std::string RegionName(TRegion region);

} // namespace topics
