#pragma once
// Theory topic 4: forming TU-12. Page 2 shrinks four white boxes one after another
// to uncover the picture beneath while it is selected.

#include "stmcourse/topics/BarAnimationPage.h"
#include "stmcourse/topics/TopicWindow.h"

class QTimer;

class TTema4 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema4(QWidget* parent = nullptr);
    const topics::TBarAnimation& Boxes() const { return boxes_.Engine(); }

    QTimer* Timer1 = nullptr;

private slots:
    void TabSheet2Show();
    void TabSheet2Hide();
    void Timer1Timer();

private:
    TBarAnimationPage boxes_;
};

extern TTema4* Tema4;
