#include "stmcourse/topics/Razdel4.h"

TTema4* Tema4 = nullptr;

TTema4::TTema4(QWidget* parent) : TTopicWindow(4, parent) {}
