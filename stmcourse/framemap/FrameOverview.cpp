#include "stmcourse/framemap/FrameOverview.h"

#include "common/diagram/Diagram.h"
#include "stmcourse/topics/FrameMapText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using topics::TFramePosition;

namespace {

// The layout in pixels: the frame captions and row numbers left of the bytes, the
// column ruler above them, the legend right of them.
constexpr int kLeft = 52;
constexpr int kCell = 3;
constexpr int kRow = 10;
constexpr int kRuler = 18;
constexpr int kFrameGap = 14;
constexpr int kFrameHeight = topics::kFrameRows * kRow;
constexpr int kBytesWidth = topics::kFrameColumns * kCell;
constexpr int kLegendLeft = kLeft + kBytesWidth + 10;
constexpr int kWidth = kLegendLeft + 132;
constexpr int kHeight = kRuler + 2 * kFrameHeight + kFrameGap + 2;

int FrameTop(int frame) {
    return kRuler + frame * (kFrameHeight + kFrameGap);
}

std::size_t Slot(int frame, int row, int column) {
    return static_cast<std::size_t>((frame * topics::kFrameRows + row - 1) * topics::kFrameColumns +
                                    column - 1);
}

// The map as a canvas that a screen reader names by the cursor's byte.
class TOverviewAccessible : public QAccessibleWidget {
public:
    explicit TOverviewAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Canvas) {}
};

QAccessibleInterface* OverviewAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TFrameOverview") && object->isWidgetType()) {
        return new TOverviewAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

