#pragma once
// The drawing functions of the pictures of topics 5 to 9, one per picture
// (pictures that several blocks show are one function).

#include <QPainter>
#include <QSize>

namespace pictures {

namespace topic5 {
void Tu12FramesAndEmptyTug2(QPainter& painter, QSize size);
void FinishedTug2(QPainter& painter, QSize size);
} // namespace topic5

namespace topic6 {
void SevenTug2IntoTug3(QPainter& painter, QSize size);
void Tug3Structure(QPainter& painter, QSize size);
} // namespace topic6

namespace topic7 {
void ThreeTug3IntoVc4(QPainter& painter, QSize size);
void PohJ1(QPainter& painter, QSize size);
void PohB3(QPainter& painter, QSize size);
void PohG1(QPainter& painter, QSize size);
void PohOthers(QPainter& painter, QSize size);
void G1Bits(QPainter& painter, QSize size);
} // namespace topic7

namespace topic8 {
void Au4Structure(QPainter& painter, QSize size);
void PointerLayout(QPainter& painter, QSize size);
void PointerLayoutIncrement(QPainter& painter, QSize size);
void PointerLayoutDecrement(QPainter& painter, QSize size);
void TriadNumbering(QPainter& painter, QSize size);
void Pointer123(QPainter& painter, QSize size);
void PayloadFromTriad123(QPainter& painter, QSize size);
void PointerNamesRow(QPainter& painter, QSize size);
void PointerRow123(QPainter& painter, QSize size);
void PointerRowNewData170(QPainter& painter, QSize size);
void PointerRow170(QPainter& painter, QSize size);
void JustificationBytes(QPainter& painter, QSize size);
void NegativeJustificationCycles(QPainter& painter, QSize size);
void PositiveJustificationCycles(QPainter& painter, QSize size);
} // namespace topic8

namespace topic9 {
void Stm1Frame(QPainter& painter, QSize size);
void RsohBytes(QPainter& painter, QSize size);
void MsohBytes(QPainter& painter, QSize size);
} // namespace topic9

} // namespace pictures
