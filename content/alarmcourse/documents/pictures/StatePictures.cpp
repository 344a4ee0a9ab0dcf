// Pictures of detection over time: the frame alignment states IF, OOF and LOF
// on a time line, and the states of the pointer interpreter.

#include "content/alarmcourse/documents/pictures/DocumentPictures.h"

#include "common/diagram/Diagram.h"

#include <QFontMetricsF>
#include <QLineF>

namespace docpictures {

namespace {

using namespace diagram;

// The frame time line: errored frame alignment words from frame 3 to frame 34.
constexpr int kFrames = 64;
constexpr int kFirstErrored = 3;
constexpr int kFirstCorrect = 35;
constexpr int kOofStart = kFirstErrored + 5; // after five errored frames
constexpr int kLofStart = kOofStart + 24;    // OOF for 3 ms (24 frames)
constexpr int kOofEnd = kFirstCorrect + 2;   // two correct frames
constexpr int kLofEnd = kOofEnd + 24;        // in frame for 3 ms

// Frames whose alignment word is right and wrong.
const QColor kCorrect{0x5b, 0x9a, 0x3c};
const QColor kErrored = colour::Alarm;

void DrawMeasure(QPainter& painter, qreal from, qreal to, qreal y, const QString& text) {
    Dimension(painter, QPointF(from, y), QPointF(to, y), text, Side::Above, Sans(12), 0,
              TLineStyle{colour::Line, 1.2, Qt::SolidLine, 7});
}

void DrawFrame(QPainter& painter, QSize size) {
    Clear(painter, size);
    const qreal left = 110, width = size.width() - left - 20;
    const qreal frame = width / kFrames;
    auto x = [&](int f) { return left + f * frame; };
    const int right = Qt::AlignRight | Qt::AlignVCenter;

    const qreal alignTop = 40, laneHeight = 26;
    Text(painter, QRectF(4, alignTop, left - 10, laneHeight), "A1, A2", Sans(14), right);
    const TGrid frames(QRectF(left, alignTop, width, laneHeight), kFrames, 1);
    frames.Draw(
        painter,
        [](int f, int) {
            const bool errored = f >= kFirstErrored && f < kFirstCorrect;
            return TCell{QString(), errored ? kErrored : kCorrect};
        },
        TGridStyle{.Border = colour::Paper, .OuterWidth = ThinLine});

    auto lane = [&](qreal top, const QString& name, int from, int to, const QColor& ink) {
        Text(painter, QRectF(4, top, left - 10, 30), name, Sans(14), right);
        const qreal low = top + 26, high = top + 4;
        const QPointF points[] = {{x(0), low},   {x(from), low}, {x(from), high},
                                  {x(to), high}, {x(to), low},   {x(kFrames), low}};
        for (std::size_t i = 0; i + 1 < std::size(points); ++i) {
            Line(painter, points[i], points[i + 1], TLineStyle{ink, BoldLine});
        }
    };
    const qreal oofTop = 120, lofTop = 200;
    lane(oofTop, "OOF", kOofStart, kOofEnd, colour::Overhead.darker(160));
    lane(lofTop, "LOF", kLofStart, kLofEnd, colour::Accent);

    DrawMeasure(painter, x(kFirstErrored), x(kOofStart), oofTop - 8, "5 циклов = 625 мкс");
    DrawMeasure(painter, x(kOofStart), x(kLofStart), lofTop - 8, "OOF длится 3 мс");
    DrawMeasure(painter, x(kOofEnd), x(kLofEnd), lofTop + 52, "синхронизм 3 мс");
    DrawMeasure(painter, x(kFirstCorrect), x(kOofEnd), oofTop + 48, "2 цикла");

    const TLineStyle axisLine{colour::Ink, ThinLine};
    const qreal axis = size.height() - 36;
    Line(painter, QPointF(left, axis), QPointF(x(kFrames), axis), axisLine);
    for (int f = 0; f <= kFrames; f += 8) {
        Line(painter, QPointF(x(f), axis - 4), QPointF(x(f), axis + 4), axisLine);
        Text(painter, QRectF(x(f) - 20, axis + 5, 40, 14), QString::number(f / 8), Sans(12, false));
    }
    Text(painter, QRectF(4, axis - 8, left - 10, 16), "время, мс", Sans(12, false), right);
    Text(painter, QRectF(left, 10, width, 20),
         "Один столбик — цикл 125 мкс: зелёный — синхросигнал верен, красный — искажён",
         Sans(12, false), Qt::AlignLeft | Qt::AlignVCenter);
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
    Arrow(painter, a, b, TLineStyle{colour::Line, 2, Qt::SolidLine, 11});
    // The label's rectangle stands clear of the arrow by a few pixels.
    const QFont font = Sans(12, false);
    const QSizeF need =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, 400, 100), Qt::AlignCenter, text).size();
    const qreal reach = qAbs(unit.x()) * need.width() / 2 + qAbs(unit.y()) * need.height() / 2;
    const QPointF mid = (a + b) / 2 + unit * (reach + 5);
    Text(painter, QRectF(mid - QPointF(need.width() / 2, need.height() / 2), need), text, font);
}

void DrawPointer(QPainter& painter, QSize size) {
    Clear(painter, size);
    const QRectF norm(40, 60, 150, 56), lop(610, 60, 150, 56), ais(325, 300, 150, 56);
    auto state = [&](const QRectF& box, const QString& name, const QString& caption,
                     const QColor& fill) {
        HeadedBox(painter, box, name, caption,
                  TBoxStyle{.Fill = fill, .Font = Sans(16), .Radius = 14}, Sans(12, false));
    };
    state(norm, "NORM", "указатель верен", Tint(kCorrect, 0.3));
    state(lop, "LOP", "потеря указателя", Tint(colour::Accent, 0.2));
    state(ais, "AIS", "указатель из единиц", colour::Information);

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
