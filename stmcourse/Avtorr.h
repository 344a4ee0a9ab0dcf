#pragma once
// The Author dialog: the program's icon and name, its version, author, supervisor and
// development environment.

#include "stmcourse/shell/InfoDialog.h"

class TFAvtor : public TInfoDialog {
    Q_OBJECT
public:
    explicit TFAvtor(QWidget* parent = nullptr);
};

extern TFAvtor* FAvtor;
