#pragma once
// A theory topic window: its pages, their blocks and the close behaviour, built
// from the topic's content. The nine topic windows TTema1 ... TTema9 derive from it;
// the animated ones add their page handlers.

#include "stmcourse/topics/PageControl.h"
#include "stmcourse/topics/TopicContent.h"

#include <QWidget>

class QScrollArea;

class TTopicWindow : public QWidget {
    Q_OBJECT
public:
    explicit TTopicWindow(int topicNumber, QWidget* parent = nullptr);
    int TopicNumber() const { return topicNumber_; }
    const topics::TTopicContent& Content() const { return content_; }

    TPageControl* PageControl1 = nullptr;
    // TabSheet1, TabSheet2, ...: `number` counts from 1.
    TTabSheet* TabSheet(int number) const { return PageControl1->Page(number - 1); }
    // The control of the block named `name`, or nullptr. The block controls are made
    // when the window is first shown, or here when one is asked for before.
    template <typename T = QWidget> T* Block(const QString& name) const {
        PageControl1->BuildPages();
        return PageControl1->findChild<T*>(name);
    }
    // Showing the window first makes its pages' block controls.
    void setVisible(bool visible) override;

    // The keys of the window: Ctrl+Tab and Ctrl+PageDown choose the next page,
    // Ctrl+Shift+Tab and Ctrl+PageUp the previous one (both wrap around); Escape closes
    // the window as its close box does.
    void NextPage();
    void PreviousPage();

signals:
    // First step of FormClose: the main window is to be shown again.
    void mainWindowWanted();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A closed window gives its window buffers back to the window system (several
    // megabytes); the window and all it shows stay, and showing it makes new buffers.
    void hideEvent(QHideEvent* event) override;
    // Closing: the main window is shown again, the topic's own timers stop
    // (StopOnClose), page 1 is selected (notifying the pages), and the window hides.
    virtual void FormClose();
    // Step 2 of FormClose; nothing by default.
    virtual void StopOnClose() {}

private:
    void MovePage(int step);

    int topicNumber_ = 0;
    const topics::TTopicContent& content_;
    QScrollArea* scroll_ = nullptr;
};
