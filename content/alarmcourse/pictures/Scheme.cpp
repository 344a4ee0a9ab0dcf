#include "content/alarmcourse/pictures/LabPictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace labpictures {

namespace {

// Seven columns of equipment along one path, left to right in the direction
// of transmission: each layer's overhead is formed on the left (source) and
// examined on the right (sink).
constexpr int ColumnCount = 7;
constexpr qreal ColumnLeft = 20;
constexpr qreal ColumnWidth = 152;
constexpr qreal BoxWidth = 112;
constexpr qreal BoxHeight = 32;
constexpr qreal ItemStep = 14;
constexpr qreal ArrowStep = 19;

const QColor Ink{20, 30, 50};
const QColor SourceFill{255, 244, 214};
const QColor SinkFill{222, 236, 255};
const QColor Defect{170, 20, 20};
const QColor Forward{0, 110, 40};
const QColor Backward{30, 60, 170};
const QColor Guide{150, 160, 175};

qreal ColumnX(int column) {
    return ColumnLeft + ColumnWidth * (column + 0.5);
}

QFont Font(int pixels, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void ArrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& color) {
    const QLineF back(tip, from);
    QLineF side1 = back;
    side1.setLength(9);
    side1.setAngle(back.angle() + 22);
    QLineF side2 = back;
    side2.setLength(9);
    side2.setAngle(back.angle() - 22);
    QPolygonF head;
    head << tip << side1.p2() << side2.p2();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
    p.restore();
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, Qt::PenStyle style,
           qreal width = 2.0) {
    p.setPen(QPen(color, width, style, Qt::FlatCap));
    QLineF line(from, to);
    line.setLength(line.length() - 6);
    p.drawLine(line);
    ArrowHead(p, to, from, color);
}

// Text centred above a point, on a clear background so that lines do not cross it.
void Caption(QPainter& p, QPointF at, const QString& text, const QFont& font, const QColor& color) {
    p.setFont(font);
    const QFontMetricsF metrics(font);
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 8, metrics.height());
    box.moveCenter(at);
    p.fillRect(box, QColor(255, 255, 255));
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

void OverheadBox(QPainter& p, int column, qreal top, const QString& name, const QString& bytes,
                 const QColor& fill) {
    const QRectF box(ColumnX(column) - BoxWidth / 2, top, BoxWidth, BoxHeight);
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(box, 4, 4);
    p.setFont(Font(12, true));
    p.drawText(box.adjusted(0, 2, 0, -BoxHeight / 2), Qt::AlignCenter, name);
    p.setFont(Font(12));
    p.drawText(box.adjusted(0, BoxHeight / 2 - 2, 0, -1), Qt::AlignCenter, bytes);
}

// One layer of the scheme: where its overhead is formed and examined, what
// the sink detects, what it returns to the source and what it sends on.
struct TLayer {
    QString Title;
    QString BoxName;
    QString Bytes;
    std::vector<int> Sources;
    std::vector<int> Sinks;
    std::vector<QString> Detected;
    int BackTo = -1;               // column the returned indications go to
    std::vector<QString> Returned; // returned from the last sink
    QString SentOn;                // sent on from the last sink to the next column
    int SentFrom = -1;             // the sink that sends it on
};

qreal LayerHeight(const TLayer& layer) {
    const qreal arrows = std::max<qreal>(layer.Returned.size(), layer.SentOn.isEmpty() ? 0 : 1);
    return 8 + BoxHeight + 6 + ItemStep * layer.Detected.size() + ArrowStep * arrows + 14;
}

void DrawLayer(QPainter& p, const TLayer& layer, qreal top, qreal height,
               std::vector<qreal>& stemStart) {
    // The layer's name, written upwards in the left margin.
    p.save();
    p.translate(18, top + height / 2);
    p.rotate(-90);
    p.setPen(Ink);
    p.setFont(Font(12, true));
    p.drawText(QRectF(-height / 2, -9, height, 18), Qt::AlignCenter, layer.Title);
    p.restore();

    const qreal boxTop = top + 8;
    for (int column : layer.Sinks) {
        // The path from the previous layer's sink into this one.
        if (stemStart[column] >= 0)
            Arrow(p, QPointF(ColumnX(column), stemStart[column]), QPointF(ColumnX(column), boxTop),
                  Ink, Qt::SolidLine, 1.4);
    }
    for (int column : layer.Sources) {
        const bool alsoSink =
            std::find(layer.Sinks.begin(), layer.Sinks.end(), column) != layer.Sinks.end();
        OverheadBox(p, column, boxTop, layer.BoxName, layer.Bytes,
                    alsoSink ? SinkFill : SourceFill);
    }
    for (int column : layer.Sinks) {
        if (std::find(layer.Sources.begin(), layer.Sources.end(), column) == layer.Sources.end())
            OverheadBox(p, column, boxTop, layer.BoxName, layer.Bytes, SinkFill);
    }

    // What every sink detects: short arrows off a stem below its box.
    const qreal itemsTop = boxTop + BoxHeight + 6;
    const qreal itemsEnd = itemsTop + ItemStep * layer.Detected.size();
    const qreal arrowsTop = itemsEnd + ArrowStep / 2 + 6;
    const qreal stemEnd = arrowsTop + ArrowStep * (std::max<size_t>(layer.Returned.size(), 1) - 1);
    for (int column : layer.Sinks) {
        const qreal x = ColumnX(column);
        p.setPen(QPen(Ink, 1.4));
        p.drawLine(QPointF(x, boxTop + BoxHeight), QPointF(x, stemEnd));
        for (size_t i = 0; i < layer.Detected.size(); ++i) {
            const qreal y = itemsTop + ItemStep * i + ItemStep / 2 - 2;
            Arrow(p, QPointF(x, y), QPointF(x + 20, y), Defect, Qt::SolidLine, 1.4);
            p.setPen(Defect);
            p.setFont(Font(12, true));
            p.drawText(QRectF(x + 24, y - ItemStep / 2, 100, ItemStep), Qt::AlignVCenter,
                       layer.Detected[i]);
        }
        stemStart[column] = -1;
    }

    // Returned to the source (dashed, leftwards) and sent on (solid, rightwards).
    const int sink = layer.Sinks.back();
    for (size_t i = 0; i < layer.Returned.size(); ++i) {
        const qreal y = arrowsTop + ArrowStep * i;
        const QPointF from(ColumnX(sink), y);
        const QPointF to(ColumnX(layer.BackTo), y);
        Arrow(p, from, to, Backward, Qt::DashLine);
        Caption(p, QPointF((from.x() + to.x()) / 2, y - 1), layer.Returned[i], Font(12, true),
                Backward);
    }
    if (!layer.SentOn.isEmpty()) {
        const qreal x = ColumnX(layer.SentFrom);
        const qreal toX = layer.SentFrom + 1 < ColumnCount ? ColumnX(layer.SentFrom + 1)
                                                           : SchemeSize.width() - 8.0;
        Arrow(p, QPointF(x, arrowsTop), QPointF(toX, arrowsTop), Forward, Qt::SolidLine, 2.4);
        Caption(p, QPointF((x + toX) / 2, arrowsTop - 10), layer.SentOn, Font(12, true), Forward);
        if (layer.SentFrom + 1 < ColumnCount)
            stemStart[layer.SentFrom + 1] = arrowsTop;
    }
    for (int column : layer.Sinks) {
        if (column == sink && layer.SentOn.isEmpty())
            stemStart[column] = stemEnd;
        else if (column == sink && layer.SentFrom != sink)
            stemStart[column] = stemEnd;
    }
}

void Span(QPainter& p, int from, int to, qreal y, const QString& name) {
    const qreal x1 = ColumnX(from);
    const qreal x2 = ColumnX(to);
    p.setPen(QPen(Ink, 1.6));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.drawLine(QPointF(x1, y - 6), QPointF(x1, y + 6));
    p.drawLine(QPointF(x2, y - 6), QPointF(x2, y + 6));
    Caption(p, QPointF((x1 + x2) / 2, y), name, Font(13, true), Ink);
}

void Header(QPainter& p, int column, const QString& name, const QString& role) {
    const QRectF box(ColumnX(column) - 68, 58, 136, 54);
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(box);
    p.setFont(Font(15, true));
    p.drawText(box.adjusted(2, 3, -2, -28), Qt::AlignCenter, name);
    p.setFont(Font(11));
    p.drawText(box.adjusted(4, 24, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, role);
}

void Legend(QPainter& p, qreal top) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Qt::NoBrush);
    const QRectF frame(30, top, SchemeSize.width() - 60, SchemeSize.height() - top - 10);
    p.drawRect(frame);
    p.setFont(Font(13, true));
    p.drawText(QPointF(frame.left() + 12, top + 20), QStringLiteral("Обозначения"));

