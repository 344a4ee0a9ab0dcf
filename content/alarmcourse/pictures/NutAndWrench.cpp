#include "content/alarmcourse/pictures/LabPictures.h"

#include "common/diagram/Diagram.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace labpictures {

namespace {

const QColor Background{185, 209, 234};

QPolygonF Hexagon(QPointF centre, qreal radius, qreal turn) {
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        const qreal angle = qDegreesToRadians(60.0 * i + turn);
        hexagon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return hexagon;
}

} // namespace

// A hexagon nut seen a little from above: the top face with its chamfer ring and
// threaded hole, and the two visible side faces below it.
QImage SteelNut(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    diagram::Clear(p, size, Background);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal radius = std::min(w / 2.0, h / 1.7) * 0.92;
    const QPointF top(w / 2.0, h * 0.42);
    const qreal depth = radius * 0.45;
    const qreal squash = 0.62;

    QPolygonF face = Hexagon(QPointF(0, 0), radius, 0);
    QTransform flatten;
    flatten.translate(top.x(), top.y());
    flatten.scale(1.0, squash);
    face = flatten.map(face);

    // Side faces: between the front vertices of the top face and the same shifted down.
    const QPen edge(QColor(60, 64, 70), std::max(1.0, w / 110.0));
    p.setPen(edge);
    for (int i = 0; i < 3; ++i) {
        const QPointF a = face[i];
        const QPointF b = face[i + 1];
        QPolygonF side;
        side << a << b << b + QPointF(0, depth) << a + QPointF(0, depth);
        QLinearGradient steel(side.boundingRect().topLeft(), side.boundingRect().topRight());
        const int shade = 150 + 35 * i;
        steel.setColorAt(0, QColor(shade - 40, shade - 36, shade - 30));
        steel.setColorAt(0.5, QColor(shade + 20, shade + 22, shade + 26));
        steel.setColorAt(1, QColor(shade - 50, shade - 46, shade - 40));
        p.setBrush(steel);
        p.drawPolygon(side);
    }

    QLinearGradient topSteel(face.boundingRect().topLeft(), face.boundingRect().bottomRight());
    topSteel.setColorAt(0, QColor(235, 238, 242));
    topSteel.setColorAt(0.55, QColor(178, 183, 190));
    topSteel.setColorAt(1, QColor(120, 125, 132));
    p.setBrush(topSteel);
    p.drawPolygon(face);

    // Chamfer ring and the threaded hole.
    const qreal ring = radius * 0.86;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 115, 122), std::max(1.0, w / 160.0)));
    p.drawEllipse(top, ring, ring * squash);
    const qreal hole = radius * 0.42;
    QRadialGradient bore(top, hole);
    bore.setColorAt(0, QColor(40, 42, 46));
    bore.setColorAt(1, QColor(95, 100, 108));
    p.setBrush(bore);
    p.setPen(edge);
    p.drawEllipse(top, hole, hole * squash);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 155, 162), std::max(1.0, w / 200.0)));
    for (int turn = 1; turn <= 3; ++turn) {
        const qreal r = hole * (1.0 - 0.18 * turn);
        p.drawArc(QRectF(top.x() - r, top.y() - r * squash + turn * 1.5, 2 * r, 2 * r * squash),
                  200 * 16, 140 * 16);
    }
    return image;
}

// The outline of an open-end wrench lying diagonally: a slim handle with an
// open jaw at the upper end and a ring end at the lower one.
QImage WrenchOutline(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    diagram::Clear(p, size, Background);
    const qreal s = std::min(size.width(), size.height());
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(-45);
    p.scale(s / 100.0, s / 100.0);

    // Drawn along the x axis from -50 to 50 in a 100-unit square.
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-30, -5, 60, 10), 4, 4);

    QPainterPath jaw;
    jaw.addEllipse(QPointF(34, 0), 14, 14);
    // The slot and its round end make one opening: with the winding fill their
    // overlap belongs to it (odd-even filling would leave a piece in the jaw).
    QPainterPath mouth;
    mouth.setFillRule(Qt::WindingFill);
    mouth.addRect(QRectF(34, -6.5, 20, 13));
    mouth.addEllipse(QPointF(34, 0), 6.5, 6.5);

    QPainterPath ring;
    ring.addEllipse(QPointF(-36, 0), 12, 12);
    QPainterPath bore;
    const QPolygonF hexagon = Hexagon(QPointF(-36, 0), 7, 30);
    bore.addPolygon(hexagon);
    bore.closeSubpath();

    const QPainterPath outline = handle.united(jaw).united(ring).subtracted(mouth).subtracted(bore);
    p.setPen(QPen(QColor(25, 35, 60), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(225, 232, 240));
    p.drawPath(outline);
    // A groove along the handle.
    p.setPen(QPen(QColor(25, 35, 60), 1.0));
    p.drawLine(QPointF(-20, 0), QPointF(18, 0));
    return image;
}

} // namespace labpictures
