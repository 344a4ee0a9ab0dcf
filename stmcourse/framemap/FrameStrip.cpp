#include "stmcourse/framemap/FrameStrip.h"

#include "common/diagram/Diagram.h"
#include "stmcourse/topics/FrameMapText.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using topics::TByteInfo;
using topics::TFramePosition;
using topics::TRegion;

namespace {

constexpr int kLeft = 22;
constexpr int kHeader = 18;
constexpr int kCellWidth = 42;
constexpr int kCellHeight = 24;

} // namespace

TFrameStrip::TFrameStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameStrip"));
    setFixedSize(sizeHint());
    SetCursor(cursor_);
}

QSize TFrameStrip::sizeHint() const {
    return {kLeft + kColumns * kCellWidth + 2, kHeader + topics::kFrameRows * kCellHeight + 2};
}

void TFrameStrip::SetView(const shell::TMapView& view) {
    view_ = view;
    update();
}

void TFrameStrip::SetCursor(const TFramePosition& cursor) {
    cursor_ = cursor;
    first_ = std::clamp(cursor.Column - kColumns / 2, 1, topics::kFrameColumns - kColumns + 1);
    setAccessibleName(QStringLiteral("Увеличенные столбцы %1–%2 цикла %3")
                          .arg(first_)
                          .arg(LastColumn())
                          .arg(QString::fromStdString(topics::CycleName(cursor.Frame))));
    update();
}

QRect TFrameStrip::ByteRect(int row, int column) const {
    return {kLeft + (column - first_) * kCellWidth, kHeader + (row - 1) * kCellHeight, kCellWidth,
            kCellHeight};
}

std::optional<TFramePosition> TFrameStrip::ByteAtPoint(QPoint point) const {
    const int x = point.x() - kLeft;
    const int y = point.y() - kHeader;
    if (x < 0 || y < 0 || x >= kColumns * kCellWidth || y >= topics::kFrameRows * kCellHeight) {
        return std::nullopt;
    }
    return TFramePosition{cursor_.Frame, y / kCellHeight + 1, first_ + x / kCellWidth};
}

void TFrameStrip::PaintByte(QPainter& painter, const TByteInfo& info, const QRect& cell) const {
    painter.fillRect(cell, shell::ByteFill(info, view_));
    const QColor ink = shell::ByteInk(info, view_);
    if (info.Triad >= 0 && !view_.StructureShown) {
        return;
    }
    const QRectF area = QRectF(cell).adjusted(1, 1, -1, -1);
    const QString name = QString::fromStdString(topics::StripLabel(info));
    if (info.Region == TRegion::Tu12) {
        const topics::TTu12& tu12 = *info.Tu12;
        diagram::Text(painter, QRectF(area.left(), area.top(), area.width(), 10),
                      QStringLiteral("%1.%2.%3").arg(tu12.K).arg(tu12.L).arg(tu12.M),
                      diagram::Sans(9, false), Qt::AlignCenter, ink);
        const bool overhead = !info.Name.empty();
        diagram::Text(painter,
                      QRectF(area.left(), area.top() + 10, area.width(), area.height() - 10), name,
                      diagram::Sans(overhead ? 13 : 11, overhead), Qt::AlignCenter, ink);
        return;
    }
    const bool pointer =
        info.Region == TRegion::AuPointer && (info.Name == "H1" || info.Name == "H2");
    if (pointer) {
        // The byte's eight bits of the pointer word under its name.
        const std::string word = topics::AuPointerWord(view_.Settings.AuPointer);
        const std::string bits = word.substr(info.Name == "H1" ? 0 : 8, 8);
        diagram::Text(painter, QRectF(area.left(), area.top(), area.width(), 13), name,
                      diagram::Sans(12), Qt::AlignCenter, ink);
        diagram::Text(painter, QRectF(area.left(), area.top() + 13, area.width(), 11),
                      QString::fromStdString(bits), diagram::Sans(8, false), Qt::AlignCenter, ink);
        return;
    }
    diagram::Text(painter, area, name, diagram::Sans(name.size() > 2 ? 12 : 13), Qt::AlignCenter,
                  ink);
}

void TFrameStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont small = diagram::Sans(10, false);
    for (int column = first_; column <= LastColumn(); ++column) {
        const QRect cell = ByteRect(1, column);
        diagram::Text(painter, QRectF(cell.left(), 0, cell.width(), kHeader - 2),
                      QString::number(column), small);
    }
    for (int row = 1; row <= topics::kFrameRows; ++row) {
        const QRect cell = ByteRect(row, first_);
        diagram::Text(painter, QRectF(0, cell.top(), kLeft - 4, cell.height()),
                      QString::number(row), small, Qt::AlignRight | Qt::AlignVCenter);
        for (int column = first_; column <= LastColumn(); ++column) {
            const TByteInfo info = topics::ByteAt({cursor_.Frame, row, column}, view_.Settings);
            PaintByte(painter, info, ByteRect(row, column));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(diagram::colour::Grid, 1));
    const QRect all(kLeft, kHeader, kColumns * kCellWidth, topics::kFrameRows * kCellHeight);
    for (int column = first_ + 1; column <= LastColumn(); ++column) {
        const int x = ByteRect(1, column).left();
        painter.drawLine(x, all.top(), x, all.bottom());
    }
    for (int row = 2; row <= topics::kFrameRows; ++row) {
        const int y = ByteRect(row, first_).top();
        painter.drawLine(all.left(), y, all.right(), y);
    }
    painter.setPen(QPen(diagram::colour::Line, 2));
    painter.drawRect(all);
    if (first_ <= topics::kSohColumns && LastColumn() > topics::kSohColumns) {
        const int x = ByteRect(1, topics::kSohColumns + 1).left();
        painter.drawLine(x, all.top(), x, all.bottom());
    }
    // The followed TU-12, the answer once judged, and the cursor.
    if (view_.Followed && view_.StructureShown) {
        painter.setPen(QPen(diagram::colour::Accent, 2));
        for (const int column : topics::FrameColumnsOf(*view_.Followed, view_.Settings.AuPointer)) {
            if (column >= first_ && column <= LastColumn()) {
                painter.drawRect(ByteRect(1, column)
                                     .united(ByteRect(topics::kFrameRows, column))
                                     .adjusted(1, 1, -1, -1));
            }
        }
    }
    painter.setPen(QPen(QColor(0, 140, 0), 3));
    for (const int column : view_.AnswerColumns) {
        if (column >= first_ && column <= LastColumn()) {
            painter.drawRect(ByteRect(1, column)
                                 .united(ByteRect(topics::kFrameRows, column))
                                 .adjusted(2, 2, -2, -2));
        }
    }
    if (view_.AnswerByte && view_.AnswerByte->Frame == cursor_.Frame &&
        view_.AnswerByte->Column >= first_ && view_.AnswerByte->Column <= LastColumn()) {
        painter.drawRect(
            ByteRect(view_.AnswerByte->Row, view_.AnswerByte->Column).adjusted(2, 2, -2, -2));
    }
    for (const int column : view_.MarkedColumns) {
        if (column >= first_ && column <= LastColumn()) {
            painter.fillRect(ByteRect(1, column).united(ByteRect(topics::kFrameRows, column)),
                             QColor(0, 0, 0, 60));
        }
    }
    const QRect cursor = ByteRect(cursor_.Row, cursor_.Column);
    painter.setPen(QPen(diagram::colour::Ink, 3));
    painter.drawRect(cursor.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(diagram::colour::Paper, 1));
    painter.drawRect(cursor.adjusted(3, 3, -3, -3));
}

void TFrameStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (const auto at = ByteAtPoint(event->position().toPoint())) {
        emit bytePicked(*at);
    }
}
