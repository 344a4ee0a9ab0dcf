// Pictures of detection over time: the frame alignment states IF, OOF and LOF
// on a time line, and the states of the pointer interpreter.

#include "content/alarmcourse/documents/pictures/DocumentPictures.h"
#include "content/alarmcourse/documents/pictures/PictureKit.h"

#include <QLineF>

namespace docpictures {

namespace {

// The frame time line: errored frame alignment words from frame 3 to frame 34.
constexpr int kFrames = 64;
constexpr int kFirstErrored = 3;
constexpr int kFirstCorrect = 35;
constexpr int kOofStart = kFirstErrored + 5; // after five errored frames
constexpr int kLofStart = kOofStart + 24;    // OOF for 3 ms (24 frames)
constexpr int kOofEnd = kFirstCorrect + 2;   // two correct frames
constexpr int kLofEnd = kOofEnd + 24;        // in frame for 3 ms

void DrawMeasure(QPainter& painter, qreal from, qreal to, qreal y, const QString& text) {
    DrawArrow(painter, QPointF((from + to) / 2, y), QPointF(from, y), palette::Navy, 1.2);
    DrawArrow(painter, QPointF((from + to) / 2, y), QPointF(to, y), palette::Navy, 1.2);
    DrawText(painter, QRectF(from - 40, y - 20, to - from + 80, 16), text, 12, true,
             Qt::AlignCenter, palette::Navy);
}

void DrawFrame(QPainter& painter, QSize size) {
    BeginPicture(painter, size);
    const qreal left = 110, width = size.width() - left - 20;
    const qreal frame = width / kFrames;
    auto x = [&](int f) { return left + f * frame; };

    const qreal alignTop = 40, laneHeight = 26;
    DrawText(painter, QRectF(4, alignTop, left - 10, laneHeight), "A1, A2", 14, true,
             Qt::AlignRight | Qt::AlignVCenter);
    for (int f = 0; f < kFrames; ++f) {
        const bool errored = f >= kFirstErrored && f < kFirstCorrect;
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(errored ? palette::Forward : QColor(0x5b, 0x9a, 0x3c));
        painter.drawRect(QRectF(x(f), alignTop, frame, laneHeight));
    }

    auto lane = [&](qreal top, const QString& name, int from, int to, const QColor& color) {
        DrawText(painter, QRectF(4, top, left - 10, 30), name, 14, true,
                 Qt::AlignRight | Qt::AlignVCenter);
        const qreal low = top + 26, high = top + 4;
        painter.setPen(QPen(color, 2.5));
        painter.setBrush(Qt::NoBrush);
        const QPointF points[] = {{x(0), low},   {x(from), low}, {x(from), high},
                                  {x(to), high}, {x(to), low},   {x(kFrames), low}};
        painter.drawPolyline(points, 6);
    };
    const qreal oofTop = 120, lofTop = 200;
    lane(oofTop, "OOF", kOofStart, kOofEnd, palette::Highlight.darker(130));
    lane(lofTop, "LOF", kLofStart, kLofEnd, palette::Forward);

    DrawMeasure(painter, x(kFirstErrored), x(kOofStart), oofTop - 8, "5 циклов = 625 мкс");
    DrawMeasure(painter, x(kOofStart), x(kLofStart), lofTop - 8, "OOF длится 3 мс");
    DrawMeasure(painter, x(kOofEnd), x(kLofEnd), lofTop + 52, "синхронизм 3 мс");
    DrawMeasure(painter, x(kFirstCorrect), x(kOofEnd), oofTop + 48, "2 цикла");

    painter.setPen(QPen(palette::Ink, 1));
    const qreal axis = size.height() - 36;
    painter.drawLine(QPointF(left, axis), QPointF(x(kFrames), axis));
    for (int f = 0; f <= kFrames; f += 8) {
        painter.drawLine(QPointF(x(f), axis - 4), QPointF(x(f), axis + 4));
        DrawText(painter, QRectF(x(f) - 20, axis + 5, 40, 14), QString::number(f / 8), 11);
    }
    DrawText(painter, QRectF(4, axis - 8, left - 10, 16), "время, мс", 12, false,
             Qt::AlignRight | Qt::AlignVCenter);
    DrawText(painter, QRectF(left, 10, width, 20),
             "Один столбик — цикл 125 мкс: зелёный — синхросигнал верен, красный — искажён", 12,
             false, Qt::AlignLeft | Qt::AlignVCenter);
}

QPointF Edge(const QRectF& box, QPointF towards) {
    // The point where the line from the box centre to `towards` leaves the box.
    const QPointF c = box.center();
    const QPointF d = towards - c;
    const qreal sx = d.x() == 0 ? 1e9 : (box.width() / 2) / qAbs(d.x());
    const qreal sy = d.y() == 0 ? 1e9 : (box.height() / 2) / qAbs(d.y());
    return c + d * qMin(sx, sy);
}

// An arrow between two states, moved sideways by `shift` so that the two
// directions between a pair of states run side by side; its label stands on
// the same side.
void DrawTransition(QPainter& painter, const QRectF& from, const QRectF& to, qreal shift,
                    const QString& text) {
    const QLineF line(from.center(), to.center());
    const QPointF unit = QPointF(-line.dy(), line.dx()) / line.length();
    const QPointF normal = unit * shift;
    const QPointF a = Edge(from, to.center() + normal) + normal;
    const QPointF b = Edge(to, from.center() + normal) + normal;
    DrawArrow(painter, a, b, palette::Navy, 2);
    const QPointF mid = (a + b) / 2 + normal * 3.6;
    DrawText(painter, QRectF(mid.x() - 95, mid.y() - 18, 190, 36), text, 12, false,
             Qt::AlignCenter);
}

void DrawPointer(QPainter& painter, QSize size) {
    BeginPicture(painter, size);
    const QRectF norm(40, 60, 150, 56), lop(610, 60, 150, 56), ais(325, 300, 150, 56);
    auto state = [&](const QRectF& box, const QString& name, const QString& caption,
                     const QColor& fill) {
        painter.setPen(QPen(palette::Ink, 1.5));
        painter.setBrush(fill);
        painter.drawRoundedRect(box, 14, 14);
        DrawText(painter, box.adjusted(0, 4, 0, -22), name, 16, true);
        DrawText(painter, box.adjusted(0, 28, 0, -4), caption, 11);
    };
    state(norm, "NORM", "указатель верен", QColor(0xd5, 0xec, 0xd9));
    state(lop, "LOP", "потеря указателя", QColor(0xf6, 0xd5, 0xd1));
    state(ais, "AIS", "указатель из единиц", palette::Highlight.lighter(125));

    DrawTransition(painter, norm, lop, 10,
                   "8 недействительных указателей\nили 8 флагов NDF подряд");
    DrawTransition(painter, lop, norm, 10, "3 одинаковых действительных\nуказателя подряд");
    DrawTransition(painter, norm, ais, 10, "3 указателя AIS\nподряд");
    DrawTransition(painter, ais, norm, 10, "3 одинаковых\nуказателя или NDF");
    DrawTransition(painter, lop, ais, 10, "3 указателя AIS\nподряд");
    DrawTransition(painter, ais, lop, 10, "8 недействительных\nуказателей");
}

constexpr TDocumentPicture kPictures[] = {
    {"frame", QSize(800, 330), DrawFrame},
    {"pointer", QSize(800, 380), DrawPointer},
};

} // namespace

std::span<const TDocumentPicture> StatePictures() {
    return kPictures;
}

} // namespace docpictures
