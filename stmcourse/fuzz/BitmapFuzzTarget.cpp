// Fuzz target of the splash bitmap's header check: any bytes are judged without
// reading past them or overflowing, and more data after a complete bitmap never makes
// it incomplete.

#include "common/fuzz/FuzzSupport.h"
#include "stmcourse/SplashBitmap.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    const bool complete = splash::BitmapPixelsComplete(bytes);
    // From 54 bytes on both headers are whole, so the verdict rests on them alone.
    if (complete && bytes.size() >= 54) {
        const std::string longer = std::string(bytes) + std::string(1 + size % 300, '\0');
        FUZZ_CHECK(splash::BitmapPixelsComplete(longer));
    }
    return 0;
}
