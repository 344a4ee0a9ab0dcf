#pragma once
// The columns around the cursor enlarged: 23 columns of the cursor's cycle, all nine
// rows, every byte with its name (A1, J0, H1 with its bits, J1, S, x, V1, V5 ...); a
// byte of C-12 shows its TU-12 (K.L.M) and its byte of VC-12. A click picks a byte.

#include "stmcourse/framemap/MapView.h"

#include <QWidget>

#include <optional>

class TFrameStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 23;

    explicit TFrameStrip(QWidget* parent = nullptr);

    void SetView(const shell::TMapView& view);
    // Centres the strip on the cursor's column, within the cycle.
    void SetCursor(const topics::TFramePosition& cursor);
    int FirstColumn() const { return first_; }
    int LastColumn() const { return first_ + kColumns - 1; }

    QRect ByteRect(int row, int column) const;
    std::optional<topics::TFramePosition> ByteAtPoint(QPoint point) const;

    QSize sizeHint() const override;

signals:
    void bytePicked(topics::TFramePosition position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PaintByte(QPainter& painter, const topics::TByteInfo& info, const QRect& cell) const;

    shell::TMapView view_;
    topics::TFramePosition cursor_{0, 4, 10};
    int first_ = 1;
};
