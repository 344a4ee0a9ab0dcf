#pragma once
// Theory topic 1.

#include "stmcourse/topics/TopicWindow.h"

class TTema1 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema1(QWidget* parent = nullptr);
};

extern TTema1* Tema1;
