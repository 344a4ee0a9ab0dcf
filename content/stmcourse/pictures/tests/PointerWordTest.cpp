#include "content/stmcourse/pictures/PointerWord.h"

#include <gtest/gtest.h>

#include <string>

using namespace pictures;

namespace {

struct TWordCase {
    const char* What;
    std::string Word;
    const char* Expected; // NNNN SS IDIDIDIDID
};

std::string Bits(const char* spaced) {
    std::string bits;
    for (const char* c = spaced; *c != '\0'; ++c) {
        if (*c != ' ') {
            bits += *c;
        }
    }
    return bits;
}

} // namespace

// The words the pictures of the TU-12 (V1 V2) and AU-4 (H1 H2) examples draw.
TEST(PointerWord, WordsOfTheWorkedExamples) {
    const std::string tu33 = PointerWord(NormalNdf, 33);
    const std::string au43 = PointerWord(NormalNdf, 43);
    const TWordCase cases[] = {
        {"layout", PointerNames(), "NNNN SS IDIDIDIDID"},
        {"TU-12 33", tu33, "0110 10 0000100001"},
        {"TU-12 33, I inverted", Inverted(tu33, TPointerBit::Increment), "0110 10 1010001011"},
        {"TU-12 33, D inverted", Inverted(tu33, TPointerBit::Decrement), "0110 10 0101110100"},
        {"TU-12 34", PointerWord(NormalNdf, 34), "0110 10 0000100010"},
        {"TU-12 11", PointerWord(NormalNdf, 11), "0110 10 0000001011"},
        {"TU-12 15, new data", Inverted(PointerWord(NormalNdf, 15), TPointerBit::Ndf),
         "1001 10 0000001111"},
        {"TU-12 15", PointerWord(NormalNdf, 15), "0110 10 0000001111"},
        {"AU-4 123", PointerWord(NormalNdf, 123), "0110 10 0001111011"},
        {"AU-4 170, new data", PointerWord(NewDataNdf, 170), "1001 10 0010101010"},
        {"AU-4 170", PointerWord(NormalNdf, 170), "0110 10 0010101010"},
        {"AU-4 43", au43, "0110 10 0000101011"},
        {"AU-4 43, D inverted", Inverted(au43, TPointerBit::Decrement), "0110 10 0101111110"},
        {"AU-4 42", PointerWord(NormalNdf, 42), "0110 10 0000101010"},
        {"AU-4 43, I inverted", Inverted(au43, TPointerBit::Increment), "0110 10 1010000001"},
        {"AU-4 44", PointerWord(NormalNdf, 44), "0110 10 0000101100"},
        {"AU-4 782, the largest", PointerWord(NormalNdf, 782), "0110 10 1100001110"},
    };
    for (const TWordCase& c : cases) {
        EXPECT_EQ(c.Word, Bits(c.Expected)) << c.What;
    }
}

TEST(PointerWord, KindsAndMasksCoverEveryBitOnce) {
    EXPECT_EQ(PointerMask(TPointerBit::Ndf), 0x000Fu);
    EXPECT_EQ(PointerMask(TPointerBit::Size), 0x0030u);
    EXPECT_EQ(PointerMask(TPointerBit::Increment), 0x5540u);
    EXPECT_EQ(PointerMask(TPointerBit::Decrement), 0xAA80u);
    const std::string names = PointerNames();
    for (int bit = 0; bit < 16; ++bit) {
        const char expected[] = {'N', 'S', 'I', 'D'};
        EXPECT_EQ(names[static_cast<std::size_t>(bit)],
                  expected[static_cast<int>(PointerBitKind(bit))])
            << "bit " << bit;
    }
}

// Inverting a kind twice gives the word back, and touches no bit of another kind.
TEST(PointerWord, InversionIsItsOwnUndo) {
    const std::string word = PointerWord(NormalNdf, 522);
    for (TPointerBit kind :
         {TPointerBit::Ndf, TPointerBit::Size, TPointerBit::Increment, TPointerBit::Decrement}) {
        const std::string once = Inverted(word, kind);
        EXPECT_EQ(Inverted(once, kind), word);
        for (int bit = 0; bit < 16; ++bit) {
            const bool changed =
                once[static_cast<std::size_t>(bit)] != word[static_cast<std::size_t>(bit)];
            EXPECT_EQ(changed, PointerBitKind(bit) == kind) << "bit " << bit;
        }
    }
}
