#include "stmcourse/topics/PageControl.h"

#include "stmcourse/topics/PageBlocks.h"
#include "stmcourse/topics/TabButtonRow.h"

using namespace topics;

namespace {
constexpr int kPageMargin = 2;
} // namespace

TTabSheet::TTabSheet(const TTopicPage& page, QWidget* parent) : QWidget(parent), page_(page) {}

void TTabSheet::BuildBlocks() {
    if (built_) {
        return;
    }
    built_ = true;
    const TTopicPage& page = page_;
    // Text blocks lie above the pictures and labels, which keep the list's order.
    for (const TPageBlock& block : page.Blocks) {
        if (block.Kind != TBlockKind::bkText) {
            CreateBlockControl(block, this);
        }
    }
    for (const TPageBlock& block : page.Blocks) {
        if (block.Kind == TBlockKind::bkText) {
            CreateBlockControl(block, this);
        }
    }
}

TPageControl::TPageControl(const TTopicContent& content, QSize size, bool stretchRows,
                           const QColor& tabTextColour, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PageControl1"));
    setFixedSize(size);
    QStringList captions;
    for (const TTopicPage& page : content.Pages) {
        captions << QString::fromStdString(page.Caption);
    }
    QFont tabFont(QStringLiteral("Times New Roman"));
    tabFont.setPixelSize(16);
    tabFont.setBold(true);
    tabs_ = new TTabButtonRow(captions, stretchRows, tabFont, tabTextColour, size.width(), this);
    tabs_->move(0, 0);
    const QRect area = PageArea();
    for (std::size_t i = 0; i < content.Pages.size(); ++i) {
        auto* sheet = new TTabSheet(content.Pages[i], this);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        sheet->setGeometry(area);
        sheet->setVisible(i == 0);
        pages_.push_back(sheet);
    }
    tabs_->SetChecked(0);
    connect(tabs_, &TTabButtonRow::tabClicked, this, &TPageControl::SetActivePage);
}

QRect TPageControl::PageArea() const {
    const int top = tabs_->height();
    return QRect(kPageMargin, top, width() - 2 * kPageMargin, height() - top - kPageMargin);
}

void TPageControl::BuildPages() {
    for (TTabSheet* page : pages_) {
        page->BuildBlocks();
    }
}

void TPageControl::SetActivePage(int index) {
    BuildPages();
    if (index == active_ || index < 0 || index >= PageCount()) {
        tabs_->SetChecked(active_);
        return;
    }
    TTabSheet* previous = Page(active_);
    TTabSheet* next = Page(index);
    active_ = index;
    tabs_->SetChecked(index);
    next->show();
    emit next->shown();
    previous->hide();
    emit previous->hidden();
}
