#pragma once
// The whole of two successive STM-1 cycles, M above M+1, 9 rows of 270 bytes each, every
// byte in the colour of its region, with the legend beside them and a cursor on one
// byte. The arrow keys and the mouse move the cursor; Enter, Space and a click pick the
// byte. A screen reader reads the text the window gives for the cursor's byte.

#include "stmcourse/framemap/MapView.h"

#include <QWidget>

#include <optional>
#include <vector>

class TFrameOverview : public QWidget {
    Q_OBJECT
public:
    explicit TFrameOverview(QWidget* parent = nullptr);

    void SetView(const shell::TMapView& view);
    const shell::TMapView& View() const { return view_; }

    topics::TFramePosition Cursor() const { return cursor_; }
    // Moves the cursor (kept on the map) and tells of it when it moved.
    void SetCursor(const topics::TFramePosition& position);
    // The columns the magnified strip shows around the cursor, framed on the map.
    void SetStripColumns(int first, int last);
    // What a screen reader reads for the cursor: its accessible name, announced when it
    // changes.
    void SetSpokenText(const QString& text);

    // Where a byte is drawn, and the byte drawn at a point.
    QRect ByteRect(const topics::TFramePosition& position) const;
    std::optional<topics::TFramePosition> ByteAtPoint(QPoint point) const;

    QSize sizeHint() const override;

signals:
    void cursorMoved(topics::TFramePosition position);
    void bytePicked(topics::TFramePosition position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PaintFrame(QPainter& painter, int frame) const;
    void PaintMarks(QPainter& painter) const;
    void PaintLegend(QPainter& painter) const;
    QRect ColumnRect(int frame, int column) const;
    QColor FillAt(int frame, int row, int column) const;

    shell::TMapView view_;
    std::vector<QColor> fills_; // frame, row, column
    topics::TFramePosition cursor_{0, 4, 10};
    int stripFirst_ = 1;
    int stripLast_ = 1;
};
