#pragma once
// The standard streams of the teacher tools carry the same bytes on every system:
// what a tool writes ("\r\n" where a format asks for it, "\n" elsewhere) reaches a
// file or a pipe unchanged, as on Linux, where a Windows console stream would turn
// every "\n" into "\r\n" (and a CSV's "\r\n" into "\r\r\n").

namespace course::files {

// Called first in main, before anything is written or read.
void UseStandardStreamsAsBytes();

} // namespace course::files
