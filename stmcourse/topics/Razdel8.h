#pragma once
// Theory topic 8.

#include "stmcourse/topics/TopicWindow.h"

class TTema8 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema8(QWidget* parent = nullptr);
};

extern TTema8* Tema8;
