#include "stmcourse/topics/Razdel9.h"

TTema9* Tema9 = nullptr;

TTema9::TTema9(QWidget* parent) : TTopicWindow(9, parent) {}
