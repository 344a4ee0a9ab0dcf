#pragma once
// The entry rules applied to a line edit on every way text can reach it. Typed
// characters go to the field's key filter; pasted text (Ctrl+V, Shift+Insert, the
// context menu, the middle button), dropped text and the text an input method
// commits go in as if typed character by character. The field's own editing keys
// (Ctrl+C, Ctrl+X, Ctrl+A, undo and redo) work as its context menu promises.

#include "stmcourse/engine/Candidate.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QLineEdit;

class TEntryField : public QObject {
public:
    // keyPress: the field's key filter, asked for each typed character; true lets it in.
    TEntryField(QLineEdit* edit, const stm::TEntryRule& rule,
                std::function<bool(char32_t)> keyPress);

    // Inserts text over the selection as far as the rule lets it in.
    void InsertText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(QKeyEvent* event);
    void ShowContextMenu(const QPoint& globalPos);

    QLineEdit* Edit_;
    const stm::TEntryRule& Rule_;
    std::function<bool(char32_t)> KeyPress_;
    bool Forwarding_ = false;
};
