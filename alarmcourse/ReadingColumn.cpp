#include "alarmcourse/ReadingColumn.h"

#include <QEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include <algorithm>

namespace {

class TReadingColumn : public QObject {
public:
    explicit TReadingColumn(QTextEdit* view) : QObject(view), View_(view) {
        view->viewport()->installEventFilter(this);
        // A document that is cleared and filled again starts with default margins.
        connect(view, &QTextEdit::textChanged, this, &TReadingColumn::Apply);
        Apply();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            Apply();
        }
        return false;
    }

private:
    void Apply() {
        const qreal margin = std::max<qreal>(
            kReadingColumnMinMargin, (View_->viewport()->width() - kReadingColumnWidth) / 2.0);
        QTextFrame* root = View_->document()->rootFrame();
        QTextFrameFormat format = root->frameFormat();
        if (format.leftMargin() == margin && format.rightMargin() == margin) {
            return;
        }
        format.setLeftMargin(margin);
        format.setRightMargin(margin);
        root->setFrameFormat(format);
    }

    QTextEdit* View_;
};

} // namespace

void KeepReadingColumn(QTextEdit* view) {
    new TReadingColumn(view);
}
