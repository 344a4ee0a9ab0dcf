#pragma once
// Theory topic 3.

#include "stmcourse/topics/TopicWindow.h"

class TTema3 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema3(QWidget* parent = nullptr);
};

extern TTema3* Tema3;
