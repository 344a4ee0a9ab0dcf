#include "content/alarmcourse/pictures/LabPictures.h"

#include "common/diagram/Diagram.h"

#include <QPainter>

#include <algorithm>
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

using namespace diagram;

// Overhead bytes are formed at the source (yellow) and examined at the sink (blue).
const QColor SourceFill = colour::Information;
const QColor SinkFill = colour::Highlight;
const QColor Band{242, 246, 252}; // every other layer
const TLineStyle Path{colour::Line, 1.4};
const TLineStyle DefectArrow{colour::Accent, 1.4, Qt::SolidLine, 8};
const TLineStyle ForwardArrow{colour::Forward, 2.4};
const TLineStyle BackwardArrow{colour::Backward, 2.0, Qt::DashLine};

qreal ColumnX(int column) {
    return ColumnLeft + ColumnWidth * (column + 0.5);
}

void OverheadBox(QPainter& p, int column, qreal top, const QString& name, const QString& bytes,
                 const QColor& fill) {
    HeadedBox(p, QRectF(ColumnX(column) - BoxWidth / 2, top, BoxWidth, BoxHeight), name, bytes,
              TBoxStyle{.Fill = fill, .Width = 1.2, .Font = Sans(12), .Radius = 4},
              Sans(12, false));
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
    VerticalText(p, QRectF(9, top, 18, height), layer.Title, Sans(12));

    const qreal boxTop = top + 8;
    for (int column : layer.Sinks) {
        // The path from the previous layer's sink into this one.
        if (stemStart[column] >= 0) {
            Arrow(p, QPointF(ColumnX(column), stemStart[column]), QPointF(ColumnX(column), boxTop),
                  Path);
        }
    }
    for (int column : layer.Sources) {
        const bool alsoSink =
            std::find(layer.Sinks.begin(), layer.Sinks.end(), column) != layer.Sinks.end();
        OverheadBox(p, column, boxTop, layer.BoxName, layer.Bytes,
                    alsoSink ? SinkFill : SourceFill);
    }
    for (int column : layer.Sinks) {
        if (std::find(layer.Sources.begin(), layer.Sources.end(), column) == layer.Sources.end()) {
            OverheadBox(p, column, boxTop, layer.BoxName, layer.Bytes, SinkFill);
        }
    }

    // What every sink detects: short arrows off a stem below its box.
    const qreal itemsTop = boxTop + BoxHeight + 6;
    const qreal itemsEnd = itemsTop + ItemStep * layer.Detected.size();
    const qreal arrowsTop = itemsEnd + ArrowStep / 2 + 6;
    const qreal stemEnd = arrowsTop + ArrowStep * (std::max<size_t>(layer.Returned.size(), 1) - 1);
    for (int column : layer.Sinks) {
        const qreal x = ColumnX(column);
        Line(p, QPointF(x, boxTop + BoxHeight), QPointF(x, stemEnd), Path);
        for (size_t i = 0; i < layer.Detected.size(); ++i) {
            const qreal y = itemsTop + ItemStep * i + ItemStep / 2 - 2;
            Arrow(p, QPointF(x, y), QPointF(x + 20, y), DefectArrow);
            Text(p, QRectF(x + 24, y - ItemStep / 2, 100, ItemStep), layer.Detected[i], Sans(12),
                 Qt::AlignLeft | Qt::AlignVCenter, colour::Accent);
        }
        stemStart[column] = -1;
    }

    // Returned to the source (dashed, leftwards) and sent on (solid, rightwards).
    const int sink = layer.Sinks.back();
    for (size_t i = 0; i < layer.Returned.size(); ++i) {
        const qreal y = arrowsTop + ArrowStep * i;
        const QPointF from(ColumnX(sink), y);
        const QPointF to(ColumnX(layer.BackTo), y);
        Arrow(p, from, to, BackwardArrow);
        Label(p, QPointF((from.x() + to.x()) / 2, y - 1), layer.Returned[i], Sans(12),
              colour::Backward);
    }
    if (!layer.SentOn.isEmpty()) {
        const qreal x = ColumnX(layer.SentFrom);
        const qreal toX = layer.SentFrom + 1 < ColumnCount ? ColumnX(layer.SentFrom + 1)
                                                           : SchemeSize.width() - 8.0;
        Arrow(p, QPointF(x, arrowsTop), QPointF(toX, arrowsTop), ForwardArrow);
        Label(p, QPointF((x + toX) / 2, arrowsTop - 10), layer.SentOn, Sans(12), colour::Forward,
              Qt::transparent);
        if (layer.SentFrom + 1 < ColumnCount) {
            stemStart[layer.SentFrom + 1] = arrowsTop;
        }
    }
    for (int column : layer.Sinks) {
        if (column == sink && layer.SentOn.isEmpty()) {
            stemStart[column] = stemEnd;
        } else if (column == sink && layer.SentFrom != sink) {
            stemStart[column] = stemEnd;
        }
    }
}

