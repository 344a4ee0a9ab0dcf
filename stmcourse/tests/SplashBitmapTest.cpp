#include "stmcourse/SplashBitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using splash::BitmapPixelsComplete;

namespace {

void Put(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    }
}

struct THeader {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    int BitsPerPixel = 24;
    std::uint32_t Compression = 0;
    std::uint32_t CompressedSize = 0;
    std::uint32_t PaletteBytes = 0;
};

// The file and info headers of a bitmap (the palette, if any, left zero), without pixels.
std::string Headers(const THeader& h) {
    std::string bytes(54 + h.PaletteBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 10, 54 + h.PaletteBytes, 4);
    Put(bytes, 14, 40, 4);
    Put(bytes, 18, static_cast<std::uint32_t>(h.Width), 4);
    Put(bytes, 22, static_cast<std::uint32_t>(h.Height), 4);
    Put(bytes, 26, 1, 2);
    Put(bytes, 28, static_cast<std::uint32_t>(h.BitsPerPixel), 2);
    Put(bytes, 30, h.Compression, 4);
    Put(bytes, 34, h.CompressedSize, 4);
    return bytes;
}

std::string WithPixels(const THeader& h, std::size_t pixelBytes) {
    return Headers(h) + std::string(pixelBytes, '\x7f');
}

} // namespace

TEST(SplashBitmap, PixelDataAgainstTheHeader) {
    const THeader splash640{640, 480, 24};
    const THeader topDown{-640, -480, 24};
    const THeader odd{3, 2, 24}; // rows of 9 bytes padded to 12
    const THeader paletted{5, 4, 8, 0, 0, 1024};
    const THeader mono{17, 3, 1}; // rows of 3 bytes padded to 4
    const THeader rle{100, 100, 8, 1, 5000, 1024};
    const THeader huge{0x7fffffff, 0x7fffffff, 32};
    struct TCase {
        const char* Name;
        std::string Bytes;
        bool Complete;
    };
    const TCase cases[] = {
        {"whole 640x480 24-bit picture", WithPixels(splash640, 921600), true},
        {"cut to 400000 bytes", WithPixels(splash640, 400000 - 54), false},
        {"one byte short", WithPixels(splash640, 921599), false},
        {"more data than needed", WithPixels(splash640, 921700), true},
        {"rows stored top to bottom", WithPixels(topDown, 921600), true},
        {"top to bottom, cut", WithPixels(topDown, 921600 - 1920), false},
        {"last row without its padding", WithPixels(odd, 12 + 9), true},
        {"last row cut", WithPixels(odd, 12 + 8), false},
        {"8-bit with palette", WithPixels(paletted, 4 * 8), true},
        {"8-bit with palette, cut", WithPixels(paletted, 3 * 8 + 4), false},
        {"1-bit", WithPixels(mono, 4 * 3), true},
        {"1-bit, cut", WithPixels(mono, 4 * 2 + 2), false},
        {"run-length data of its stated size", WithPixels(rle, 5000), true},
        {"run-length data shorter than stated", WithPixels(rle, 4999), false},
        {"run-length data of a picture without rows, cut", WithPixels({4, 0, 8, 1, 5000, 1024}, 10),
         false},
        {"run-length data of a picture without rows, past the end",
         Headers({4, 0, 8, 1, 5000, 1024}).substr(0, 60), false},
        {"no pixel data at all", Headers(splash640), false},
        {"header claiming 2^31 rows of 2^31 pixels", WithPixels(huge, 64), false},
        {"empty picture", WithPixels({0, 0, 24}, 0), true},
        // Left to the decoder, which refuses these itself.
        {"no BM", "XM" + WithPixels(splash640, 10).substr(2), true},
        {"header cut short", Headers(splash640).substr(0, 20), true},
        {"unknown compression", WithPixels({640, 480, 24, 9}, 10), true},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(BitmapPixelsComplete(c.Bytes), c.Complete) << c.Name;
    }
}

TEST(SplashBitmap, PixelsStartWhereTheFileHeaderSays) {
    // A file header that puts the pixels 100 bytes further on needs those bytes too.
    std::string bytes = WithPixels({4, 4, 24}, 48);
    EXPECT_TRUE(BitmapPixelsComplete(bytes));
    Put(bytes, 10, 54 + 100, 4);
    EXPECT_FALSE(BitmapPixelsComplete(bytes));
    bytes += std::string(100, '\0');
    EXPECT_TRUE(BitmapPixelsComplete(bytes));
    // An offset inside the headers counts from their end.
    Put(bytes, 10, 0, 4);
    EXPECT_TRUE(BitmapPixelsComplete(bytes));
}

TEST(SplashBitmap, CoreHeader) {
    std::string bytes(26, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 10, 26, 4);
    Put(bytes, 14, 12, 4);
    Put(bytes, 18, 2, 2);
    Put(bytes, 20, 2, 2);
    Put(bytes, 22, 1, 2);
    Put(bytes, 24, 24, 2);
    EXPECT_FALSE(BitmapPixelsComplete(bytes + std::string(8 + 5, '\0')));
    EXPECT_TRUE(BitmapPixelsComplete(bytes + std::string(8 + 6, '\0')));
}
