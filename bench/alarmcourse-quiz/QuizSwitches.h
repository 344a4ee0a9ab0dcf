#pragma once
// The quiz switch seen from outside: clicks on "Далее" from question 1 to 10 and on
// "Назад" back to 1, sent to the X server, each timed to the next question's pixels
// on screen (bench/probe/ScreenProbe.h). For a program of bench/alarmcourse-quiz/
// QuizScreens.h, native or under Wine.

#include "bench/probe/DrivenChild.h"
#include "bench/probe/ScreenProbe.h"

#include <vector>

// Ms from each click to the next question on screen.
std::vector<double> QuizSwitches(bench::TScreenProbe& probe, bench::TDrivenChild& child);
