#include "stmcourse/topics/Razdel8.h"

TTema8* Tema8 = nullptr;

TTema8::TTema8(QWidget* parent) : TTopicWindow(8, parent) {}
