#pragma once
// Theory topic 4.

#include "stmcourse/topics/TopicWindow.h"

class TTema4 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema4(QWidget* parent = nullptr);
};

extern TTema4* Tema4;
