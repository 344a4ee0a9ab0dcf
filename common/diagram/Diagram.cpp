#include "common/diagram/Diagram.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace diagram {

namespace {

QFont MakeFont(const char* family, int pixels, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPen PenOf(const TLineStyle& style) {
    QPen pen(style.Colour, style.Width, style.Pen, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

void Head(QPainter& painter, QPointF from, QPointF tip, const TLineStyle& style) {
    const QLineF line(tip, from);
    if (line.length() <= 0) {
        return;
    }
    const double angle = std::atan2(from.y() - tip.y(), from.x() - tip.x());
    const double spread = 0.42;
    const double length = style.Head;
    const QPointF a(tip.x() + length * std::cos(angle + spread),
                    tip.y() + length * std::sin(angle + spread));
    const QPointF b(tip.x() + length * std::cos(angle - spread),
                    tip.y() + length * std::sin(angle - spread));
    painter.save();
    painter.setPen(QPen(style.Colour, ThinLine));
    painter.setBrush(style.Colour);
    painter.drawPolygon(QPolygonF({tip, a, b}));
    painter.restore();
}

// The point where a line that ends at `tip` has to stop so that its flat end
// hides under the arrow head.
QPointF ShortenTo(QPointF from, QPointF tip, double by) {
    QLineF line(from, tip);
    const double length = line.length();
    if (length <= by) {
        return from;
    }
    line.setLength(length - by);
    return line.p2();
}

QRectF TextRectBeside(QPointF middle, const QString& text, const QFont& font, Side side,
                      double gap) {
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft, text);
    const double w = bounds.width() + 4;
    const double h = bounds.height();
    switch (side) {
    case Side::Above:
        return {middle.x() - w / 2, middle.y() - gap - h, w, h};
    case Side::Below:
        return {middle.x() - w / 2, middle.y() + gap, w, h};
    case Side::Left:
        return {middle.x() - gap - w, middle.y() - h / 2, w, h};
    case Side::Right:
        return {middle.x() + gap, middle.y() - h / 2, w, h};
    }
    return {};
}

} // namespace

QFont Sans(int pixels, bool bold) {
    return MakeFont("Liberation Sans", pixels, bold);
}

QFont Serif(int pixels, bool bold) {
    return MakeFont("Liberation Serif", pixels, bold);
}

QColor Tint(const QColor& ink, double share) {
    const double k = std::clamp(share, 0.0, 1.0);
    auto mix = [k](int c, int paper) {
        return static_cast<int>(std::lround(paper + (c - paper) * k));
    };
    return QColor(mix(ink.red(), colour::Paper.red()), mix(ink.green(), colour::Paper.green()),
                  mix(ink.blue(), colour::Paper.blue()));
}

void Clear(QPainter& painter, QSize size, const QColor& fill) {
    painter.fillRect(QRect(QPoint(0, 0), size), fill);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void Hatch(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.fillRect(rect, colour::Empty);
    painter.setClipRect(rect);
    painter.setPen(QPen(colour::Hatching, ThinLine));
    for (double x = rect.left() - rect.height(); x < rect.right(); x += 6) {
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    }
    painter.restore();
}

QImage RenderAt(QSize size, qreal devicePixelRatio, const QColor& fill,
                const std::function<void(QPainter&)>& paint) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void Text(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
          int alignment, const QColor& ink) {
    painter.save();
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(rect, alignment, text);
    painter.restore();
}

void VerticalText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& ink) {
    painter.save();
    painter.translate(rect.center());
    painter.rotate(-90);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(-rect.height() / 2, -rect.width() / 2, rect.height(), rect.width()),
                     Qt::AlignCenter, text);
    painter.restore();
}

QRectF Label(QPainter& painter, QPointF centre, const QString& text, const QFont& font,
             const QColor& ink, const QColor& fill) {
    const QFontMetricsF metrics(font);
    QRectF patch(0, 0, metrics.horizontalAdvance(text) + 8, metrics.height());
    patch.moveCenter(centre);
    painter.fillRect(patch, fill);
    Text(painter, patch, text, font, Qt::AlignCenter, ink);
    return patch;
}

QFont FitFont(QFont font, const QString& text, const QRectF& rect, int alignment) {
    while (font.pixelSize() > 6) {
        const QFontMetricsF metrics(font);
        const QRectF need = metrics.boundingRect(rect, alignment, text);
        if (need.width() <= rect.width() + 0.5 && need.height() <= rect.height() + 0.5) {
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void Line(QPainter& painter, QPointF from, QPointF to, const TLineStyle& style) {
    painter.save();
    painter.setPen(PenOf(style));
    painter.drawLine(from, to);
    painter.restore();
}

void Arrow(QPainter& painter, QPointF from, QPointF to, const TLineStyle& style, bool both) {
    const QPointF end = ShortenTo(from, to, style.Head * 0.8);
    const QPointF start = both ? ShortenTo(to, from, style.Head * 0.8) : from;
    Line(painter, start, end, style);
    Head(painter, from, to, style);
    if (both) {
        Head(painter, to, from, style);
    }
}

void ArrowPath(QPainter& painter, std::span<const QPointF> points, const TLineStyle& style) {
    if (points.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        Line(painter, points[i], points[i + 1], style);
    }
    Arrow(painter, points[points.size() - 2], points.back(), style);
}

void Box(QPainter& painter, const QRectF& rect, const QString& caption, const TBoxStyle& style) {
    painter.save();
    painter.setPen(style.Width > 0 ? QPen(style.Border, style.Width) : QPen(Qt::NoPen));
    painter.setBrush(style.Fill);
    if (style.Radius > 0) {
        painter.drawRoundedRect(rect, style.Radius, style.Radius);
    } else {
        painter.drawRect(rect);
    }
    painter.restore();
    if (!caption.isEmpty()) {
        const QRectF inner = rect.adjusted(2, 1, -2, -1);
        Text(painter, inner, caption, FitFont(style.Font, caption, inner, style.Alignment),
             style.Alignment, style.Ink);
    }
}

void HeadedBox(QPainter& painter, const QRectF& rect, const QString& heading, const QString& note,
               const TBoxStyle& style, const QFont& noteFont) {
    Box(painter, rect, QString(), style);
    // The heading takes one line of its font above room for two lines of the
    // note, the whole centred in the box: the headings of boxes of one size
    // stand level however long their notes are.
    const QRectF inner = rect.adjusted(3, 2, -3, -2);
    const int alignment = Qt::AlignCenter | Qt::TextWordWrap;
    const QRectF headingRoom(inner.left(), inner.top(), inner.width(), inner.height() / 2);
    const QFont headingFont = FitFont(style.Font, heading, headingRoom, alignment);
    const double headingHeight = QFontMetricsF(headingFont).height();
    const double noteLines = 2 * QFontMetricsF(noteFont).lineSpacing() + 2;
    const double pad = std::max(0.0, (inner.height() - headingHeight - noteLines) / 2);
    const QRectF head(inner.left(), inner.top() + pad, inner.width(), headingHeight);
    const QRectF rest(inner.left(), head.bottom(), inner.width(),
                      inner.bottom() - pad - head.bottom());
    Text(painter, head, heading, headingFont, alignment, style.Ink);
    Text(painter, rest, note, FitFont(noteFont, note, rest, alignment), alignment, style.Ink);
}

void Dimension(QPainter& painter, QPointF from, QPointF to, const QString& text, Side side,
               const QFont& font, double extension, const TLineStyle& style) {
    TLineStyle arrow = style;
    arrow.Head = std::min(style.Head, QLineF(from, to).length() / 3);
    Arrow(painter, from, to, arrow, true);
    if (extension > 0) {
        const bool horizontal = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
        const QPointF across = horizontal ? QPointF(0, extension) : QPointF(extension, 0);
        TLineStyle thin = style;
        thin.Width = ThinLine;
        Line(painter, from - across, from + across, thin);
        Line(painter, to - across, to + across, thin);
    }
    if (!text.isEmpty()) {
        const QPointF middle = (from + to) / 2;
        Text(painter, TextRectBeside(middle, text, font, side, 3), text, font);
    }
}

void Brace(QPainter& painter, QPointF from, QPointF to, const QString& text, Side side,
           const QFont& font, const TLineStyle& style) {
    // Drawn for a horizontal or vertical span; `depth` is how far the tip stands out.
    const bool horizontal = side == Side::Above || side == Side::Below;
    const double sign = (side == Side::Below || side == Side::Right) ? 1.0 : -1.0;
    const double span = horizontal ? std::abs(to.x() - from.x()) : std::abs(to.y() - from.y());
    constexpr double MaxDepth = 12;
    const double depth = std::clamp(span / 8, 5.0, MaxDepth);
    auto at = [&](double along, double out) {
        return horizontal ? QPointF(from.x() + (to.x() - from.x()) * along, from.y() + sign * out)
                          : QPointF(from.x() + sign * out, from.y() + (to.y() - from.y()) * along);
    };
    QPainterPath path(at(0, 0));
    path.cubicTo(at(0, depth * 0.6), at(0.1, depth * 0.5), at(0.25, depth * 0.5));
    path.cubicTo(at(0.4, depth * 0.5), at(0.5, depth * 0.5), at(0.5, depth));
    path.cubicTo(at(0.5, depth * 0.5), at(0.6, depth * 0.5), at(0.75, depth * 0.5));
    path.cubicTo(at(0.9, depth * 0.5), at(1, depth * 0.6), at(1, 0));
    painter.save();
    painter.setPen(PenOf(style));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
    if (!text.isEmpty()) {
        // The text keeps one distance from the line whatever the depth, so that
        // the texts of braces side by side stand level.
        Text(painter, TextRectBeside(at(0.5, MaxDepth), text, font, side, 2), text, font);
    }
}

void LegendKey(QPainter& painter, const QRectF& swatch, const QColor& fill, const QString& caption,
               const QFont& font) {
    Box(painter, swatch, QString(), TBoxStyle{.Fill = fill, .Width = ThinLine});
    if (!caption.isEmpty()) {
        const QFontMetricsF metrics(font);
        const QRectF rect(swatch.right() + 6, swatch.center().y() - metrics.height() / 2,
                          metrics.horizontalAdvance(caption) + 4, metrics.height());
        Text(painter, rect, caption, font, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

QRectF LegendArrow(QPainter& painter, QPointF from, QPointF to, const QString& caption,
                   const TLineStyle& style, const QFont& font) {
    Arrow(painter, from, to, style);
    const QFontMetricsF metrics(font);
    const QRectF rect(std::max(from.x(), to.x()) + 8,
                      (from.y() + to.y()) / 2 - metrics.height() / 2,
                      metrics.horizontalAdvance(caption) + 4, metrics.height());
    Text(painter, rect, caption, font, Qt::AlignLeft | Qt::AlignVCenter);
    return rect;
}

TGrid::TGrid(const QRectF& area, int columns, int rows)
    : Area_(area), Columns_(std::max(1, columns)), Rows_(std::max(1, rows)) {}

QRectF TGrid::Cell(int column, int row) const {
    return Cells(column, row, column, row);
}

QRectF TGrid::Cells(int c0, int r0, int c1, int r1) const {
    const double w = CellWidth();
    const double h = CellHeight();
    return QRectF(Area_.left() + std::min(c0, c1) * w, Area_.top() + std::min(r0, r1) * h,
                  (std::abs(c1 - c0) + 1) * w, (std::abs(r1 - r0) + 1) * h);
}

void TGrid::Draw(QPainter& painter, const std::function<TCell(int column, int row)>& cell,
                 const TGridStyle& style) const {
    for (int r = 0; r < Rows_; ++r) {
        for (int c = 0; c < Columns_; ++c) {
            const TCell content = cell(c, r);
            const QRectF rect = Cell(c, r);
            painter.fillRect(rect, content.Fill);
            if (!content.Text.isEmpty()) {
                const QRectF inner = rect.adjusted(1, 0, -1, 0);
                Text(painter, inner, content.Text, FitFont(style.Font, content.Text, inner),
                     Qt::AlignCenter, content.Ink);
            }
        }
    }
    painter.save();
    painter.setPen(QPen(style.Border, style.Width));
    for (int c = 1; c < Columns_; ++c) {
        const double x = Area_.left() + c * CellWidth();
        painter.drawLine(QPointF(x, Area_.top()), QPointF(x, Area_.bottom()));
    }
    for (int r = 1; r < Rows_; ++r) {
        const double y = Area_.top() + r * CellHeight();
        painter.drawLine(QPointF(Area_.left(), y), QPointF(Area_.right(), y));
    }
    painter.setPen(QPen(colour::Line, style.OuterWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Area_);
    painter.restore();
}

void TGrid::Outline(QPainter& painter, int c0, int r0, int c1, int r1,
                    const TLineStyle& style) const {
    painter.save();
    painter.setPen(PenOf(style));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Cells(c0, r0, c1, r1));
    painter.restore();
}

namespace {

// Numbers 1, 2, 3 ... over `count` cells in the top third of `rect` (at most 18 px);
// returns what is left of the rectangle below them.
QRectF NumberCells(QPainter& painter, const QRectF& rect, int count, const QFont& font) {
    const double numbers = std::min(rect.height() / 3, 18.0);
    const TGrid top(QRectF(rect.left(), rect.top(), rect.width(), numbers), count, 1);
    QFont small = font;
    small.setPixelSize(std::max(8, static_cast<int>(numbers * 0.75)));
    small.setBold(false);
    for (int i = 0; i < count; ++i) {
        Text(painter, top.Cell(i, 0), QString::number(i + 1), small);
    }
    return rect.adjusted(0, numbers, 0, 0);
}

bool IsDark(const QColor& fill) {
    return fill.red() * 299 + fill.green() * 587 + fill.blue() * 114 < 110000;
}

} // namespace

TGrid BitRow(QPainter& painter, const QRectF& rect, std::span<const TBit> bits, const QFont& font,
             bool numbered) {
    const int count = std::max<int>(1, static_cast<int>(bits.size()));
    const QRectF cells = numbered ? NumberCells(painter, rect, count, font) : rect;
    const TGrid grid(cells, count, 1);
    grid.Draw(
        painter,
        [&](int c, int) {
            if (c >= static_cast<int>(bits.size())) {
                return TCell{};
            }
            const QColor& fill = bits[c].Fill;
            return TCell{bits[c].Name, fill, IsDark(fill) ? colour::Paper : colour::Ink};
        },
        TGridStyle{.Font = font, .Border = colour::Line, .Width = NormalLine});
    return grid;
}

TGrid FieldRow(QPainter& painter, const QRectF& rect, int bits, std::span<const TBitField> fields,
               const QFont& font, bool numbered) {
    const int count = std::max(1, bits);
    const QRectF cells = numbered ? NumberCells(painter, rect, count, font) : rect;
    const TGrid grid(cells, count, 1);
    grid.Draw(
        painter, [](int, int) { return TCell{}; },
        TGridStyle{.Font = font, .Border = colour::Line, .Width = NormalLine});
    const double tick = std::min(8.0, grid.CellHeight() / 4);
    for (const TBitField& field : fields) {
        const int first = std::clamp(std::min(field.First, field.Last), 0, count - 1);
        const int last = std::clamp(std::max(field.First, field.Last), 0, count - 1);
        Box(painter, grid.Cells(first, 0, last, 0), field.Name,
            TBoxStyle{.Fill = field.Fill,
                      .Font = font,
                      .Ink = IsDark(field.Fill) ? colour::Paper : colour::Ink});
        for (int c = first + 1; c <= last; ++c) {
            const QRectF cell = grid.Cell(c, 0);
            const TLineStyle thin{colour::Line, ThinLine};
            Line(painter, cell.topLeft(), cell.topLeft() + QPointF(0, tick), thin);
            Line(painter, cell.bottomLeft(), cell.bottomLeft() - QPointF(0, tick), thin);
        }
    }
    return grid;
}

} // namespace diagram
