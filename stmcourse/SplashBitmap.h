#pragma once
// What the header of a Windows bitmap file promises against what the file holds: a
// bitmap whose pixel rows end before the last one its header describes is broken,
// although a tolerant decoder would fill the missing rows with some colour.

#include <string_view>

namespace splash {

// False when the header of the bitmap file `bytes` describes more pixel data than
// follows it: uncompressed rows (the last row may lack its padding) or, for a
// run-length compressed bitmap, the stated size of the compressed data. True for
// every bitmap the header check cannot judge (too short a header, no "BM", other
// compressions); the decoder itself refuses those that it cannot read.
bool BitmapPixelsComplete(std::string_view bytes);

} // namespace splash
