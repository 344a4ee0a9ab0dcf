#pragma once
// Theory topic 6.

#include "stmcourse/topics/TopicWindow.h"

class TTema6 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema6(QWidget* parent = nullptr);
};

extern TTema6* Tema6;
