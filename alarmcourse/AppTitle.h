#pragma once
// The application title: the name of the program file without its folder and
// without everything from its first full stop on, the first character as it
// stands and every one after it small ("AlarmCourse" gives "Alarmcourse",
// "alarmcourse" stays). It is the caption of every message box and error box.

#include "common/qtapp/ErrorBox.h"

#include <QString>

QString ApplicationTitleFromPath(const QString& programFile);

// The title of the running program, the caption of the shared boxes (set once at
// start-up; empty before).
using course::qtapp::ApplicationTitle;
using course::qtapp::SetApplicationTitle;
