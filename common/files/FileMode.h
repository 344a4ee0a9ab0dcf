#pragma once
// Who may read what a program writes. The lab's result files and the record of a
// test's answers say what one student did; where no folder's own rules (a default
// ACL) say otherwise, they are for their owner and the owner's group only.

namespace course::files {

// From now on, files the process creates are not writable by the group and not
// readable or writable by others (0640 for a file, 0750 for a folder). Where the
// system keeps such rights in the folder (Windows), it changes nothing.
void MakeNewFilesPrivate();

} // namespace course::files
