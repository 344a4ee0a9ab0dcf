#pragma once
// Theory topic 2.

#include "stmcourse/topics/TopicWindow.h"

class TTema2 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema2(QWidget* parent = nullptr);
};

extern TTema2* Tema2;
