#pragma once
// The content of the theory topics as compiled into the program: the
// structure files content/stmcourse/topics/t<k>.topic with the texts of
// content/stmcourse/topics/texts/t<k>.txt put into their text blocks.

#include "stmcourse/topics/TopicContent.h"
#include "stmcourse/topics/TopicList.h"

namespace topics {

// Loads topic `topic` (1..kTopicCount) from the resources, with its texts. A missing texts
// file is no error (the text blocks then show their subjects); a broken one is,
// and the error text names the file and line.
course::TResult<TTopicContent> LoadTopicContent(int topic);

// The content of topic `topic` (1..kTopicCount), loaded once and kept for the program's run.
// The structure is part of the program (the content tests load every file), so a
// broken structure file ends the program with its error; a broken texts file is
// reported as a warning and the topic is shown with the subjects of its text blocks.
const TTopicContent& TopicContent(int topic);

} // namespace topics
