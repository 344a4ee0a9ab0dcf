#pragma once
// The drawing functions of the pictures of topics 1 to 4; each paints a whole
// picture on a canvas of the given size.

#include <QColor>
#include <QPainter>
#include <QSize>

namespace pictures {

namespace topic1 {
void SdhLevels(QPainter& painter, QSize size);
void MultiplexingScheme(QPainter& painter, QSize size);
} // namespace topic1

namespace topic2 {
void Multiframe(QPainter& painter, QSize size);
void Frames(QPainter& painter, QSize size);
void NumberedFrames(QPainter& painter, QSize size);
void Serial(QPainter& painter, QSize size);
void SerialColoured(QPainter& painter, QSize size);
void Placement(QPainter& painter, QSize size);
void LastFrameNone(QPainter& painter, QSize size);
void LastFrameNegative(QPainter& painter, QSize size);
void LastFramePositive(QPainter& painter, QSize size);
void BitSynchronousPlacement(QPainter& painter, QSize size);
void ByteSynchronous(QPainter& painter, QSize size);
} // namespace topic2

namespace topic3 {
// The colour of bit 0 ... 7 of V5 (B1, B2, REI, RFI, L1, L2, L3, RDI).
QColor V5BitColour(int bit);
void EmptyFrames(QPainter& painter, QSize size);
void BarFrames(QPainter& painter, QSize size);
void V5Bip(QPainter& painter, QSize size);
void V5Rei(QPainter& painter, QSize size);
void V5Functions(QPainter& painter, QSize size);
void StationsBip(QPainter& painter, QSize size);
void StationsRei(QPainter& painter, QSize size);
void V5Keys(QPainter& painter, QSize size);
void Vc12(QPainter& painter, QSize size);
} // namespace topic3

namespace topic4 {
void TuStructure(QPainter& painter, QSize size);
void Vc12InTu(QPainter& painter, QSize size);
void PointerBitsPicture(QPainter& painter, QSize size);
void InvertI(QPainter& painter, QSize size);
void InvertD(QPainter& painter, QSize size);
void PointerLayoutRow(QPainter& painter, QSize size);
void Pointer33(QPainter& painter, QSize size);
void Pointer33InvertI(QPainter& painter, QSize size);
void Pointer34(QPainter& painter, QSize size);
void Pointer11(QPainter& painter, QSize size);
void Pointer15NewData(QPainter& painter, QSize size);
void Pointer15(QPainter& painter, QSize size);
void PayloadAt11(QPainter& painter, QSize size);
void V3And35Marked(QPainter& painter, QSize size);
void PositiveJustification(QPainter& painter, QSize size);
void NegativeJustification(QPainter& painter, QSize size);
} // namespace topic4

} // namespace pictures
