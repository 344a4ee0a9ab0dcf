#pragma once
// The pointer word H1 H2 of the map's pointer value, drawn as the topics draw it: the
// bits named NNNN SS IDIDIDIDID over the bits of the value, H1 and H2 parted.

#include <QWidget>

class TPointerWordView : public QWidget {
    Q_OBJECT
public:
    explicit TPointerWordView(QWidget* parent = nullptr);

    void SetPointer(int auPointer);
    int Pointer() const { return pointer_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int pointer_ = 0;
};
