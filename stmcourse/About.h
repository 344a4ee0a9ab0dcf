#pragma once
// The About dialog: what the program holds, its theory and its practical part.

#include "stmcourse/shell/InfoDialog.h"

class TFAbout : public TInfoDialog {
    Q_OBJECT
public:
    explicit TFAbout(QWidget* parent = nullptr);
};

extern TFAbout* FAbout;
