#include "stmcourse/topics/Razdel7.h"

TTema7* Tema7 = nullptr;

TTema7::TTema7(QWidget* parent) : TTopicWindow(7, parent) {}
