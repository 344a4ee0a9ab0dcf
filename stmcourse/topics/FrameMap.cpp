#include "stmcourse/topics/FrameMap.h"

#include "content/stmcourse/pictures/PointerWord.h"

#include <cstddef>

namespace topics {

namespace {

// Rows 4-9 of columns 10-270 hold the first 6 × 261 bytes after H3.
constexpr int kRowsAfterPointer = 6 * kVc4Columns; // 1566

// Rounding down, also for negative numbers.
int FloorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int Modulo(int a, int b) {
    return a - FloorDiv(a, b) * b;
}

const char* const RsohNames[3][kSohColumns] = {
    {"A1", "A1", "A1", "A2", "A2", "A2", "J0", "*", "*"},
    {"B1", "M", "M", "E1", "M", "", "F1", "x", "x"},
    {"D1", "M", "M", "D2", "M", "", "D3", "", ""},
};
const char* const MsohNames[5][kSohColumns] = {
    {"B2", "B2", "B2", "K1", "", "", "K2", "", ""},
    {"D4", "", "", "D5", "", "", "D6", "", ""},
    {"D7", "", "", "D8", "", "", "D9", "", ""},
    {"D10", "", "", "D11", "", "", "D12", "", ""},
    {"S1", "Z1", "Z1", "Z2", "Z2", "M1", "E2", "x", "x"},
};
const char* const PointerRowNames[kSohColumns] = {"H1", "Y", "Y", "H2", "U", "U", "H3", "H3", "H3"};
const char* const PohNames[kFrameRows] = {"J1", "B3", "C2", "G1", "F2", "H4", "F3", "K3", "N1"};
const char* const NpiNames[3] = {"x", "y", "z"};

std::size_t Index(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

// The byte of VC-4 (row, column) of the VC-4 of cycle M + vc4, filled in.
void DescribeVc4Byte(TByteInfo& info, const TMapSettings& settings) {
    const int row = info.Vc4Row;
    const int column = info.Vc4Column;
    if (column == 1) {
        info.Region = TRegion::Poh;
        info.Name = PohByteName(row);
        return;
    }
    if (column <= 3) {
        info.Region = TRegion::Vc4Stuff;
        info.Name = "S";
        return;
    }
    info.Tug3 = (column - 4) % 3 + 1;
    const int tug3Column = (column - 4) / 3 + 1; // 1 ... 86
    if (tug3Column == 1 && row <= 3) {
        info.Region = TRegion::Tug3Npi;
        info.Name = NpiNames[Index(row)];
        return;
    }
    if (tug3Column <= 2) {
        info.Region = TRegion::Tug3Stuff;
        info.Name = "S";
        return;
    }
    info.Region = TRegion::Tu12;
    const std::optional<TTu12Column> place = Tu12OfVc4Column(column);
    info.Tu12 = place->Tu12;
    info.Tu12Column = place->Column;
    info.Tu12Row = row;
    info.MultiframeFrame = MultiframeFrameOf(info.Vc4, settings.MultiframeFrame);
    const int index = (row - 1) * 4 + (place->Column - 1); // 0 ... 35 in the TU-12 frame
    if (index == 0) {
        info.Name = VByteName(info.MultiframeFrame);
        return;
    }
    info.Tu12Offset = Tu12Offset(info.MultiframeFrame, index);
    info.Vc12Byte = Vc12Byte(info.Tu12Offset, settings.Tu12Pointer);
    info.Name = Vc12OverheadName(info.Vc12Byte);
}

} // namespace

std::string SohByteName(int row, int column) {
    if (column < 1 || column > kSohColumns) {
        return {};
    }
    if (row >= 1 && row <= 3) {
        return RsohNames[Index(row)][Index(column)];
    }
    if (row >= 5 && row <= kFrameRows) {
        return MsohNames[Index(row - 4)][Index(column)];
    }
    return {};
}

std::string AuPointerByteName(int column) {
    return column >= 1 && column <= kSohColumns ? PointerRowNames[Index(column)] : "";
}

std::string PohByteName(int row) {
    return row >= 1 && row <= kFrameRows ? PohNames[Index(row)] : "";
}

std::string VByteName(int multiframeFrame) {
    return "V" + std::to_string(multiframeFrame);
}

std::string Vc12OverheadName(int vc12Byte) {
    switch (vc12Byte) {
    case 0:
        return "V5";
    case 35:
        return "J2";
    case 70:
        return "N2";
    case 105:
        return "K4";
    default:
        return {};
    }
}

int Tu12Offset(int multiframeFrame, int index) {
    // Frame 2 (V2) starts the count; frame 1 (V1) ends it.
    const int block = Modulo(multiframeFrame - 2, kMultiframeFrames);
    return block * 35 + index - 1;
}

int Vc12Byte(int tu12Offset, int tu12Pointer) {
    return Modulo(tu12Offset - tu12Pointer, kTu12Offsets);
}

int MultiframeFrameOf(int vc4, int multiframeFrame) {
    return Modulo(multiframeFrame - 1 + vc4, kMultiframeFrames) + 1;
}

int Vc4ColumnOf(const TTu12& tu12, int tu12Column) {
    return 10 + (tu12.K - 1) + 3 * (tu12.L - 1) + 21 * (tu12.M - 1) + 63 * (tu12Column - 1);
}

std::array<int, 4> Vc4ColumnsOf(const TTu12& tu12) {
    return {Vc4ColumnOf(tu12, 1), Vc4ColumnOf(tu12, 2), Vc4ColumnOf(tu12, 3), Vc4ColumnOf(tu12, 4)};
}

std::optional<TTu12Column> Tu12OfVc4Column(int vc4Column) {
    if (vc4Column < 10 || vc4Column > kVc4Columns) {
        return std::nullopt;
    }
    const int k = vc4Column - 10; // 0 ... 251
    TTu12Column place;
    place.Tu12.K = k % 3 + 1;
    place.Tu12.L = k / 3 % 7 + 1;
    place.Tu12.M = k / 21 % 3 + 1;
    place.Column = k / 63 + 1;
    return place;
}

int FrameColumnOf(int vc4Column, int auPointer) {
    return kSohColumns + 1 + Modulo(3 * auPointer + vc4Column - 1, kVc4Columns);
}

std::array<int, 4> FrameColumnsOf(const TTu12& tu12, int auPointer) {
    std::array<int, 4> columns{};
    for (int n = 1; n <= 4; ++n) {
        columns[Index(n)] = FrameColumnOf(Vc4ColumnOf(tu12, n), auPointer);
    }
    return columns;
}

TFramePosition Vc4BytePosition(int vc4, int row, int column, int auPointer) {
    // Bytes counted along the payload areas from the byte after H3 of cycle M.
    const int stream = vc4 * kVc4Bytes + 3 * auPointer + (row - 1) * kVc4Columns + column - 1;
    const int cycle = FloorDiv(stream, kVc4Bytes);
    const int offset = stream - cycle * kVc4Bytes;
    if (offset < kRowsAfterPointer) {
        return {cycle, 4 + offset / kVc4Columns, kSohColumns + 1 + offset % kVc4Columns};
    }
    const int late = offset - kRowsAfterPointer;
    return {cycle + 1, 1 + late / kVc4Columns, kSohColumns + 1 + late % kVc4Columns};
}

TFramePosition J1Position(int auPointer) {
    return Vc4BytePosition(0, 1, 1, auPointer);
}

TFramePosition VBytePosition(const TTu12& tu12, int vc4, int auPointer) {
    return Vc4BytePosition(vc4, 1, Vc4ColumnOf(tu12, 1), auPointer);
}

TByteInfo ByteAt(const TFramePosition& position, const TMapSettings& settings) {
    TByteInfo info;
    info.Position = position;
    const int row = position.Row;
    const int column = position.Column;
    if (column <= kSohColumns) {
        if (row == 4) {
            info.Region = TRegion::AuPointer;
            info.Name = AuPointerByteName(column);
        } else {
            info.Region = row < 4 ? TRegion::Rsoh : TRegion::Msoh;
            info.Name = SohByteName(row, column);
        }
        return info;
    }
    // The payload area: rows 4-9 follow H3 of this cycle, rows 1-3 that of the cycle before.
    const int inRow = column - kSohColumns - 1;
    info.TriadCycle = row >= 4 ? position.Frame : position.Frame - 1;
    const int offset = row >= 4 ? (row - 4) * kVc4Columns + inRow
                                : kRowsAfterPointer + (row - 1) * kVc4Columns + inRow;
    info.Triad = offset / 3;
    info.TriadByte = offset % 3 + 1;
    const int fromJ1 = info.TriadCycle * kVc4Bytes + offset - 3 * settings.AuPointer;
    info.Vc4 = FloorDiv(fromJ1, kVc4Bytes);
    const int inVc4 = fromJ1 - info.Vc4 * kVc4Bytes;
    info.Vc4Row = inVc4 / kVc4Columns + 1;
    info.Vc4Column = inVc4 % kVc4Columns + 1;
    DescribeVc4Byte(info, settings);
    return info;
}

std::string AuPointerWord(int auPointer) {
    return pictures::PointerWord(pictures::NormalNdf, auPointer);
}

std::string Tu12PointerWord(int tu12Pointer) {
    return pictures::PointerWord(pictures::NormalNdf, tu12Pointer);
}

bool ValidSettings(const TMapSettings& settings) {
    return settings.AuPointer >= 0 && settings.AuPointer <= kMaxAuPointer &&
           settings.MultiframeFrame >= 1 && settings.MultiframeFrame <= kMultiframeFrames &&
           settings.Tu12Pointer >= 0 && settings.Tu12Pointer < kTu12Offsets;
}

bool ValidTu12(const TTu12& tu12) {
    return tu12.K >= 1 && tu12.K <= 3 && tu12.L >= 1 && tu12.L <= 7 && tu12.M >= 1 && tu12.M <= 3;
}

} // namespace topics