    const struct {
        const char* Short;
        const char* Text;
    } abbreviations[] = {
        {"MS", "мультиплексная секция"},
        {"RS", "регенерационная секция"},
        {"MSOH", "заголовок мультиплексной секции"},
        {"RSOH", "заголовок регенерационной секции"},
        {"HOP", "тракт высокого порядка (VC-3, VC-4)"},
        {"LOP", "тракт низкого порядка (VC-11, VC-12, VC-2, VC-3)"},
    };
    qreal y = top + 42;
    for (const auto& entry : abbreviations) {
        p.setPen(Ink);
        p.setFont(Font(12, true));
        p.drawText(QPointF(frame.left() + 12, y), QString::fromLatin1(entry.Short));
        p.setFont(Font(12));
        p.drawText(QPointF(frame.left() + 62, y),
                   QStringLiteral("— ") + QString::fromUtf8(entry.Text));
        y += 16;
    }

    const qreal x = frame.left() + 480;
    y = top + 38;
    Arrow(p, QPointF(x, y), QPointF(x + 22, y), Defect, Qt::SolidLine, 1.4);
    p.setPen(Ink);
    p.setFont(Font(12));
    p.drawText(QPointF(x + 34, y + 4),
               QStringLiteral("дефект или аномалия, обнаруженные на приёме (в скобках — байт)"));
    y += 22;
    Arrow(p, QPointF(x, y), QPointF(x + 48, y), Forward, Qt::SolidLine, 2.4);
    p.setPen(Ink);
    p.drawText(QPointF(x + 60, y + 4),
               QStringLiteral("сигнал AIS, посылаемый в прямом направлении (к последующему "
                              "оборудованию)"));
    y += 22;
    Arrow(p, QPointF(x + 48, y), QPointF(x, y), Backward, Qt::DashLine);
    p.setPen(Ink);
    p.drawText(QPointF(x + 60, y + 4),
               QStringLiteral("индикация, возвращаемая на передающую сторону (RDI, REI)"));
    y += 16;
    const QRectF source(x, y, 22, 14);
    p.setPen(QPen(Ink, 1.0));
    p.setBrush(SourceFill);
    p.drawRect(source);
    p.setBrush(SinkFill);
    p.drawRect(source.translated(26, 0));
    p.setBrush(Qt::NoBrush);
    p.drawText(QPointF(x + 60, y + 12),
               QStringLiteral("байты заголовка: формируются на передаче (жёлтые) и контролируются "
                              "на приёме (голубые)"));
}

} // namespace

