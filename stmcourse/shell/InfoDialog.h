#pragma once
// What the two information dialogs share: a fixed-size dialog frame with only a close
// button, above other windows and centred, whose closing shows the main window again.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QWidget>

class QLabel;

class TInfoDialog : public QWidget {
    Q_OBJECT
public:
    TInfoDialog(const QString& objectName, const QString& caption, QSize clientSize,
                QWidget* parent);

    void FormClose();

signals:
    // Closing: the main window is to be shown again.
    void mainWindowWanted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // A transparent label at `at`; a non-empty `size` makes it word-wrapped in that box.
    // A label without one is sized to its text when the dialog is first shown (as Qt
    // sizes a control not yet resized), not when it is made: measuring the text loads
    // the font, which the dialog needs only when it is shown.
    QLabel* AddLabel(const QString& name, const QString& text, QPoint at, const QFont& font,
                     const QColor& color, QSize size = {});
    QFrame* AddBevel(const QString& name, const QRect& place, int shape, QFrame::Shadow shadow);
};
