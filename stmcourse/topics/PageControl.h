#pragma once
// PageControl1 of a topic window: the tab buttons above the page area and one
// TTabSheet per page. Changing the selection notifies the newly selected page
// (shown) first and then the previously selected one (hidden); choosing the page
// that is already selected, or showing and hiding the window, notifies nothing.

#include "stmcourse/topics/TopicContent.h"

#include <QWidget>

#include <vector>

class TTabButtonRow;

class TTabSheet : public QWidget {
    Q_OBJECT
public:
    TTabSheet(const topics::TTopicPage& page, QWidget* parent);

signals:
    void shown();
    void hidden();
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
    void SetActivePage(int index);
    TTabSheet* Page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
    TTabButtonRow* Tabs() const { return tabs_; }
    // The page area, in the control's coordinates.
    QRect PageArea() const;

private:
    TTabButtonRow* tabs_ = nullptr;
    std::vector<TTabSheet*> pages_;
    int active_ = 0;
};
