#pragma once
// How a benchmark starts a program and reads its report (bench/probe/Report.h):
// each program in a fresh process, the clock read just before it is started.

#include <map>
#include <string>
#include <vector>

namespace bench {

struct TChildReport {
    bool Ok = false; // the program ended normally within the time allowed
    // t lines as ms since the process was started; m lines in kB; n lines as given.
    std::map<std::string, double> Values;
    std::string Error;

    bool Has(const std::string& name) const { return Values.count(name) != 0; }
    double Value(const std::string& name) const;
};

// Starts `program` with `args` in `directory` (the current one when empty) and
// waits for it, at most `timeoutSeconds`.
TChildReport RunChild(const std::string& program, const std::vector<std::string>& args = {},
                      const std::string& directory = {}, int timeoutSeconds = 60);

// The folder of the running program, where the bare programs lie too.
std::string ProgramFolder();

// The median of the figure `name` over the reports that have it (0 when none has).
double Median(const std::vector<TChildReport>& reports, const std::string& name);
double Median(std::vector<double> values);

// The window manager running on DISPLAY (its _NET_WM_NAME), or an empty text.
std::string WindowManager();

// "name   baseline   measured   ratio   goal": one line of a table (no goal when
// `goal` is 0).
void PrintRatio(const char* name, double baseline, double measured, const char* unit, double goal);

} // namespace bench
