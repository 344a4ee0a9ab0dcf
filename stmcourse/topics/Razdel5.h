#pragma once
// Theory topic 5.

#include "stmcourse/topics/TopicWindow.h"

class TTema5 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema5(QWidget* parent = nullptr);
};

extern TTema5* Tema5;
