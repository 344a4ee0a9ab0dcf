#pragma once
// What the lab window takes from its surroundings: the current directory that
// every document and the result folder are found in, and the clock that names
// the result files. Tests pass their own.

#include <QDateTime>
#include <QDir>
#include <QString>

#include <functional>

struct TLabEnvironment {
    std::function<QString()> CurrentDirectory = [] { return QDir::currentPath(); };
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
};
