#pragma once
// Theory topic 7.

#include "stmcourse/topics/TopicWindow.h"

class TTema7 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema7(QWidget* parent = nullptr);
};

extern TTema7* Tema7;