TFrameOverview::TFrameOverview(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(OverviewAccessibleFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("FrameOverview"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kWidth, kHeight);
    SetView({});
}

QSize TFrameOverview::sizeHint() const {
    return {kWidth, kHeight};
}

void TFrameOverview::SetView(const shell::TMapView& view) {
    view_ = view;
    fills_.assign(Slot(topics::kFramesShown, 1, 1), QColor());
    for (int frame = 0; frame < topics::kFramesShown; ++frame) {
        for (int row = 1; row <= topics::kFrameRows; ++row) {
            for (int column = 1; column <= topics::kFrameColumns; ++column) {
                const topics::TByteInfo info = topics::ByteAt({frame, row, column}, view.Settings);
                fills_[Slot(frame, row, column)] = shell::ByteFill(info, view_);
            }
        }
    }
    update();
}

QColor TFrameOverview::FillAt(int frame, int row, int column) const {
    return fills_[Slot(frame, row, column)];
}

void TFrameOverview::SetCursor(const TFramePosition& position) {
    TFramePosition kept;
    kept.Frame = std::clamp(position.Frame, 0, topics::kFramesShown - 1);
    kept.Row = std::clamp(position.Row, 1, topics::kFrameRows);
    kept.Column = std::clamp(position.Column, 1, topics::kFrameColumns);
    if (kept == cursor_) {
        return;
    }
    cursor_ = kept;
    update();
    emit cursorMoved(cursor_);
}

void TFrameOverview::SetStripColumns(int first, int last) {
    stripFirst_ = first;
    stripLast_ = last;
    update();
}

void TFrameOverview::SetSpokenText(const QString& text) {
    if (accessibleName() != text) {
        setAccessibleName(text);
    }
}

QRect TFrameOverview::ByteRect(const TFramePosition& position) const {
    return {kLeft + (position.Column - 1) * kCell,
            FrameTop(position.Frame) + (position.Row - 1) * kRow, kCell, kRow};
}

QRect TFrameOverview::ColumnRect(int frame, int column) const {
    return {kLeft + (column - 1) * kCell, FrameTop(frame), kCell, kFrameHeight};
}

std::optional<TFramePosition> TFrameOverview::ByteAtPoint(QPoint point) const {
    if (point.x() < kLeft || point.x() >= kLeft + kBytesWidth) {
        return std::nullopt;
    }
    for (int frame = 0; frame < topics::kFramesShown; ++frame) {
        const int y = point.y() - FrameTop(frame);
        if (y >= 0 && y < kFrameHeight) {
            return TFramePosition{frame, y / kRow + 1, (point.x() - kLeft) / kCell + 1};
        }
    }
    return std::nullopt;
}

void TFrameOverview::PaintFrame(QPainter& painter, int frame) const {
    const int top = FrameTop(frame);
    for (int row = 1; row <= topics::kFrameRows; ++row) {
        for (int column = 1; column <= topics::kFrameColumns; ++column) {
            painter.fillRect(ByteRect({frame, row, column}), FillAt(frame, row, column));
        }
        diagram::Text(painter, QRectF(kLeft - 16, top + (row - 1) * kRow, 13, kRow),
                      QString::number(row), diagram::Sans(9, false),
                      Qt::AlignRight | Qt::AlignVCenter);
    }
    diagram::VerticalText(
        painter, QRectF(0, top, 20, kFrameHeight),
        QStringLiteral("Цикл %1").arg(QString::fromStdString(topics::CycleName(frame))),
        diagram::Sans(11));
    painter.save();
    painter.setPen(QPen(diagram::colour::Line, 1));
    painter.setBrush(Qt::NoBrush);
    // The section overhead apart from the payload, and the pointer row apart from RSOH and MSOH.
    const int sohRight = kLeft + topics::kSohColumns * kCell;
    painter.drawLine(sohRight, top, sohRight, top + kFrameHeight);
    painter.drawLine(kLeft, top + 3 * kRow, sohRight, top + 3 * kRow);
    painter.drawLine(kLeft, top + 4 * kRow, sohRight, top + 4 * kRow);
    painter.drawRect(QRect(kLeft, top, kBytesWidth, kFrameHeight).adjusted(0, 0, -1, -1));
    painter.restore();
}

void TFrameOverview::PaintMarks(QPainter& painter) const {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The columns of the followed TU-12, and in practice the columns marked and the answer.
    if (view_.Followed && view_.StructureShown) {
        painter.setPen(QPen(diagram::colour::Accent, 1));
        for (const int column : topics::FrameColumnsOf(*view_.Followed, view_.Settings.AuPointer)) {
            for (int frame = 0; frame < topics::kFramesShown; ++frame) {
                painter.drawRect(ColumnRect(frame, column).adjusted(-1, -1, 0, 0));
            }
        }
    }
    for (const int column : view_.MarkedColumns) {
        for (int frame = 0; frame < topics::kFramesShown; ++frame) {
            painter.fillRect(ColumnRect(frame, column), QColor(0, 0, 0, 110));
        }
    }
    const QColor answer(0, 140, 0);
    painter.setPen(QPen(answer, 2));
    for (const int column : view_.AnswerColumns) {
        for (int frame = 0; frame < topics::kFramesShown; ++frame) {
            painter.drawRect(ColumnRect(frame, column).adjusted(-1, -1, 1, 1));
        }
    }
    if (view_.AnswerByte) {
        painter.drawRect(ByteRect(*view_.AnswerByte).adjusted(-2, -2, 2, 2));
    }
    // J1 of the VC-4 of cycle M.
    if (view_.StructureShown) {
        const TFramePosition j1 = topics::J1Position(view_.Settings.AuPointer);
        painter.setPen(QPen(diagram::colour::Accent, 2));
        painter.drawRect(ByteRect(j1).adjusted(-2, -2, 2, 2));
    }
    // The columns of the magnified strip.
    painter.setPen(QPen(diagram::colour::Ink, 1, Qt::DashLine));
    const int top = FrameTop(cursor_.Frame);
    painter.drawRect(QRect(kLeft + (stripFirst_ - 1) * kCell - 1, top - 2,
                           (stripLast_ - stripFirst_ + 1) * kCell + 1, kFrameHeight + 3));
    // The cursor: a black and white frame, grey while the map has no focus.
    const QRect cell = ByteRect(cursor_);
    painter.setPen(QPen(hasFocus() ? diagram::colour::Ink : diagram::colour::Muted, 2));
    painter.drawRect(cell.adjusted(-3, -3, 3, 3));
    painter.setPen(QPen(diagram::colour::Paper, 1));
    painter.drawRect(cell.adjusted(-1, -1, 0, 0));
    // Its column on the ruler.
    const QPointF tip(cell.center().x() + 0.5, kRuler - 1);
    const QPointF triangle[3] = {tip, tip + QPointF(-4, -6), tip + QPointF(4, -6)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(diagram::colour::Ink);
    painter.drawPolygon(triangle, 3);
    painter.restore();
}

void TFrameOverview::PaintLegend(QPainter& painter) const {
    int y = 2;
    const QFont font = diagram::Sans(11, false);
    for (const shell::TLegendEntry& entry : shell::Legend()) {
        diagram::LegendKey(painter, QRectF(kLegendLeft, y + 1, 12, 11), entry.Fill, entry.Text,
                           font);
        y += 15;
    }
    // The marks drawn over the bytes.
    painter.save();
    painter.setPen(QPen(diagram::colour::Accent, 2));
    painter.drawRect(QRectF(kLegendLeft + 1, y + 2, 10, 9));
    painter.restore();
    diagram::Text(painter, QRectF(kLegendLeft + 17, y, 115, 14), QStringLiteral("J1 VC-4 цикла M"),
                  font, Qt::AlignLeft | Qt::AlignVCenter);
}

void TFrameOverview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The column ruler: the first column of the payload and every fiftieth.
    const QFont small = diagram::Sans(9, false);
    for (const int column : {1, 10, 50, 100, 150, 200, 250, 270}) {
        const int x = kLeft + (column - 1) * kCell;
        const int left = column == 270 ? x - 18 : x - 9;
        diagram::Text(painter, QRectF(left, 0, 21, 11), QString::number(column), small);
        painter.fillRect(QRect(x + 1, 11, 1, 3), diagram::colour::Line);
    }
    for (int frame = 0; frame < topics::kFramesShown; ++frame) {
        PaintFrame(painter, frame);
    }
    PaintMarks(painter);
    PaintLegend(painter);
}

void TFrameOverview::keyPressEvent(QKeyEvent* event) {
    TFramePosition to = cursor_;
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Left:
        to.Column -= control ? 10 : 1;
        break;
    case Qt::Key_Right:
        to.Column += control ? 10 : 1;
        break;
    case Qt::Key_Up:
        if (to.Row == 1 && to.Frame > 0) {
            to = {to.Frame - 1, topics::kFrameRows, to.Column};
        } else {
            --to.Row;
        }
        break;
    case Qt::Key_Down:
        if (to.Row == topics::kFrameRows && to.Frame + 1 < topics::kFramesShown) {
            to = {to.Frame + 1, 1, to.Column};
        } else {
            ++to.Row;
        }
        break;
    case Qt::Key_Home:
        to = control ? TFramePosition{0, 1, 1} : TFramePosition{to.Frame, to.Row, 1};
        break;
    case Qt::Key_End:
        to = control ? TFramePosition{topics::kFramesShown - 1, topics::kFrameRows,
                                      topics::kFrameColumns}
                     : TFramePosition{to.Frame, to.Row, topics::kFrameColumns};
        break;
    case Qt::Key_PageUp:
        to.Frame = 0;
        break;
    case Qt::Key_PageDown:
        to.Frame = topics::kFramesShown - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit bytePicked(cursor_);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    SetCursor(to);
}

void TFrameOverview::mousePressEvent(QMouseEvent* event) {
    if (const auto at = ByteAtPoint(event->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        SetCursor(*at);
        if (event->button() == Qt::LeftButton) {
            emit bytePicked(*at);
        }
    }
}

void TFrameOverview::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) {
        if (const auto at = ByteAtPoint(event->position().toPoint())) {
            SetCursor(*at);
        }
    }
}

void TFrameOverview::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TFrameOverview::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
