#pragma once
// The byte structure of C-12, VC-12 and TU-12 shared by the pictures of topics
// 2 to 4. VC-12 bytes are numbered 0 ... 139 from V5 (V5 = 0, J2 = 35, N2 = 70,
// K4 = 105); a TU-12 frame is its V byte followed by 35 VC-12 bytes.

#include <QColor>
#include <QString>

namespace pictures {

// Kinds of bytes in the asynchronous mapping of 2.048 Mbit/s into C-12.
enum class TByteKind {
    PathOverhead, // V5, J2, N2, K4
    FixedStuff,   // R byte
    Information,  // W byte: eight information bits
    ControlByte,  // C1 C2 O O O O R R
    LastControl,  // C1 C2 R R R R R S1
    LastS2,       // S2 I I I I I I I
};

inline constexpr int FrameBytes = 35; // VC-12 bytes per 125 us frame
inline constexpr int FrameCells = 36; // a 4 x 9 frame: the V byte and 35 VC-12 bytes

// Kind of VC-12 byte n (0 ... 139) in the asynchronous mapping; with
// bitSynchronous the bytes 36, 71, 106 are fixed stuff and byte 107 information.
TByteKind KindOf(int n, bool bitSynchronous = false);
// "V5", "J2", "N2", "K4" for bytes 0, 35, 70, 105.
QString PathOverheadName(int n);
// Short caption of a byte in a cell: R, W, ... by its kind.
QString KindCaption(TByteKind kind);
QColor KindColour(TByteKind kind);

// VC-12 byte number of cell (0 ... 35, row by row) of frame f (0 ... 3); -1 for the V byte.
inline int Vc12Byte(int frame, int cell) {
    return cell == 0 ? -1 : frame * FrameBytes + cell - 1;
}
// TU-12 pointer offset of a cell of the frame opened by V(f+1); -1 for the V byte.
// Offset 0 is the byte after V2, 35 the byte after V3, 70 after V4, 105 after V1.
inline int TuOffset(int frame, int cell) {
    static constexpr int first[4] = {105, 0, 35, 70};
    return cell == 0 ? -1 : first[frame] + cell - 1;
}

} // namespace pictures
