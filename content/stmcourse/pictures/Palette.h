#pragma once
// Colours that tie the pictures of topics 5 to 9 to the page keys and to the
// TUG-2 animation, and the canvas those pictures are laid out on.

#include "common/diagram/Diagram.h"

#include <QPainter>
#include <QSize>

namespace pictures {

inline const QColor Maroon{128, 0, 0};
// The three TU-12 of topic 5 (the colours of the animation).
inline const QColor Tu12Colour[3] = {{255, 255, 0}, {255, 0, 255}, {255, 0, 0}};
// The seven TUG-2 of a TUG-3 and the three TUG-3 of a VC-4.
inline const QColor Tug2Colour[7] = {{255, 225, 90},  {140, 220, 140}, {130, 195, 255},
                                     {255, 160, 160}, {200, 160, 255}, {255, 185, 100},
                                     {150, 230, 225}};
inline const QColor Tug3Colour[3] = {{255, 230, 120}, {160, 225, 160}, {170, 195, 255}};
// The colours of the page keys of topics 6 and 7. Their captions are black: the
// blue of the fixed-stuffing bytes is light enough for black text (6.6:1).
inline const QColor KeyBlue{90, 140, 255};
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
inline void Begin(QPainter& painter, QSize size, QSizeF design,
                  const QColor& fill = diagram::colour::Paper) {
    diagram::Clear(painter, size, fill);
    painter.scale(size.width() / design.width(), size.height() / design.height());
}

} // namespace pictures