// A section or path over the columns from..to: a dimension line with its name on it.
void Span(QPainter& p, int from, int to, qreal y, const QString& name) {
    const QPointF a(ColumnX(from), y);
    const QPointF b(ColumnX(to), y);
    Dimension(p, a, b, QString(), Side::Above, Sans(13), 6,
              TLineStyle{colour::Line, 1.6, Qt::SolidLine, 8});
    Label(p, (a + b) / 2, name, Sans(13));
}

void Header(QPainter& p, int column, const QString& name, const QString& role) {
    HeadedBox(p, QRectF(ColumnX(column) - 68, 58, 136, 54), name, role,
              TBoxStyle{.Width = 1.4, .Font = Sans(15)}, Sans(12, false));
}

void Legend(QPainter& p, qreal top) {
    const QRectF frame(30, top, SchemeSize.width() - 60, SchemeSize.height() - top - 10);
    Box(p, frame, QString(), TBoxStyle{.Width = 1.2});
    Text(p, QRectF(frame.left() + 12, top + 6, 300, 18), QStringLiteral("Обозначения"), Sans(13),
         Qt::AlignLeft | Qt::AlignVCenter);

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
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    qreal y = top + 30;
    for (const auto& entry : abbreviations) {
        Text(p, QRectF(frame.left() + 12, y, 50, 16), QString::fromLatin1(entry.Short), Sans(12),
             left);
        Text(p, QRectF(frame.left() + 62, y, 400, 16),
             QStringLiteral("— ") + QString::fromUtf8(entry.Text), Sans(12, false), left);
        y += 16;
    }

    const qreal x = frame.left() + 480;
    const QFont font = Sans(12, false);
    y = top + 38;
    LegendArrow(p, QPointF(x, y), QPointF(x + 48, y),
                QStringLiteral("дефект или аномалия, обнаруженные на приёме (в скобках — байт)"),
                DefectArrow, font);
    y += 22;
    LegendArrow(p, QPointF(x, y), QPointF(x + 48, y),
                QStringLiteral("сигнал AIS, посылаемый в прямом направлении (к последующему "
                               "оборудованию)"),
                ForwardArrow, font);
    y += 22;
    LegendArrow(p, QPointF(x + 48, y), QPointF(x, y),
                QStringLiteral("индикация, возвращаемая на передающую сторону (RDI, REI)"),
                BackwardArrow, font);
    y += 22;
    LegendKey(p, QRectF(x + 24, y - 7, 24, 14), SourceFill,
              QStringLiteral("байты заголовка, формируемые на передаче"), font);
    LegendKey(p, QRectF(x + 340, y - 7, 24, 14), SinkFill,
              QStringLiteral("контролируемые на приёме"), font);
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
    Clear(p, SchemeSize);
    Text(p, QRectF(0, 6, SchemeSize.width(), 28),
         QStringLiteral("Логические связи между сигналами аварий и неисправностей"), Sans(20));
    QFont italic = Sans(12, false);
    italic.setItalic(true);
    Text(p, QRectF(0, 32, SchemeSize.width(), 18),
         QStringLiteral("направление передачи — слева направо"), italic);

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
    for (int column = 0; column < ColumnCount; ++column) {
        Header(p, column, QString::fromUtf8(columns[column].Name),
               QString::fromUtf8(columns[column].Role));
    }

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
         // TU-AIS and the loss of the TU-12 pointer also make the end of the
         // low-order path send LP-RDI back.
         {QStringLiteral("TU-AIS (V1, V2)"), QStringLiteral("TU-LOP (V1, V2)"),
          QStringLiteral("LP-UNEQ (V5)"), QStringLiteral("LP-PLM (V5)"),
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
        if (shaded) {
            p.fillRect(QRectF(0, bottom, SchemeSize.width(), LayerHeight(layer)), Band);
        }
        bottom += LayerHeight(layer);
        shaded = !shaded;
    }
    for (int column = 0; column < ColumnCount; ++column) {
        Line(p, QPointF(ColumnX(column), 112), QPointF(ColumnX(column), bottom),
             TLineStyle{colour::Muted, ThinLine, Qt::DotLine});
    }

    std::vector<qreal> stemStart(ColumnCount, -1);
    for (const TLayer& layer : layers) {
        const qreal height = LayerHeight(layer);
        DrawLayer(p, layer, top, height, stemStart);
        top += height;
    }
    Legend(p, top + 10);
}

} // namespace labpictures
