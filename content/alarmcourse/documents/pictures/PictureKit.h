#pragma once
// Drawing helpers shared by the document pictures: one palette, one font
// family and the few shapes the pictures are made of.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace docpictures {

namespace palette {
inline const QColor Ink{0x1d, 0x27, 0x33};
inline const QColor Navy{0x1f, 0x4e, 0x79};
inline const QColor Box{0xdf, 0xe9, 0xf3};
inline const QColor Pale{0xf4, 0xf7, 0xfa};
inline const QColor Highlight{0xf2, 0xc1, 0x4e};
inline const QColor Forward{0xc0, 0x39, 0x2b};  // AIS, sent downstream
inline const QColor Backward{0x1e, 0x7b, 0x34}; // RDI and REI, sent upstream
inline const QColor Error{0xf8, 0xd4, 0xd4};
} // namespace palette

QFont PictureFont(int pixelSize, bool bold = false);

// Fills the canvas white and prepares antialiased drawing.
void BeginPicture(QPainter& painter, QSize size);

void DrawBox(QPainter& painter, const QRectF& rect, const QString& text, const QColor& fill,
             int pixelSize = 14, bool bold = false);
void DrawText(QPainter& painter, const QRectF& rect, const QString& text, int pixelSize,
              bool bold = false, Qt::Alignment alignment = Qt::AlignCenter,
              const QColor& color = palette::Ink);
// A straight arrow with a filled head at `to`.
void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& color, qreal width = 2);
// A bracket over [left, right] at height y with its caption above it.
void DrawSpan(QPainter& painter, qreal left, qreal right, qreal y, const QString& caption,
              const QColor& color = palette::Navy);

} // namespace docpictures
