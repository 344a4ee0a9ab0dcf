#include "stmcourse/topics/Razdel5.h"

TTema5* Tema5 = nullptr;

TTema5::TTema5(QWidget* parent) : TTopicWindow(5, parent) {}
