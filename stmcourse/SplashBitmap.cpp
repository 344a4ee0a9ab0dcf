#include "stmcourse/SplashBitmap.h"

#include <algorithm>
#include <cstdint>

namespace splash {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;

enum TCompression : std::uint32_t {
    biRgb = 0,
    biRle8 = 1,
    biRle4 = 2,
    biBitfields = 3,
    biAlphaBitfields = 6
};

std::uint32_t Word16(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t Word32(std::string_view bytes, std::size_t at) {
    return Word16(bytes, at) | Word16(bytes, at + 2) << 16;
}

// Whether `count` blocks of `size` bytes, then `last` bytes, fit into `room` bytes.
bool Fits(std::uint64_t count, std::uint64_t size, std::uint64_t last, std::uint64_t room) {
    if (last > room) {
        return false;
    }
    return size == 0 || count <= (room - last) / size;
}

} // namespace

bool BitmapPixelsComplete(std::string_view bytes) {
    if (bytes.size() < kFileHeaderSize + kCoreHeaderSize || bytes.substr(0, 2) != "BM") {
        return true;
    }
    const std::uint64_t headerSize = Word32(bytes, kFileHeaderSize);
    const std::size_t info = kFileHeaderSize + 4;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 0;
    std::uint32_t compression = biRgb;
    std::uint64_t compressedSize = 0;
    if (headerSize == kCoreHeaderSize) {
        width = Word16(bytes, info);
        height = Word16(bytes, info + 2);
        bitsPerPixel = Word16(bytes, info + 6);
    } else if (headerSize >= kInfoHeaderSize && bytes.size() >= kFileHeaderSize + kInfoHeaderSize) {
        const auto signedWidth = static_cast<std::int32_t>(Word32(bytes, info));
        const auto signedHeight = static_cast<std::int32_t>(Word32(bytes, info + 4));
        // A negative height stands for rows stored top to bottom.
        width = static_cast<std::uint64_t>(signedWidth < 0 ? -std::int64_t{signedWidth}
                                                           : std::int64_t{signedWidth});
        height = static_cast<std::uint64_t>(signedHeight < 0 ? -std::int64_t{signedHeight}
                                                             : std::int64_t{signedHeight});
        bitsPerPixel = Word16(bytes, info + 10);
        compression = Word32(bytes, info + 12);
        compressedSize = Word32(bytes, info + 16);
    } else {
        return true;
    }
    // The pixel data starts where the file header says, and never inside the headers.
    const std::uint64_t offset =
        std::max<std::uint64_t>(Word32(bytes, 10), kFileHeaderSize + headerSize);
    const bool started = offset <= bytes.size();
    const std::uint64_t room = started ? bytes.size() - offset : 0;
    switch (compression) {
    case biRgb:
    case biBitfields:
    case biAlphaBitfields: {
        if (width == 0 || height == 0) {
            return true;
        }
        const std::uint64_t rowBits = width * bitsPerPixel;
        const std::uint64_t stride = (rowBits + 31) / 32 * 4;
        return started && Fits(height - 1, stride, (rowBits + 7) / 8, room);
    }
    case biRle8:
    case biRle4:
        return compressedSize == 0 || (started && compressedSize <= room);
    default:
        return true;
    }
}

} // namespace splash
