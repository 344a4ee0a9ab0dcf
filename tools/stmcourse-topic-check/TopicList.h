#pragma once
// The list of the theory topics, taken from the title lines of their structure files:
// the header that gives the program, its tests and benchmarks the count and the
// titles, and the check of the manual's table of topics against the titles.

#include <string>
#include <string_view>
#include <vector>

namespace topiccheck {

// A C++ header defining topics::kTopicCount and topics::kTopicTitles, the title of
// topic k being titles[k - 1].
std::string TopicListHeader(const std::vector<std::string>& titles);

// The title as the manual's table writes it beside the topic's number: without the
// leading "k. ", and "C - 12" written "C-12".
std::string ManualTitle(std::string_view title, int topic);

// The faults of the manual page's table of topics, whose rows begin
// <tr><td>k</td><td>TITLE</td>: one row per topic, in order, each with ManualTitle.
// Each fault names source.
std::vector<std::string> CheckManualTable(std::string_view html, const std::string& source,
                                          const std::vector<std::string>& titles);

} // namespace topiccheck
