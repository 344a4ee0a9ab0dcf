#pragma once
// Theory topic 9.

#include "stmcourse/topics/TopicWindow.h"

class TTema9 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema9(QWidget* parent = nullptr);
};

extern TTema9* Tema9;
