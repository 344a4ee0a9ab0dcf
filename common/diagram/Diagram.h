#pragma once
// A small toolkit for the course pictures: byte grids, bit rows, labelled boxes,
// arrows, dimension lines and braces, legend keys and text, drawn in one visual
// language (Liberation fonts, three line widths, one palette). Coordinates are
// the pixels of the canvas the picture is painted on.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <span>

namespace diagram {

// The palette. Kinds of bytes and bits keep one colour in every picture.
namespace colour {
inline const QColor Ink{0, 0, 0};
inline const QColor Paper{255, 255, 255};
inline const QColor Line{40, 40, 40};
inline const QColor Muted{120, 120, 120};
inline const QColor Grid{90, 90, 90};
inline const QColor Highlight{173, 216, 230};   // light blue: the structure in focus
inline const QColor Information{255, 250, 170}; // information bits and bytes
inline const QColor Stuffing{205, 205, 205};    // fixed stuffing (R)
inline const QColor Overhead{255, 200, 140};    // overhead bits (O)
inline const QColor Control{140, 200, 255};     // justification control bits (C)
inline const QColor Negative{255, 150, 180};    // negative justification opportunity (S1)
inline const QColor Positive{190, 150, 255};    // positive justification opportunity (S2)
inline const QColor Pointer{255, 120, 255};     // pointer bits (I, D): fuchsia
inline const QColor NewData{0, 131, 131};       // new data flag (N): teal, 4.5:1 to black and white
inline const QColor SizeBits{0, 255, 0};        // size bits (S): lime
inline const QColor Empty{245, 245, 245};       // a position not yet filled
inline const QColor Hatching{170, 170, 170};    // the lines of a hatched position
inline const QColor Page{166, 202, 240};        // the page colour of the topic windows
inline const QColor Alarm{255, 90, 90};         // alarm and error indications
inline const QColor Accent{200, 0, 0};          // marks, arrows that need attention
// Alarm signals along a path: sent on downstream (AIS), returned upstream (RDI, REI).
inline const QColor Forward{0, 120, 50};
inline const QColor Backward{30, 60, 170};
// Four distinct fills for the four 125 us frames of a multiframe.
inline const QColor Frame[4] = {{255, 245, 160}, {190, 235, 190}, {190, 215, 255}, {255, 205, 215}};
} // namespace colour

// A pale tint of a colour for fills: `share` of the colour (0 ... 1), the rest paper.
QColor Tint(const QColor& ink, double share = 0.25);

// Line widths in pixels.
inline constexpr double ThinLine = 1.0;
inline constexpr double NormalLine = 1.5;
inline constexpr double BoldLine = 2.5;

// Bold (unless told) Liberation Sans and Liberation Serif at a pixel size.
QFont Sans(int pixels, bool bold = true);
QFont Serif(int pixels, bool bold = true);

// Fills the whole canvas.
void Clear(QPainter& painter, QSize size, const QColor& fill = colour::Paper);

// Diagonal hatching on the empty fill: a position that does not belong to the
// structure shown.
void Hatch(QPainter& painter, const QRectF& rect);

// A picture of `size` pixels for a screen of `devicePixelRatio` device pixels per pixel:
// `size` times the ratio in device pixels, filled with `fill`, then painted by `paint` in
// the picture's own pixels, so that a high-resolution screen shows it sharp rather than
// enlarged.
QImage RenderAt(QSize size, qreal devicePixelRatio, const QColor& fill,
                const std::function<void(QPainter&)>& paint);

// Text in a rectangle. Add Qt::TextWordWrap to the alignment to wrap it.
void Text(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
          int alignment = Qt::AlignCenter, const QColor& ink = colour::Ink);
// Text rotated by 90 degrees counter-clockwise, centred in the rectangle.
void VerticalText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& ink = colour::Ink);
// Text centred on a point over a patch of `fill`, so that a line under it does not
// cross it (a caption on an arrow or a span). Returns the patch.
QRectF Label(QPainter& painter, QPointF centre, const QString& text, const QFont& font,
             const QColor& ink = colour::Ink, const QColor& fill = colour::Paper);
// The font made smaller (never below 6 px) until the text fits the rectangle.
QFont FitFont(QFont font, const QString& text, const QRectF& rect, int alignment = Qt::AlignCenter);

struct TLineStyle {
    QColor Colour = colour::Line;
    double Width = NormalLine;
    Qt::PenStyle Pen = Qt::SolidLine;
    double Head = 9; // arrow head length
};

void Line(QPainter& painter, QPointF from, QPointF to, const TLineStyle& style = {});
// A line with a filled head at `to` (and at `from` too when both is set).
void Arrow(QPainter& painter, QPointF from, QPointF to, const TLineStyle& style = {},
           bool both = false);
