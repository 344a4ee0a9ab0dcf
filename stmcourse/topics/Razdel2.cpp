#include "stmcourse/topics/Razdel2.h"

TTema2* Tema2 = nullptr;

TTema2::TTema2(QWidget* parent) : TTopicWindow(2, parent) {}
