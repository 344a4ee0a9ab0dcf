#pragma once
// A theory topic window: its pages, their blocks and the close behaviour.
// The nine topic windows TTema1 ... TTema9 derive from it.

#include <QWidget>

class TTopicWindow : public QWidget {
    Q_OBJECT
public:
    explicit TTopicWindow(int topicNumber, QWidget* parent = nullptr);
    int TopicNumber() const { return topicNumber_; }

signals:
    // First step of FormClose: the main window is to be shown again.
    void mainWindowWanted();

protected:
    void closeEvent(QCloseEvent* event) override;
    virtual void FormClose();

private:
    int topicNumber_ = 0;
};
