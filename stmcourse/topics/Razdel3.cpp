#include "stmcourse/topics/Razdel3.h"

TTema3* Tema3 = nullptr;

TTema3::TTema3(QWidget* parent) : TTopicWindow(3, parent) {}
