#pragma once
// The Windows side of the file layer: the system's error codes as the numbers the
// layer reports (errno values, or the reasons of common/syserr that errno lacks).

namespace course::files::platform {

// The number for a Windows error code (GetLastError()).
int ErrorFromWindows(unsigned long systemError);

} // namespace course::files::platform
