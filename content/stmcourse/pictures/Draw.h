#pragma once
// The drawing function of every topic picture, grouped by the file that draws
// it; each paints a whole picture on a canvas of the given size. The registry
// (TopicPictures.cpp) ties them to the blocks.

#include <QPainter>
#include <QSize>

namespace pictures {

// Banner.cpp: the multiplexing path STM-1 ... C 12 as a strip of eight joined
// boxes, `highlighted` (0 for STM-1 ... 7 for C 12) filled light blue; factors
// adds ×3, ×7, ×3 under the joins VC 4-TUG 3, TUG 3-TUG 2 and TUG 2-TU 12.
void Banner(QPainter& painter, QSize size, int highlighted, bool factors = false);

// SdhLevels.cpp: the table of the SDH levels.
void SdhLevels(QPainter& painter, QSize size);
// MultiplexingScheme.cpp: the general SDH multiplexing scheme.
void MultiplexingScheme(QPainter& painter, QSize size);

// C12.cpp: the container C-12, its frames and the placement of its bytes.
void C12Multiframe(QPainter& painter, QSize size);
void C12Frames(QPainter& painter, QSize size);
void C12NumberedFrames(QPainter& painter, QSize size);
void C12Placement(QPainter& painter, QSize size);
void C12BitSynchronousPlacement(QPainter& painter, QSize size);
void C12ByteSynchronous(QPainter& painter, QSize size);

// C12Serial.cpp: the bytes of C-12 in serial form and the justification bits.
void C12Serial(QPainter& painter, QSize size);
void C12SerialColoured(QPainter& painter, QSize size);
void C12LastFrameNone(QPainter& painter, QSize size);
void C12LastFrameNegative(QPainter& painter, QSize size);
void C12LastFramePositive(QPainter& painter, QSize size);

// Vc12.cpp: C-12 with the free bytes of the path overhead, and VC-12.
void C12WithFreeBytes(QPainter& painter, QSize size);
void C12UnderBars(QPainter& painter, QSize size);
void Vc12Frames(QPainter& painter, QSize size);

// V5.cpp: the bits of V5 and the stations that use them.
void V5Bip(QPainter& painter, QSize size);
void V5Rei(QPainter& painter, QSize size);
void V5Functions(QPainter& painter, QSize size);
void V5Keys(QPainter& painter, QSize size);
void StationsBip(QPainter& painter, QSize size);
void StationsRei(QPainter& painter, QSize size);

// Tu12Frames.cpp: TU-12 in four frames, the VC-12 in it, justification.
void Tu12Structure(QPainter& painter, QSize size);
void Vc12InTu12(QPainter& painter, QSize size);
void Tu12PayloadAt11(QPainter& painter, QSize size);
void Tu12V3And35(QPainter& painter, QSize size);
void Tu12NoJustification(QPainter& painter, QSize size);
void Tu12PositiveJustification(QPainter& painter, QSize size);
void Tu12NegativeJustification(QPainter& painter, QSize size);

// Tu12Pointer.cpp: the pointer word V1 V2 of TU-12 and its values.
void Tu12PointerBits(QPainter& painter, QSize size);
void Tu12InvertI(QPainter& painter, QSize size);
void Tu12InvertD(QPainter& painter, QSize size);
void Tu12PointerLayout(QPainter& painter, QSize size);
void Tu12Pointer33(QPainter& painter, QSize size);
void Tu12Pointer33InvertI(QPainter& painter, QSize size);
void Tu12Pointer34(QPainter& painter, QSize size);
void Tu12Pointer11(QPainter& painter, QSize size);
void Tu12Pointer15NewData(QPainter& painter, QSize size);
void Tu12Pointer15(QPainter& painter, QSize size);

// Tug2.cpp: three TU-12 and the TUG-2 frame they are interleaved into.
void Tu12FramesAndEmptyTug2(QPainter& painter, QSize size);
void FinishedTug2(QPainter& painter, QSize size);

// Tug3.cpp: seven TUG-2 into TUG-3, and the TUG-3 structure.
void SevenTug2IntoTug3(QPainter& painter, QSize size);
void Tug3Structure(QPainter& painter, QSize size);

// Vc4.cpp: three TUG-3 into VC-4, its path overhead column and the bits of G1.
void ThreeTug3IntoVc4(QPainter& painter, QSize size);
void PohJ1(QPainter& painter, QSize size);
void PohB3(QPainter& painter, QSize size);
void PohG1(QPainter& painter, QSize size);
void PohOthers(QPainter& painter, QSize size);
void G1Bits(QPainter& painter, QSize size);

// Au4.cpp: AU-4, the numbering of its triads and a payload placed by the pointer.
void Au4Structure(QPainter& painter, QSize size);
void TriadNumbering(QPainter& painter, QSize size);
void PayloadFromTriad123(QPainter& painter, QSize size);

// Au4Pointer.cpp: the pointer word H1 H2 of AU-4 and its values.
void Au4PointerLayout(QPainter& painter, QSize size);
void Au4PointerLayoutIncrement(QPainter& painter, QSize size);
void Au4PointerLayoutDecrement(QPainter& painter, QSize size);
void Au4Pointer123(QPainter& painter, QSize size);
void Au4PointerNamesRow(QPainter& painter, QSize size);
void Au4PointerRow123(QPainter& painter, QSize size);
void Au4PointerRowNewData170(QPainter& painter, QSize size);
void Au4PointerRow170(QPainter& painter, QSize size);

// Au4Justification.cpp: H3 and the triad after it, and the justification cycles.
void Au4JustificationBytes(QPainter& painter, QSize size);
void Au4NegativeJustificationCycles(QPainter& painter, QSize size);
void Au4PositiveJustificationCycles(QPainter& painter, QSize size);

// Stm1.cpp: the STM-1 frame and the bytes of its section overhead.
void Stm1Frame(QPainter& painter, QSize size);
void RsohBytes(QPainter& painter, QSize size);
void MsohBytes(QPainter& painter, QSize size);

} // namespace pictures
