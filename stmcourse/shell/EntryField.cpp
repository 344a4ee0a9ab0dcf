#include "stmcourse/shell/EntryField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

TEntryField::TEntryField(QLineEdit* edit, const stm::TEntryRule& rule,
                         std::function<bool(char32_t)> keyPress)
    : QObject(edit), Edit_(edit), Rule_(rule), KeyPress_(std::move(keyPress)) {
    edit->installEventFilter(this);
}

void TEntryField::InsertText(const QString& text) {
    const QString current = Edit_->text();
    const int start = Edit_->hasSelectedText() ? Edit_->selectionStart() : Edit_->cursorPosition();
    const int length = Edit_->hasSelectedText() ? Edit_->selectionLength() : 0;
    const std::string accepted = stm::AcceptedEntryText(
        Rule_, current.left(start).toStdString(), current.mid(start, length).toStdString(),
        current.mid(start + length).toStdString(), text.toStdString());
    if (!accepted.empty()) {
        Edit_->insert(QString::fromStdString(accepted));
    }
}

bool TEntryField::KeyPressed(QKeyEvent* key) {
    if (key->matches(QKeySequence::Paste)) {
        InsertText(QApplication::clipboard()->text());
        return true;
    }
    const std::pair<QKeySequence::StandardKey, std::function<void()>> editKeys[] = {
        {QKeySequence::Copy, [this] { Edit_->copy(); }},
        {QKeySequence::Cut, [this] { Edit_->cut(); }},
        {QKeySequence::SelectAll, [this] { Edit_->selectAll(); }},
        {QKeySequence::Undo, [this] { Edit_->undo(); }},
        {QKeySequence::Redo, [this] { Edit_->redo(); }},
    };
    for (const auto& [sequence, action] : editKeys) {
        if (key->matches(sequence)) {
            action();
            return true;
        }
    }
    // Tab moves the focus before the field sees it as a character; Delete types no
    // character, although the window system hands it over with the text DEL.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        key->key() == Qt::Key_Delete || key->text().isEmpty()) {
        return false;
    }
    return !KeyPress_(key->text().toUcs4().value(0));
}

void TEntryField::ShowContextMenu(const QPoint& globalPos) {
    QMenu* menu = Edit_->createStandardContextMenu();
    // The menu's paste goes through the rules as well (the toolkit connects it by name in
    // some versions, by member in others).
    for (QAction* action : menu->actions()) {
        const bool paste =
            QObject::disconnect(action, &QAction::triggered, Edit_, &QLineEdit::paste) ||
            QObject::disconnect(action, SIGNAL(triggered()), Edit_, SLOT(paste()));
        if (paste) {
            connect(action, &QAction::triggered, this,
                    [this] { InsertText(QApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

bool TEntryField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Edit_ || Forwarding_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection of the window system.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton ||
            !QApplication::clipboard()->supportsSelection()) {
            return false;
        }
        Edit_->deselect();
        InsertText(QApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() == Edit_ || !drop->mimeData()->hasText()) {
            return false; // moving the field's own text, or nothing the field takes
        }
        Edit_->deselect();
        Edit_->setCursorPosition(Edit_->cursorPositionAt(drop->position().toPoint()));
        InsertText(drop->mimeData()->text());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (input->commitString().isEmpty()) {
            return false;
        }
        // The committed text as far as the rules let it in, the composition unchanged.
        InsertText(input->commitString());
        QInputMethodEvent rest(input->preeditString(), input->attributes());
        Forwarding_ = true;
        QApplication::sendEvent(Edit_, &rest);
        Forwarding_ = false;
        return true;
    }
    default:
        return false;
    }
}
