#include "stmcourse/topics/Razdel6.h"

TTema6* Tema6 = nullptr;

TTema6::TTema6(QWidget* parent) : TTopicWindow(6, parent) {}
