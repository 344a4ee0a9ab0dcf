// The icon of the lab: a warning triangle raised over a signal path whose
// arrow runs on to the far end, on a rounded tile (the same tile as the
// icon of stmcourse, in the lab's teal). Drawn on a grid of 32 x 32 units
// and scaled to the size asked for:
//   alarm_icon SIDE FILE

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

QImage ProgramIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 32.0, side / 32.0);

    painter.setPen(QPen(QColor(5, 55, 60), 1));
    painter.setBrush(QColor(0, 118, 125));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);

    // The signal path along the bottom, with its direction.
    painter.setPen(QPen(QColor(235, 250, 250), 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(4, 27.5), QPointF(24, 27.5));
    QPainterPath arrow;
    arrow.moveTo(28.5, 27.5);
    arrow.lineTo(23, 24);
    arrow.lineTo(23, 31);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 250, 250));
    painter.drawPath(arrow);

    // The alarm: an amber triangle with an exclamation mark.
    QPainterPath triangle;
    triangle.moveTo(16, 3);
    triangle.lineTo(28.5, 23.5);
    triangle.lineTo(3.5, 23.5);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(110, 60, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 196, 40));
    painter.drawPath(triangle);
    painter.setPen(QPen(QColor(25, 25, 25), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 10), QPointF(16, 16.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(25, 25, 25));
    painter.drawEllipse(QPointF(16, 20.3), 1.6, 1.6);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: alarm_icon SIDE FILE\n");
        return 2;
    }
    const int side = QByteArray(argv[1]).toInt();
    if (side < 16 || side > 1024 || !ProgramIcon(side).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "alarm_icon: cannot draw a %s px icon into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
