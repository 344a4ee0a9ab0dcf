// Fuzz target of the Windows-1251 codec and the UTF-8 conversions: any bytes decode
// and encode back to themselves; any text encodes its encodable characters in order
// and lists every other one.

#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"
#include "common/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);

    // The input as Windows-1251 bytes: every byte is a character, and back.
    const std::string decoded = course::DecodeCp1251(bytes);
    FUZZ_CHECK(course::Utf8Length(decoded) == bytes.size());
    FUZZ_CHECK(course::Utf32ToUtf8(course::Utf8ToUtf32(decoded)) == decoded);
    const course::TCp1251Encoding back = course::EncodeCp1251(decoded);
    FUZZ_CHECK(back.Ok());
    FUZZ_CHECK(back.Bytes == bytes);

    // The input as UTF-8, well-formed or not.
    const std::u32string chars = course::Utf8ToUtf32(bytes);
    FUZZ_CHECK(course::Utf8Length(bytes) == chars.size());
    bool wellFormed = true;
    for (const char32_t ch : chars) {
        FUZZ_CHECK(ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF));
        wellFormed = wellFormed && ch != course::kReplacementChar;
    }
    const std::string utf8 = course::Utf32ToUtf8(chars);
    FUZZ_CHECK(course::Utf8ToUtf32(utf8) == chars);
    if (wellFormed) {
        FUZZ_CHECK(utf8 == bytes);
    }
    const course::TCp1251Encoding encoded = course::EncodeCp1251(bytes);
    FUZZ_CHECK(encoded.Bytes.size() + encoded.Failures.size() == chars.size());
    std::u32string kept;
    std::size_t failure = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (failure < encoded.Failures.size() && encoded.Failures[failure].Index == i) {
            FUZZ_CHECK(encoded.Failures[failure].Char == chars[i]);
            FUZZ_CHECK(!course::IsCp1251Char(chars[i]) || chars[i] == course::kReplacementChar);
            ++failure;
        } else {
            FUZZ_CHECK(course::IsCp1251Char(chars[i]));
            kept.push_back(chars[i]);
        }
    }
    FUZZ_CHECK(failure == encoded.Failures.size());
    FUZZ_CHECK(course::Utf8ToUtf32(course::DecodeCp1251(encoded.Bytes)) == kept);
    return 0;
}
