#pragma once
// The results of a class: every result file found under the paths a teacher gives,
// the students' attempts in order, and the figures of each group. Several attempts
// by one student are all kept; the figures count each student once, by the latest.

#include "common/result/Result.h"
#include "tools/alarmcourse-results/ResultRecord.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace quiz::results {

// One file as read: a record, or the reason it is no result file.
struct TFileOutcome {
    std::string File; // the path as shown to the teacher (UTF-8, '/' between folders)
    course::TResult<TResultRecord> Record;
};

// Reads each path: a file whatever its name, a folder with all the .txt files below
// it (names starting with "." left aside: hidden copies and a system's own files).
// Files come in the order of their paths.
std::vector<TFileOutcome> ReadResultPaths(const std::vector<std::filesystem::path>& paths);

struct TResultEntry {
    std::string File;
    TResultRecord Record;
    int Attempt = 1;     // the place of this attempt among the student's, by time
    int Attempts = 1;    // how many attempts the student has
    bool Counted = true; // the student's latest attempt: the one the figures count
};

struct TSkippedFile {
    std::string File;
    std::string Reason;
};

struct TClassResults {
    std::vector<TResultEntry> Entries; // by group, surname, first name, then time
    std::vector<TSkippedFile> Skipped; // by path
    int Students = 0;
    int StudentsWithSeveralAttempts = 0;
};

// The same student: the same surname, first name and group, whatever the letter
// case, ё written as е, or blanks repeated.
TClassResults RollUp(std::vector<TFileOutcome> files);

struct TGroupSummary {
    std::string Group; // as the first of its entries writes it
    int Students = 0;
    int StudentsWithSeveralAttempts = 0;
    double Mean = 0.0;
    double Median = 0.0;
    int Min = 0;
    int Max = 0;
    std::array<int, 11> Distribution{}; // students by score 0..10
};

std::vector<TGroupSummary> SummariseGroups(const TClassResults& results);

} // namespace quiz::results
