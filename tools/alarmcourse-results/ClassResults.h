#pragma once
// The results of a class: every result file found under the paths a teacher gives,
// the students' attempts in order, and the figures of each group. Several attempts
// by one student are all kept; the figures count each student once, by the latest.
// Beside a result file may lie the record of its answers question by question
// (NAME.answers.tsv), which the per-question figures read.

#include "alarmcourse/quiz/AnswerRecord.h"
#include "common/result/Result.h"
#include "tools/alarmcourse-results/ResultRecord.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quiz::results {

// The record of the answers beside a result file, as read.
struct TAnswersOutcome {
    std::string File; // shown as TFileOutcome::File
    course::TResult<TAnswerRecord> Record;
};

// One file as read: a record, or the reason it is no result file.
struct TFileOutcome {
    std::string File; // the path as shown to the teacher (UTF-8, '/' between folders)
    course::TResult<TResultRecord> Record;
    std::string Owner; // the account that owns the file; empty where none is known
    std::optional<TAnswersOutcome> Answers; // nothing when no record lies beside it
};

// Reads each path: a file whatever its name, a folder with all the .txt files below
// it (names starting with "." left aside: hidden copies and a system's own files),
// each with the record of its answers when one lies beside it. A record without its
// result file is an outcome of its own, with the reason. Files come in the order of
// their paths.
std::vector<TFileOutcome> ReadResultPaths(const std::vector<std::filesystem::path>& paths);

struct TResultEntry {
    std::string File;
    TResultRecord Record;
    int Attempt = 1;     // the place of this attempt among the student's, by time
    int Attempts = 1;    // how many attempts the student has
    bool Counted = true; // the student's latest attempt: the one the figures count
    std::string Owner;   // the account that owns the file; empty where none is known
    // The record of the answers, when one lies beside the file and agrees with it.
    std::optional<TAnswerRecord> Answers;
};

struct TSkippedFile {
    std::string File;
    std::string Reason;
};

struct TClassResults {
    std::vector<TResultEntry> Entries; // by group, surname, first name, then time
    std::vector<TSkippedFile> Skipped; // by path
    // Records of answers that are not counted: unreadable, or another score than
    // their result file. Their result files are counted as without a record.
    std::vector<TSkippedFile> SkippedAnswers;
    int Students = 0;
    int StudentsWithSeveralAttempts = 0;
    // Whether the files belong to more than one account: where all belong to one (a
    // copy, a FAT stick, a share without owners), the owners tell nothing.
    bool OwnersTell = false;
    // "проверьте: ..." lines: one account that wrote results under several students'
    // names, or one student whose results several accounts wrote.
    std::vector<std::string> OwnerWarnings;
};

// The same student: the same surname, first name and group, whatever the letter
// case, ё written as е, or blanks repeated.
TClassResults RollUp(std::vector<TFileOutcome> files);

// A name as the roll-up compares it: small letters, ё as е, blanks collapsed.
std::string FoldedText(std::string_view text);

// The key the roll-up knows one student by: "иванов|петр|рс-21" (surname, first
// name and group, folded).
std::string StudentKeyText(const TResultRecord& record);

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