QImage Scheme() {
    QImage image(SchemeSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintScheme(painter);
    return image;
}

void PaintScheme(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(Ink);
    p.setFont(Font(20, true));
    p.drawText(QRectF(0, 6, SchemeSize.width(), 28), Qt::AlignCenter,
               QStringLiteral("Логические связи между сигналами аварий и неисправностей"));
    p.setFont(Font(12, false, true));
    p.drawText(QRectF(0, 32, SchemeSize.width(), 18), Qt::AlignCenter,
               QStringLiteral("направление передачи — слева направо"));

    const struct {
        const char* Name;
        const char* Role;
    } columns[ColumnCount] = {
        {"LOVC", "оборудование трактов низкого порядка"},
        {"HOVC", "оборудование трактов высокого порядка"},
        {"LT", "линейный терминал"},
        {"Регенератор", "восстановление сигнала в линии"},
        {"LT", "линейный терминал"},
        {"HOVC", "оборудование трактов высокого порядка"},
        {"LOVC", "оборудование трактов низкого порядка"},
    };
    for (int column = 0; column < ColumnCount; ++column)
        Header(p, column, QString::fromUtf8(columns[column].Name),
               QString::fromUtf8(columns[column].Role));

    Span(p, 0, 6, 128, QStringLiteral("LOP"));
    Span(p, 1, 5, 148, QStringLiteral("HOP"));
    Span(p, 2, 4, 168, QStringLiteral("MSOH"));
    Span(p, 2, 3, 188, QStringLiteral("RSOH"));
    Span(p, 3, 4, 188, QStringLiteral("RSOH"));

    const std::vector<TLayer> layers = {
        {QStringLiteral("RS"),
         QStringLiteral("RSOH"),
         QStringLiteral("A1 A2 J0 B1"),
         {2, 3},
         {3, 4},
         {QStringLiteral("LOS"), QStringLiteral("LOF (A1, A2)"), QStringLiteral("RS-TIM (J0)"),
          QStringLiteral("BIP Err (B1)")},
         -1,
         {},
         QStringLiteral("MS-AIS"),
         3},
        {QStringLiteral("MS"),
         QStringLiteral("MSOH"),
         QStringLiteral("K2 B2 M1"),
         {2},
         {4},
         {QStringLiteral("MS-AIS (K2)"), QStringLiteral("BIP Err (B2)")},
         2,
         {QStringLiteral("MS-RDI (K2)"), QStringLiteral("MS-REI (M1)")},
         {},
         -1},
        {QStringLiteral("AU"),
         QStringLiteral("Указатель AU-4"),
         QStringLiteral("H1 H2 H3"),
         {2},
         {4},
         {QStringLiteral("AU-AIS (H1, H2)"), QStringLiteral("AU-LOP (H1, H2)")},
         -1,
         {},
         QStringLiteral("AU-AIS"),
         4},
        {QStringLiteral("HOP"),
         QStringLiteral("POH VC-4"),
         QStringLiteral("J1 B3 C2 G1 H4"),
         {1},
         {5},
         {QStringLiteral("HP-UNEQ (C2)"), QStringLiteral("HP-PLM (C2)"),
          QStringLiteral("HP-TIM (J1)"), QStringLiteral("BIP Err (B3)"),
          QStringLiteral("LOM (H4)")},
         1,
         {QStringLiteral("HP-RDI (G1)"), QStringLiteral("HP-REI (G1)")},
         QStringLiteral("TU-AIS"),
         5},
        {QStringLiteral("LOP"),
         QStringLiteral("POH VC-12"),
         QStringLiteral("V5 J2"),
         {0},
         {6},
         {QStringLiteral("LP-UNEQ (V5)"), QStringLiteral("LP-PLM (V5)"),
          QStringLiteral("LP-TIM (J2)"), QStringLiteral("BIP Err (V5)")},
         0,
         {QStringLiteral("LP-RDI (V5)"), QStringLiteral("LP-REI (V5)")},
         QStringLiteral("AIS"),
         6},
    };

    // Every other layer shaded, and guide lines down every column.
    qreal top = 202;
    qreal bottom = top;
    bool shaded = true;
    for (const TLayer& layer : layers) {
        if (shaded)
            p.fillRect(QRectF(0, bottom, SchemeSize.width(), LayerHeight(layer)),
                       QColor(242, 246, 252));
        bottom += LayerHeight(layer);
        shaded = !shaded;
    }
    p.setPen(QPen(Guide, 1, Qt::DotLine));
    for (int column = 0; column < ColumnCount; ++column)
        p.drawLine(QPointF(ColumnX(column), 112), QPointF(ColumnX(column), bottom));

    std::vector<qreal> stemStart(ColumnCount, -1);
    for (const TLayer& layer : layers) {
        const qreal height = LayerHeight(layer);
        DrawLayer(p, layer, top, height, stemStart);
        top += height;
    }
    Legend(p, top + 10);
}

} // namespace labpictures
