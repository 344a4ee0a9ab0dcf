#include "tools/alarmcourse-results/ResultsFormat.h"

#include <cmath>
#include <cstdio>

namespace quiz::results {

std::string MomentText(const TResultEntry& entry, TMomentPart part) {
    const bool iso = part == TMomentPart::IsoDate || part == TMomentPart::IsoTime;
    if (!entry.Record.Name) {
        return iso ? "" : "—";
    }
    const TDateTime& t = entry.Record.Name->Finished;
    char text[32];
    switch (part) {
    case TMomentPart::Date:
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.Day, t.Month, t.Year);
        break;
    case TMomentPart::Time:
        std::snprintf(text, sizeof text, "%d:%02d:%02d", t.Hour, t.Minute, t.Second);
        break;
    case TMomentPart::IsoDate:
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year, t.Month, t.Day);
        break;
    case TMomentPart::IsoTime:
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
        break;
    }
    return text;
}

std::string ScoreText(int score) {
    return std::to_string(score) + " из 10";
}

std::string AttemptText(const TResultEntry& entry) {
    if (entry.Attempts == 1) {
        return {};
    }
    return std::to_string(entry.Attempt) + " из " + std::to_string(entry.Attempts) +
           (entry.Counted ? ", учтена" : "");
}

std::string DecimalText(double value, bool wholeBare) {
    const double tenths = std::round(value * 10.0);
    const long long whole = static_cast<long long>(tenths) / 10;
    const long long tenth = static_cast<long long>(tenths) % 10;
    if (wholeBare && tenth == 0) {
        return std::to_string(whole);
    }
    return std::to_string(whole) + "," + std::to_string(tenth);
}

} // namespace quiz::results
