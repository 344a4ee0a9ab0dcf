#include "content/stmcourse/pictures/PointerWord.h"

namespace pictures {

TPointerBit PointerBitKind(int bit) {
    if (bit < 4) {
        return TPointerBit::Ndf;
    }
    if (bit < 6) {
        return TPointerBit::Size;
    }
    return bit % 2 == 0 ? TPointerBit::Increment : TPointerBit::Decrement;
}

unsigned PointerMask(TPointerBit kind) {
    unsigned mask = 0;
    for (int bit = 0; bit < 16; ++bit) {
        if (PointerBitKind(bit) == kind) {
            mask |= 1u << bit;
        }
    }
    return mask;
}

std::string PointerNames() {
    return "NNNNSSIDIDIDIDID";
}

std::string PointerWord(std::string_view ndf, int value) {
    std::string word(ndf);
    word += PointerSizeBits;
    for (int i = 9; i >= 0; --i) {
        word += (value >> i) & 1 ? '1' : '0';
    }
    return word;
}

std::string Inverted(std::string word, TPointerBit kind) {
    for (std::size_t bit = 0; bit < word.size() && bit < 16; ++bit) {
        if (PointerBitKind(static_cast<int>(bit)) == kind) {
            word[bit] = word[bit] == '1' ? '0' : '1';
        }
    }
    return word;
}

} // namespace pictures
