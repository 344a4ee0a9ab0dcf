#include "Drawings.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

// A transparent picture of `side` pixels, `scale` times as many device pixels.
QImage Transparent(int side, int scale) {
    QImage image(side * scale, side * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

QImage SpeechBubble(const QString& sign, int scale) {
    QImage image = Transparent(16, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0.5, 0.5, 15, 11.5), 4, 4);
    QPainterPath tail;
    tail.moveTo(3.5, 11);
    tail.lineTo(3, 15.5);
    tail.lineTo(8, 11);
    tail.closeSubpath();
    painter.setPen(QPen(QColor(70, 90, 130), 1));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPath(bubble.united(tail));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 60, 220));
    painter.drawText(QRectF(0, 0, 16, 12), Qt::AlignCenter, sign);
    return image;
}

} // namespace

QImage ExitIcon(int scale) {
    QImage image = Transparent(16, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(140, 0, 0), 1));
    painter.setBrush(QColor(220, 30, 30));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 5), QPointF(11, 11));
    painter.drawLine(QPointF(11, 5), QPointF(5, 11));
    return image;
}

QImage QuestionIcon(int scale) {
    return SpeechBubble(QStringLiteral("?"), scale);
}

QImage InfoIcon(int scale) {
    return SpeechBubble(QStringLiteral("i"), scale);
}

QImage ProgramIcon(int side) {
    QImage image = Transparent(side, 1);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a grid of 32 x 32 units, whatever the size in pixels.
    painter.scale(side / 32.0, side / 32.0);
    painter.setPen(QPen(QColor(10, 30, 90), 1));
    painter.setBrush(QColor(30, 80, 170));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    // The STM-1 frame in miniature: the section overhead on the left, the payload beside.
    const QRectF frame(4, 6, 24, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 160, 30));
    painter.drawRect(QRectF(frame.left(), frame.top(), 6, frame.height()));
    painter.setBrush(QColor(235, 245, 255));
    painter.drawRect(QRectF(frame.left() + 6, frame.top(), frame.width() - 6, frame.height()));
    painter.setPen(QPen(QColor(30, 80, 170), 1));
    for (int row = 1; row < 3; ++row) {
        const double y = frame.top() + row * frame.height() / 3;
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    }
    painter.drawLine(QPointF(frame.left() + 6, frame.top()),
                     QPointF(frame.left() + 6, frame.bottom()));
    return image;
}

} // namespace art
