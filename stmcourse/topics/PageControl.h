#pragma once
// PageControl1 of a topic window: the tab buttons above the page area and one
// TTabSheet per page. Changing the selection notifies the newly selected page
// (shown) first and then the previously selected one (hidden); choosing the page
// that is already selected, or showing and hiding the window, notifies nothing.
// The sheets exist from the start; the controls of their blocks are made when the
// pages are first needed (BuildPages), so that a topic not opened costs little.

#include "stmcourse/topics/TopicContent.h"

#include <QWidget>

#include <vector>

class TTabButtonRow;

class TTabSheet : public QWidget {
    Q_OBJECT
public:
    // `page` must outlive the sheet.
    TTabSheet(const topics::TTopicPage& page, QWidget* parent);
    // Makes the controls of the page's blocks, once.
    void BuildBlocks();

signals:
    void shown();
    void hidden();

private:
    const topics::TTopicPage& page_;
    bool built_ = false;
};

class TPageControl : public QWidget {
    Q_OBJECT
public:
    // `stretchRows`: every tab row is stretched to the full width; otherwise rows
    // keep their natural width.
    TPageControl(const topics::TTopicContent& content, QSize size, bool stretchRows,
                 const QColor& tabTextColour, QWidget* parent);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // 0-based, like the pages' order.
    int ActivePageIndex() const { return active_; }
    // Builds the pages (if they are not yet) and shows the page `index`.
    void SetActivePage(int index);
    // Makes the block controls of every page, once; the window calls it before it is
    // first shown and before a block is looked up.
    void BuildPages();
    TTabSheet* Page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
    TTabButtonRow* Tabs() const { return tabs_; }
    // The page area, in the control's coordinates.
    QRect PageArea() const;

private:
    TTabButtonRow* tabs_ = nullptr;
    std::vector<TTabSheet*> pages_;
    int active_ = 0;
};
