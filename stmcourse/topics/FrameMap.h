#pragma once
// The map of the STM-1 frame: what every byte of two successive cycles M and M+1 is,
// for a value of the AU-4 pointer in the H1 H2 bytes of cycle M, the frame of the TU-12
// multiframe that the VC-4 of cycle M carries, and the value of the TU-12 pointers. The
// VC-4 carries three TUG-3, each of seven TUG-2 of three TU-12 (63 TU-12 in all). Where
// the VC-4, its J1 and the columns of a TU-12 lie, and back from a byte to its TU-12.
// Standard library only.
//
// Three numberings meet here, each counted from 0: the AU-4 triads 0 ... 782 (3 bytes
// each, from the byte after the last H3), the TU-12 offsets 0 ... 139 (from the byte
// after V2, the V bytes left out) and the bytes of VC-12 0 ... 139 (V5 is byte 0).

#include <array>
#include <optional>
#include <string>

namespace topics {

inline constexpr int kFrameRows = 9;
inline constexpr int kFrameColumns = 270;
inline constexpr int kSohColumns = 9;
inline constexpr int kVc4Columns = 261;
inline constexpr int kVc4Bytes = kFrameRows * kVc4Columns; // 2349
inline constexpr int kMaxAuPointer = kVc4Bytes / 3 - 1;    // 782
inline constexpr int kTu12Offsets = 140;                   // TU-12 pointer 0 ... 139
inline constexpr int kMultiframeFrames = 4;
// The map shows cycle M (frame 0), whose H1 H2 carry the pointer, and cycle M+1 (frame 1).
inline constexpr int kFramesShown = 2;

enum class TRegion {
    Rsoh,      // regenerator section overhead, rows 1-3 of columns 1-9
    AuPointer, // row 4 of columns 1-9: H1 Y Y H2 U U H3 H3 H3
    Msoh,      // multiplex section overhead, rows 5-9 of columns 1-9
    Poh,       // path overhead of VC-4, its column 1
    Vc4Stuff,  // fixed stuffing of VC-4, its columns 2 and 3
    Tug3Npi,   // null pointer indication x, y, z: rows 1-3 of column 1 of a TUG-3
    Tug3Stuff, // fixed stuffing of a TUG-3: the rest of its columns 1 and 2
    Tu12,      // the 63 TU-12, TUG-3 columns 3 ... 86
};

struct TFramePosition {
    int Frame = 0;  // 0 cycle M, 1 cycle M+1; a position off the map has another value
    int Row = 1;    // 1 ... 9
    int Column = 1; // 1 ... 270
    bool operator==(const TFramePosition&) const = default;
};

struct TMapSettings {
    int AuPointer = 0;       // 0 ... 782
    int MultiframeFrame = 1; // 1 ... 4: the frame the VC-4 of cycle M carries
    int Tu12Pointer = 0;     // 0 ... 139: the TU-12 offset of V5 in every TU-12
    bool operator==(const TMapSettings&) const = default;
};

// TU-12 (K, L, M): TUG-3 K of VC-4, TUG-2 L of that TUG-3, TU-12 M of that TUG-2.
struct TTu12 {
    int K = 1; // 1 ... 3
    int L = 1; // 1 ... 7
    int M = 1; // 1 ... 3
    bool operator==(const TTu12&) const = default;
};

// What a byte of the map is.
struct TByteInfo {
    TFramePosition Position;
    TRegion Region = TRegion::Rsoh;
    // The byte's name: "A1", "H1", "Y", "J1", "S", "x", "V2", "V5"; empty for a byte
    // reserved in the overhead and for a byte of C-12.
    std::string Name;
    // The payload area of AU-4 (columns 10 ... 270); Triad < 0 outside it.
    int Triad = -1;    // AU-4 triad 0 ... 782
    int TriadByte = 0; // 1 ... 3
    // The cycle (0 M, 1 M+1, -1 M-1) after whose H3 the triads are counted: rows 4-9 of a
    // cycle hold triads 0 ... 521, rows 1-3 triads 522 ... 782 of the cycle before.
    int TriadCycle = 0;
    // The VC-4 the byte belongs to, by the cycle whose pointer gives its J1: 0 the VC-4 of
    // cycle M, -1 the one before it, 1 the next. Its row 1 ... 9 and column 1 ... 261.
    int Vc4 = 0;
    int Vc4Row = 0;
    int Vc4Column = 0;
    // TUG-3 K of the columns of NPI, TUG-3 stuffing and TU-12; 0 elsewhere.
    int Tug3 = 0;
    // A byte of a TU-12: its TU-12, its column 1 ... 4 and row 1 ... 9 there, the frame
    // 1 ... 4 of the multiframe its VC-4 carries, and what it carries in that frame:
    // a V byte (both numbers -1), or the TU-12 offset and the byte of VC-12 there.
    std::optional<TTu12> Tu12;
    int Tu12Column = 0;
    int Tu12Row = 0;
    int MultiframeFrame = 0;
    int Tu12Offset = -1;
    int Vc12Byte = -1;
};

// The byte at a position of frame 0 or 1.
TByteInfo ByteAt(const TFramePosition& position, const TMapSettings& settings);

// The bytes of the section overhead as topic 9 draws them (rows 1-3 and 5-9, columns
// 1-9): "M" media-dependent, "*" national and not scrambled, "x" national, "" reserved.
std::string SohByteName(int row, int column);
// Row 4, columns 1-9: H1 Y Y H2 U U H3 H3 H3.
std::string AuPointerByteName(int column);
// The bytes of the VC-4 path overhead, rows 1-9: J1 B3 C2 G1 F2 H4 F3 K3 N1.
std::string PohByteName(int row);
// The first byte of a TU-12 in frame 1 ... 4 of the multiframe: V1 ... V4.
std::string VByteName(int multiframeFrame);
// The path overhead of VC-12 by its byte: V5 (0), J2 (35), N2 (70), K4 (105), else "".
std::string Vc12OverheadName(int vc12Byte);

// TU-12 offset of the byte `index` (1 ... 35; 0 is the V byte) of a TU-12 frame in
// frame 1 ... 4 of the multiframe: V2 is followed by offsets 0-34, V3 by 35-69, V4 by
// 70-104, V1 by 105-139.
int Tu12Offset(int multiframeFrame, int index);
// The byte of VC-12 at a TU-12 offset when V5 is at offset `tu12Pointer`.
int Vc12Byte(int tu12Offset, int tu12Pointer);
// The frame of the multiframe the VC-4 of cycle M + vc4 carries.
int MultiframeFrameOf(int vc4, int multiframeFrame);

// Column 1 ... 4 of a TU-12 in VC-4: 10 + (K-1) + 3(L-1) + 21(M-1) + 63(n-1).
int Vc4ColumnOf(const TTu12& tu12, int tu12Column);
std::array<int, 4> Vc4ColumnsOf(const TTu12& tu12);
// The TU-12 and its column that a VC-4 column 10 ... 261 carries.
struct TTu12Column {
    TTu12 Tu12;
    int Column = 1;
};
std::optional<TTu12Column> Tu12OfVc4Column(int vc4Column);
// The column of the frame in which a column of VC-4 lies, in every row, at a pointer.
int FrameColumnOf(int vc4Column, int auPointer);
std::array<int, 4> FrameColumnsOf(const TTu12& tu12, int auPointer);

// Where byte (row, column) of the VC-4 of cycle M + vc4 lies at a pointer; its Frame may
// lie off the map (2 for the end of the VC-4 of cycle M at a pointer above 522).
TFramePosition Vc4BytePosition(int vc4, int row, int column, int auPointer);
TFramePosition J1Position(int auPointer);
// The V byte of a TU-12 in the VC-4 of cycle M + vc4: row 1, the TU-12's column 1.
TFramePosition VBytePosition(const TTu12& tu12, int vc4, int auPointer);

// The 16 bits of H1 H2 for a pointer value with the normal new data flag, as the
// pictures of the topics write them (NNNNSSIDIDIDIDID); H1 is the first 8.
std::string AuPointerWord(int auPointer);
// The same word of V1 V2 for a TU-12 pointer value.
std::string Tu12PointerWord(int tu12Pointer);

// Whether a value lies in the range of the settings.
bool ValidSettings(const TMapSettings& settings);
bool ValidTu12(const TTu12& tu12);

} // namespace topics
