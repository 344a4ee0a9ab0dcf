#pragma once
// Theory topic 3: forming VC-12. Page 3 grows four bars V5, J2, N2, K4 over its
// picture while it is selected.

#include "stmcourse/topics/BarAnimationPage.h"
#include "stmcourse/topics/TopicWindow.h"

class QTimer;

class TTema3 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema3(QWidget* parent = nullptr);
    const topics::TBarAnimation& Bars() const { return bars_.Engine(); }

    QTimer* Timer1 = nullptr;

protected:
    void StopOnClose() override;

private slots:
    void TabSheet3Show();
    void TabSheet3Hide();
    void Timer1Timer();

private:
    TBarAnimationPage bars_;
};

extern TTema3* Tema3;
