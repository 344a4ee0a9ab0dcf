#pragma once
// The tasks window.

#include "stmcourse/shell/AssessmentWindow.h"

class TFZadachi : public TAssessmentWindow {
    Q_OBJECT
public:
    explicit TFZadachi(QWidget* parent = nullptr);
};

extern TFZadachi* FZadachi;
