#pragma once
// What a program started by a benchmark reports: one line per figure on stdout,
//   t NAME MS    a moment, in ms of the machine's monotonic clock (the same in
//                every process, so the benchmark turns it into ms since it started
//                the process)
//   m NAME KB    memory in kB
//   n NAME VALUE any other number

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <functional>

class QRect;
class QWidget;

namespace bench {

// CLOCK_MONOTONIC in ms.
double MonotonicMs();

void ReportTime(const char* name, double at = MonotonicMs());
void ReportNumber(const char* name, double value);
// NAME-rss: the resident memory now; NAME-peak: the largest resident memory so far;
// NAME-anon, NAME-file, NAME-shmem: the resident memory now of the process's own data,
// of mapped files (libraries, fonts) and of memory shared with the window system
// (window buffers); NAME-qt, NAME-program, NAME-text: the resident memory of mapped
// files, of Qt's libraries and plugins, of the program, and of drawing text (fonts,
// fontconfig, FreeType, HarfBuzz).
void ReportMemory(const char* name);
// The resident memory of this process now, in kB.
long ResidentKb();

// For a program that a benchmark drives (bench/probe/DrivenChild.h): the screen
// rectangle of `widget`, or of `area` inside it ("rect NAME X Y W H", the width made
// even), and "ready" once everything has been said.
void ReportRect(const char* name, const QWidget* widget);
void ReportRect(const char* name, const QWidget* widget, const QRect& area);
void ReportReady();
// Ends the application once its standard input is closed.
void QuitWhenInputCloses();

// Calls `then` with the time of the first paint of the widget named `objectName`
// (which may not exist yet), on the next turn of the event loop: the paint has
// then been handed to the window system. On X11 a window is painted only once it
// is mapped and exposed, so this is the moment it appears on screen.
void AfterFirstPaint(const QString& objectName, std::function<void(double at)> then);

// Runs the event loop until `done` holds or `limitMs` have passed; whether it holds.
template <typename Done> bool WaitFor(Done done, int limitMs = 10000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

} // namespace bench
