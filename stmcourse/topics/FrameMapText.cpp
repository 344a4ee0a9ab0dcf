#include "stmcourse/topics/FrameMapText.h"

#include "content/stmcourse/framemap/ByteNotes.h"

namespace topics {

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

// The VC-4 a byte belongs to, named by the cycle whose pointer gives its J1.
std::string Vc4Name(int vc4) {
    if (vc4 == 0) {
        return "VC-4, на который указывают H1 H2 цикла M";
    }
    return "VC-4 с указателем в цикле " + CycleName(vc4) +
           (vc4 < 0 ? " (предыдущий)" : " (следующий)");
}

void AddPointerBits(std::vector<std::string>& lines, const TByteInfo& info,
                    const TMapSettings& settings) {
    if (info.Region == TRegion::AuPointer && (info.Name == "H1" || info.Name == "H2")) {
        lines.push_back("Биты H1 H2 при указателе " + Number(settings.AuPointer) + ": " +
                        SpacedPointerWord(AuPointerWord(settings.AuPointer)) +
                        " (NNNN SS IDIDIDIDID).");
    }
    if (info.Region == TRegion::Tu12 && (info.Name == "V1" || info.Name == "V2")) {
        lines.push_back("Биты V1 V2 при указателе TU-12 " + Number(settings.Tu12Pointer) + ": " +
                        SpacedPointerWord(Tu12PointerWord(settings.Tu12Pointer)) +
                        " (NNNN SS IDIDIDIDID).");
    }
}

void AddTu12Lines(std::vector<std::string>& lines, const TByteInfo& info,
                  const TMapSettings& settings) {
    const TTu12& tu12 = *info.Tu12;
    lines.push_back(Tu12Name(tu12) + ": TUG-3 № " + Number(tu12.K) + ", TUG-2 № " + Number(tu12.L) +
                    ", TU-12 № " + Number(tu12.M) + "; столбец " + Number(info.Tu12Column) +
                    " из 4 блока, строка " + Number(info.Tu12Row) + ".");
    const std::string frame = "Кадр " + Number(info.MultiframeFrame) + " сверхцикла TU-12: ";
    if (info.Tu12Offset < 0) {
        lines.push_back(frame + "первый байт блока — " + info.Name + ".");
        return;
    }
    lines.push_back(frame + "смещение TU-12 № " + Number(info.Tu12Offset) +
                    " (смещения 0–139 отсчитываются от байта после V2); при указателе TU-12 " +
                    Number(settings.Tu12Pointer) + " это байт VC-12 № " + Number(info.Vc12Byte) +
                    " (байты 0–139, V5 — байт 0).");
    if (info.Tu12Offset == 35) {
        lines.push_back("Байт 35, следующий за V3, — байт положительного согласования TU-12.");
    }
}

} // namespace

std::string CycleName(int frame) {
    if (frame == 0) {
        return "M";
    }
    return frame > 0 ? "M+" + Number(frame) : "M−" + Number(-frame);
}

std::string PlaceText(const TFramePosition& position) {
    return "строка " + Number(position.Row) + ", столбец " + Number(position.Column) + " цикла " +
           CycleName(position.Frame);
}

std::string Tu12Name(const TTu12& tu12) {
    return "TU-12 (" + Number(tu12.K) + ", " + Number(tu12.L) + ", " + Number(tu12.M) + ")";
}

std::string ColumnList(const std::array<int, 4>& columns) {
    std::string text;
    for (const int column : columns) {
        text += (text.empty() ? "" : ", ") + Number(column);
    }
    return text;
}

std::string SpacedPointerWord(const std::string& word) {
    if (word.size() != 16) {
        return word;
    }
    return word.substr(0, 4) + " " + word.substr(4, 2) + " " + word.substr(6);
}

std::string Capitalised(std::string text) {
    if (text.empty()) {
        return text;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        text[0] = static_cast<char>(byte(0) - 'a' + 'A');
    } else if (text.size() >= 2 && byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) {
        // а ... п (U+0430 ... U+043F) to А ... П (U+0410 ... U+041F)
        text[1] = static_cast<char>(byte(1) - 0x20);
    } else if (text.size() >= 2 && byte(0) == 0xD1 && byte(1) >= 0x80 && byte(1) <= 0x8F) {
        // р ... я (U+0440 ... U+044F) to Р ... Я (U+0420 ... U+042F)
        text[0] = static_cast<char>(0xD0);
        text[1] = static_cast<char>(byte(1) + 0x20);
    } else if (text.size() >= 2 && byte(0) == 0xD1 && byte(1) == 0x91) {
        text[0] = static_cast<char>(0xD0);
        text[1] = static_cast<char>(0x81);
    }
    return text;
}

std::vector<std::string> DescribeByte(const TByteInfo& info, const TMapSettings& settings) {
    std::vector<std::string> lines;
    const TFramePosition& at = info.Position;
    std::string headline = "Цикл " + CycleName(at.Frame) + ", строка " + Number(at.Row) +
                           ", столбец " + Number(at.Column);
    if (!info.Name.empty()) {
        headline += ": " + info.Name;
    }
    lines.push_back(headline + ".");
    lines.push_back("Область: " + RegionName(info.Region) +
                    (info.Tug3 > 0 ? ", TUG-3 № " + Number(info.Tug3) : "") + ".");
    const std::string note = ByteNote(info.Region, info.Name);
    if (!note.empty()) {
        lines.push_back((info.Name.empty() ? Capitalised(note) : info.Name + " — " + note) + ".");
    }
    AddPointerBits(lines, info, settings);
    if (info.Triad < 0) {
        return lines;
    }
    lines.push_back("Триада AU-4 № " + Number(info.Triad) + ", её байт " + Number(info.TriadByte) +
                    " из 3 (триады 0–782 отсчитываются от байта после последнего H3 цикла " +
                    CycleName(info.TriadCycle) + ").");
    lines.push_back(Capitalised(Vc4Name(info.Vc4)) + ": строка " + Number(info.Vc4Row) +
                    ", столбец " + Number(info.Vc4Column) + " из 261.");
    if (info.Region == TRegion::Tu12) {
        AddTu12Lines(lines, info, settings);
    }
    return lines;
}

std::string DescriptionText(const TByteInfo& info, const TMapSettings& settings) {
    std::string text;
    for (const std::string& line : DescribeByte(info, settings)) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

std::string StripLabel(const TByteInfo& info) {
    if (info.Region == TRegion::Tu12 && info.Name.empty()) {
        return Number(info.Vc12Byte);
    }
    return info.Name;
}

} // namespace topics
