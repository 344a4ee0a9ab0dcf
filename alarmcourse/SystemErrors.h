#pragma once
// Russian texts for the system's reasons of a failed file operation, so that an
// error box reads as one sentence: "Не удаётся открыть файл "…": нет такого файла
// или каталога".

#include <QString>

QString SystemReason(int errorNumber);

// "Не удаётся открыть файл "<path>": <reason>" for a failed open of path.
QString OpenFileError(const QString& path, int errorNumber);
