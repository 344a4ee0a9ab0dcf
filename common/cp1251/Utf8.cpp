#include "common/cp1251/Utf8.h"

#include <cstdio>

namespace course {

namespace {

// Decodes one character at text[pos]; advances pos past it.
char32_t DecodeOne(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t extra = 0;
    char32_t ch = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        ch = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        ch = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        ch = lead & 0x07;
        min = 0x10000;
    } else {
        ++pos;
        return kReplacementChar;
    }
    if (pos + extra >= text.size()) {
        ++pos;
        return kReplacementChar;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const unsigned char cont = byte(pos + i);
        if ((cont & 0xC0) != 0x80) {
            ++pos;
            return kReplacementChar;
        }
        ch = (ch << 6) | (cont & 0x3F);
    }
    if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        ++pos;
        return kReplacementChar;
    }
    pos += extra + 1;
    return ch;
}

std::string HexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

std::string EscapedControl(unsigned char byte) {
    switch (byte) {
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    default:
        return HexByte(byte);
    }
}

} // namespace

std::u32string Utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        out.push_back(DecodeOne(utf8, pos));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        ch = kReplacementChar;
    }
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t ch : text) {
        AppendUtf8(out, ch);
    }
    return out;
}

std::size_t Utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
        } else {
            DecodeOne(utf8, pos);
        }
        ++count;
    }
    return count;
}

TPrintableText PrintableText(std::string_view utf8, std::size_t maxChars) {
    TPrintableText out;
    std::size_t chars = 0;
    std::size_t pos = 0;
    while (pos < utf8.size() && chars < maxChars) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        const std::size_t length = Utf8SequenceLength(utf8, pos);
        if (length == 0) {
            out.Text += HexByte(byte);
            ++pos;
        } else if (byte < 0x20 || byte == 0x7F) {
            out.Text += EscapedControl(byte);
            ++pos;
        } else if (byte == 0xC2 && static_cast<unsigned char>(utf8[pos + 1]) < 0xA0) {
            // U+0080 .. U+009F, the C1 controls
            out.Text += HexByte(byte) + HexByte(static_cast<unsigned char>(utf8[pos + 1]));
            pos += 2;
        } else {
            out.Text.append(utf8, pos, length);
            pos += length;
        }
        ++chars;
    }
    out.Cut = pos < utf8.size();
    return out;
}

std::size_t Utf8SequenceLength(std::string_view utf8, std::size_t pos) {
    std::size_t end = pos;
    const char32_t ch = DecodeOne(utf8, end);
    // A malformed byte decodes to U+FFFD one byte long; a real U+FFFD takes three.
    return ch == kReplacementChar && end - pos == 1 ? 0 : end - pos;
}

} // namespace course
