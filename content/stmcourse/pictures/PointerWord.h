#pragma once
// The 16-bit pointer word of TU-12 (V1 V2) and of AU-4 (H1 H2): the new data
// flag NNNN, the size bits SS and the ten pointer bits I D I D I D I D I D that
// hold the pointer value, most significant bit first. A word is written as 16
// characters, bit 0 (the first N) leftmost. Standard library only.

#include <string>
#include <string_view>

namespace pictures {

enum class TPointerBit { Ndf, Size, Increment, Decrement };

// The new data flag: normal (disabled) and set (enabled) when the payload start jumps.
inline constexpr std::string_view NormalNdf = "0110";
inline constexpr std::string_view NewDataNdf = "1001";
// SS of TU-12 and of AU-4.
inline constexpr std::string_view PointerSizeBits = "10";

// The kind of bit 0 ... 15.
TPointerBit PointerBitKind(int bit);
// Bit masks (bit i = 1 << i) of the bits of one kind.
unsigned PointerMask(TPointerBit kind);
// "NNNNSSIDIDIDIDID"
std::string PointerNames();
// The word for a flag and a pointer value 0 ... 1023.
std::string PointerWord(std::string_view ndf, int value);
// The word with the bits of one kind inverted.
std::string Inverted(std::string word, TPointerBit kind);

} // namespace pictures
