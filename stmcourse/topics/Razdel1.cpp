#include "stmcourse/topics/Razdel1.h"

TTema1* Tema1 = nullptr;

TTema1::TTema1(QWidget* parent) : TTopicWindow(1, parent) {}
