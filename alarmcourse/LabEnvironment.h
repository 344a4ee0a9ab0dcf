#pragma once
// What the lab window takes from its surroundings: the current directory that
// every document and the result folder are found in, the clock that names the
// result files, and the random draws of the shuffles (seeded from the clock at
// every test start unless a source is given). Tests pass their own.

#include <QDateTime>
#include <QDir>
#include <QString>

#include "alarmcourse/quiz/Random.h"

#include <functional>
#include <memory>

struct TLabEnvironment {
    std::function<QString()> CurrentDirectory = [] { return QDir::currentPath(); };
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
    std::shared_ptr<quiz::TRandomSource> Random;
};
