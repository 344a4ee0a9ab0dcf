#include "content/alarmcourse/documents/pictures/PictureKit.h"

#include <QPainterPath>
#include <QtMath>

namespace docpictures {

QFont PictureFont(int pixelSize, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void BeginPicture(QPainter& painter, QSize size) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

void DrawBox(QPainter& painter, const QRectF& rect, const QString& text, const QColor& fill,
             int pixelSize, bool bold) {
    painter.setPen(QPen(palette::Ink, 1.2));
    painter.setBrush(fill);
    painter.drawRect(rect);
    DrawText(painter, rect, text, pixelSize, bold);
}

void DrawText(QPainter& painter, const QRectF& rect, const QString& text, int pixelSize, bool bold,
              Qt::Alignment alignment, const QColor& color) {
    painter.setFont(PictureFont(pixelSize, bold));
    painter.setPen(color);
    painter.drawText(rect, static_cast<int>(alignment) | Qt::TextWordWrap, text);
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& color, qreal width) {
    const qreal angle = qAtan2(to.y() - from.y(), to.x() - from.x());
    const qreal head = 6 + 3 * width;
    const QPointF back = to - QPointF(qCos(angle), qSin(angle)) * head;
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, back);
    QPainterPath path;
    path.moveTo(to);
    path.lineTo(back + QPointF(-qSin(angle), qCos(angle)) * head * 0.45);
    path.lineTo(back - QPointF(-qSin(angle), qCos(angle)) * head * 0.45);
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
}

void DrawSpan(QPainter& painter, qreal left, qreal right, qreal y, const QString& caption,
              const QColor& color) {
    painter.setPen(QPen(color, 1.5));
    painter.drawLine(QPointF(left, y + 6), QPointF(left, y));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.drawLine(QPointF(right, y), QPointF(right, y + 6));
    DrawText(painter, QRectF(left, y - 20, right - left, 18), caption, 13, true, Qt::AlignCenter,
             color);
}

} // namespace docpictures
