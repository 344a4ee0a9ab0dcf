#pragma once
// The fonts of both programs: their looks are given in Windows font names. On
// Windows the system's own Times New Roman and Arial serve them, and Microsoft Sans
// Serif stands in for the bitmap MS Sans Serif; elsewhere (and on a Windows that
// lacks them) the metric-compatible fonts installed do (Liberation Serif for Times
// New Roman, Liberation Sans for Arial and MS Sans Serif). Programs and the checks
// that measure texts call it once, after the application object exists.

namespace course::qtapp {

void InstallCourseFonts();

} // namespace course::qtapp
