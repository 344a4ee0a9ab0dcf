#pragma once
// A program that a benchmark drives while it runs: started in a fresh process with
// pipes on its standard input and output. It reports on its output (lines such as
// "rect NAME X Y W H" or "ready") and ends when its input is closed
// (bench::QuitWhenInputCloses in bench/probe/Report.h).

#include "bench/probe/ScreenProbe.h"

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

class TDrivenChild {
public:
    // Starts `program` with `args` in `directory` (the current one when empty).
    TDrivenChild(const std::string& program, const std::vector<std::string>& args,
                 const std::string& directory = {});
    // Closes its input and waits for its end (killing it after a few seconds).
    ~TDrivenChild();
    TDrivenChild(const TDrivenChild&) = delete;
    TDrivenChild& operator=(const TDrivenChild&) = delete;

    // Reads output lines until one is "ready", at most timeoutMs; false when the
    // program ended or did not get ready. Lines "rect NAME X Y W H" are kept.
    bool WaitReady(double timeoutMs = 60000);
    // Reads the next output line, at most timeoutMs (empty when none came).
    std::string ReadLine(double timeoutMs);

    bool HasRect(const std::string& name) const { return Rects_.count(name) != 0; }
    TScreenRect Rect(const std::string& name) const;
    // Everything the program wrote on its error output so far (shown when it fails).
    const std::string& Errors() const { return Errors_; }
    pid_t Pid() const { return Pid_; }

private:
    void Read(double timeoutMs);

    pid_t Pid_ = -1;
    int Input_ = -1;
    int Output_ = -1;
    int ErrorOutput_ = -1;
    std::string Buffer_;
    std::string Errors_;
    std::map<std::string, TScreenRect> Rects_;
};

} // namespace bench
