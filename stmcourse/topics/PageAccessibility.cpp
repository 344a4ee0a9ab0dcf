#include "stmcourse/topics/PageAccessibility.h"

#include "stmcourse/topics/PageBlocks.h"
#include "stmcourse/topics/PageControl.h"
#include "stmcourse/topics/TabButtonRow.h"
#include "stmcourse/topics/TopicWindow.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QPushButton>

#include <algorithm>
#include <vector>

using namespace topics;

namespace {

// The topic content behind a block control: its window's block of the same name.
const TPageBlock* BlockOf(const QWidget* control) {
    for (const QWidget* up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (const auto* window = qobject_cast<const TTopicWindow*>(up)) {
            return window->Content().FindBlock(control->objectName().toStdString());
        }
    }
    return nullptr;
}

QString Trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed();
}

// The paragraphs of a text block as one text, a line per paragraph, without the blanks
// that indent them on the page.
QString WholeText(const TTextBlock* block) {
    QStringList paragraphs;
    for (const std::string& paragraph : block->Paragraphs()) {
        paragraphs << Trimmed(paragraph);
    }
    return paragraphs.join(QLatin1Char('\n'));
}

// What a screen reader says of a block control; empty for a block with nothing to say
// (the white cover boxes of the animations).
QString Spoken(const QWidget* control) {
    if (const auto* text = qobject_cast<const TTextBlock*>(control)) {
        return WholeText(text);
    }
    const TPageBlock* block = BlockOf(control);
    if (block == nullptr) {
        return {};
    }
    return Trimmed(block->Kind == TBlockKind::bkLabel ? block->Caption : block->Subject);
}

// The blocks of a page that have something to say, top to bottom, then left to right.
std::vector<QWidget*> ReadingOrder(const QWidget* page) {
    std::vector<QWidget*> blocks;
    for (QObject* child : page->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && !Spoken(control).isEmpty()) {
            blocks.push_back(control);
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return blocks;
}

// What a page opens with, said when its tab is chosen: its first text block, or its
// first block when it has no text block.
QString PageLead(const QWidget* page) {
    const std::vector<QWidget*> blocks = ReadingOrder(page);
    for (const QWidget* block : blocks) {
        if (qobject_cast<const TTextBlock*>(block) != nullptr) {
            return Spoken(block);
        }
    }
    return blocks.empty() ? QString() : Spoken(blocks.front());
}

// A text block: static text whose text is the whole text of the block. It is read-only
// and takes no focus, but it is not unavailable, as the disabled widget would say.
class TTextBlockAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TTextBlockAccessible(QWidget* block)
        : QAccessibleWidget(block, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Whole() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = false;
        state.focusable = false;
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // Text interface: the whole text, no caret and no selection.
    QString text(int start, int end) const override { return Whole().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString Whole() const { return WholeText(static_cast<const TTextBlock*>(object())); }
};

// A picture, an animation's drawing surface or a caption of a page: its short text is
// the subject of the picture or the caption.
class TBlockAccessible : public QAccessibleWidget {
public:
    TBlockAccessible(QWidget* block, QAccessible::Role role) : QAccessibleWidget(block, role) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Spoken(widget()) : QAccessibleWidget::text(kind);
    }
};

// A page: named by its tab, its blocks in reading order.
class TPageAccessible : public QAccessibleWidget {
public:
    explicit TPageAccessible(QWidget* page) : QAccessibleWidget(page, QAccessible::Pane) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        if (const auto* pages = qobject_cast<const TPageControl*>(widget()->parentWidget())) {
            for (int i = 0; i < pages->PageCount(); ++i) {
                if (pages->Page(i) == widget()) {
                    return pages->Tabs()->Button(i)->text();
                }
            }
        }
        return {};
    }

    int childCount() const override { return static_cast<int>(Blocks().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> blocks = Blocks();
        if (index < 0 || index >= static_cast<int>(blocks.size())) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(blocks[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const std::vector<QWidget*> blocks = Blocks();
        const auto found = std::find(blocks.begin(), blocks.end(), child->object());
        return found == blocks.end() ? -1 : static_cast<int>(found - blocks.begin());
    }

private:
    std::vector<QWidget*> Blocks() const { return ReadingOrder(widget()); }
};

// A tab of the page control: a page tab, selected while its page is shown; pressing it
// chooses the page.
class TPageTabAccessible : public QAccessibleWidget {
public:
    explicit TPageTabAccessible(QWidget* tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return Tab()->text();
        }
        if (kind == QAccessible::Description) {
            return Lead();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = Tab()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            Tab()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton* Tab() const { return static_cast<QAbstractButton*>(widget()); }

    // The lead of the tab's page.
    QString Lead() const {
        const auto* row = qobject_cast<const TTabButtonRow*>(Tab()->parentWidget());
        const auto* pages = row ? qobject_cast<const TPageControl*>(row->parentWidget()) : nullptr;
        if (pages == nullptr) {
            return {};
        }
        for (int i = 0; i < pages->PageCount(); ++i) {
            if (pages->Tabs()->Button(i) == Tab()) {
                return PageLead(pages->Page(i));
            }
        }
        return {};
    }
};

QAccessibleInterface* TopicAccessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("TTopicWindow")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("TTabSheet")) {
        return new TPageAccessible(widget);
    }
    if (className == QLatin1String("TTabButtonRow")) {
        return new QAccessibleWidget(widget, QAccessible::PageTabList);
    }
    if (className == QLatin1String("TTextBlock")) {
        return new TTextBlockAccessible(widget);
    }
    if (className == QLatin1String("TPictureBlock") ||
        className == QLatin1String("TSurfaceBlock")) {
        return new TBlockAccessible(widget, QAccessible::Graphic);
    }
    if (className == QLatin1String("TLabelBlock")) {
        return new TBlockAccessible(widget, QAccessible::StaticText);
    }
    if (className == QLatin1String("QPushButton") &&
        qobject_cast<TTabButtonRow*>(widget->parentWidget()) != nullptr) {
        return new TPageTabAccessible(widget);
    }
    return nullptr;
}

} // namespace

void InstallTopicAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(TopicAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void NotifyTabSelection(QAbstractButton* tab) {
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(tab, changed);
    QAccessible::updateAccessibility(&event);
}
