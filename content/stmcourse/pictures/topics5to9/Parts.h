#pragma once
// Pieces shared by the pictures of topics 5 to 9: the colours that tie the
// pictures to the page keys and to the TUG-2 animation, the bits of the AU-4
// pointer (H1 H2) and the nine bytes of the AU-4 pointer row.

#include "common/diagram/Diagram.h"

#include <QPainter>
#include <QSize>
#include <QString>

namespace pictures::parts {

// The page colour of the topic windows; topic 5 draws on it like its animation.
inline const QColor Sky{166, 202, 240};
inline const QColor Maroon{128, 0, 0};
// The three TU-12 of topic 5 (the colours of the animation).
inline const QColor Tu12Colour[3] = {{255, 255, 0}, {255, 0, 255}, {255, 0, 0}};
// The seven TUG-2 of a TUG-3 and the three TUG-3 of a VC-4.
inline const QColor Tug2Colour[7] = {{255, 225, 90},  {140, 220, 140}, {130, 195, 255},
                                     {255, 160, 160}, {200, 160, 255}, {255, 185, 100},
                                     {150, 230, 225}};
inline const QColor Tug3Colour[3] = {{255, 230, 120}, {160, 225, 160}, {170, 195, 255}};
// The colours of the page keys of topics 6 and 7.
inline const QColor KeyBlue{0, 0, 255};
inline const QColor KeyOlive{128, 128, 0};
inline const QColor KeyRed{255, 0, 0};
inline const QColor KeyLime{0, 255, 0};
inline const QColor KeyGray{128, 128, 128};
// Bytes of the section overhead and of the payload.
inline const QColor Rsoh{255, 215, 160};
inline const QColor Msoh{200, 235, 200};
inline const QColor PointerByte{255, 170, 255};
inline const QColor H3Byte{255, 190, 205};
inline const QColor Payload = diagram::colour::Information;
inline const QColor Stuff = diagram::colour::Stuffing;

// Fills the canvas and scales the painter so that a picture laid out for
// `design` pixels fills a canvas of any size.
void Begin(QPainter& painter, QSize size, QSizeF design,
           const QColor& fill = diagram::colour::Paper);

// Diagonal hatching: a place that does not belong to the structure shown.
void Hatch(QPainter& painter, const QRectF& rect);

// The sixteen bits of H1 H2: NNNN, SS and the ten pointer bits I D I D ...
enum class TPointerBit { Ndf, Size, Increment, Decrement };
TPointerBit PointerBitKind(int bit); // bit 0..15
// "NNNNSSIDIDIDIDID"
QString PointerNames();
// The sixteen bits for a flag and a pointer value 0..1023, SS = 10.
QString PointerWord(const QString& ndf, int value);
// The word with the bits of one kind inverted.
QString Inverted(QString word, TPointerBit kind);
// Bit masks (bit i = 1 << i) of the bits of one kind.
unsigned PointerMask(TPointerBit kind);

// The sixteen cells of H1 H2 with the characters of `text` (names or values),
// coloured by kind, H1 and H2 parted by a bold line; bits in `marked` are
// framed in the accent colour.
void PointerCells(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  unsigned marked = 0);

// The nine bytes of the AU-4 pointer row: H1 Y Y H2 U U H3 H3 H3 (column 0..8).
QString AuPointerByte(int column);
QColor AuPointerFill(int column);

} // namespace pictures::parts