// A broken line through the points with a head at the last one.
void ArrowPath(QPainter& painter, std::span<const QPointF> points, const TLineStyle& style = {});

struct TBoxStyle {
    QColor Fill = colour::Paper;
    QColor Border = colour::Line;
    double Width = NormalLine;
    QFont Font = Sans(14);
    QColor Ink = colour::Ink;
    double Radius = 0;
    int Alignment = Qt::AlignCenter | Qt::TextWordWrap;
};

// A box with its caption; the caption's font shrinks to fit the box.
void Box(QPainter& painter, const QRectF& rect, const QString& caption,
         const TBoxStyle& style = {});

// A box with a one-line heading in style.Font over a note of up to two lines in
// noteFont, each shrunk to fit; boxes of one size in a row get level headings.
void HeadedBox(QPainter& painter, const QRectF& rect, const QString& heading, const QString& note,
               const TBoxStyle& style = {}, const QFont& noteFont = Sans(12, false));

// Where the text of a dimension line or brace stands.
enum class Side { Above, Below, Left, Right };

// A dimension line with arrow heads at both ends and its text beside the middle.
// Lines from -offset to +offset across the ends mark the extent when extension > 0.
void Dimension(QPainter& painter, QPointF from, QPointF to, const QString& text,
               Side side = Side::Above, const QFont& font = Sans(13), double extension = 0,
               const TLineStyle& style = {});
// A curly brace from `from` to `to`, its tip pointing to `side`, text beyond the tip.
void Brace(QPainter& painter, QPointF from, QPointF to, const QString& text, Side side,
           const QFont& font = Sans(13), const TLineStyle& style = {});

// A colour key: a framed swatch and its caption to the right of it, centred on
// the swatch's height.
void LegendKey(QPainter& painter, const QRectF& swatch, const QColor& fill, const QString& caption,
               const QFont& font = Sans(13));

// A line key: a sample arrow from `from` to `to` and its caption to the right of
// the sample, centred on its height. Returns the rectangle of the caption.
QRectF LegendArrow(QPainter& painter, QPointF from, QPointF to, const QString& caption,
                   const TLineStyle& style = {}, const QFont& font = Sans(13));

// One cell of a grid.
struct TCell {
    QString Text;
    QColor Fill = colour::Paper;
    QColor Ink = colour::Ink;
};

struct TGridStyle {
    QFont Font = Sans(12);
    QColor Border = colour::Grid;
    double Width = ThinLine;
    double OuterWidth = NormalLine; // the frame around the whole grid
};

// A grid of equal cells over a rectangle: byte matrices, rows of bits, tables.
class TGrid {
public:
    TGrid(const QRectF& area, int columns, int rows);

    int Columns() const { return Columns_; }
    int Rows() const { return Rows_; }
    const QRectF& Area() const { return Area_; }
    double CellWidth() const { return Area_.width() / Columns_; }
    double CellHeight() const { return Area_.height() / Rows_; }

    QRectF Cell(int column, int row) const;
    // The rectangle from cell (c0, r0) to cell (c1, r1), both included.
    QRectF Cells(int c0, int r0, int c1, int r1) const;

    // Paints every cell as the function gives it, then the grid lines and frame.
    void Draw(QPainter& painter, const std::function<TCell(int column, int row)>& cell,
              const TGridStyle& style = {}) const;
    // A thicker frame around a block of cells.
    void Outline(QPainter& painter, int c0, int r0, int c1, int r1,
                 const TLineStyle& style = {colour::Ink, BoldLine}) const;

private:
    QRectF Area_;
    int Columns_ = 1;
    int Rows_ = 1;
};

// One named bit of a bit row.
struct TBit {
    QString Name;
    QColor Fill = colour::Paper;
};

// A row of equal bit cells with their names; numbered puts 1, 2, 3 ... above the
// row (inside the rectangle's top third). Returns the grid of the bit cells.
TGrid BitRow(QPainter& painter, const QRectF& rect, std::span<const TBit> bits,
             const QFont& font = Sans(14), bool numbered = false);

// A field of a byte: the bits First..Last (0 is the leftmost cell), named.
struct TBitField {
    int First = 0;
    int Last = 0;
    QString Name;
    QColor Fill = colour::Paper;
};

// A row of `bits` equal cells covered by fields, each a box over its bits with
// short ticks at the bit boundaries inside it; numbered as BitRow. Bits that no
// field covers stay empty cells. Returns the grid of the bit cells.
TGrid FieldRow(QPainter& painter, const QRectF& rect, int bits, std::span<const TBitField> fields,
               const QFont& font = Sans(14), bool numbered = false);

} // namespace diagram
