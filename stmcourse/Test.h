#pragma once
// The control-questions window.

#include "stmcourse/shell/AssessmentWindow.h"

class TFTest : public TAssessmentWindow {
    Q_OBJECT
public:
    explicit TFTest(QWidget* parent = nullptr);
};

extern TFTest* FTest;
