#pragma once
// The fonts of both programs: their looks are given in Windows font names. On
// Windows the system's own Times New Roman and Arial serve them, and Microsoft Sans
// Serif takes the place of the bitmap MS Sans Serif; where a system lacks them (Linux,
// Wine) the metric-compatible fonts installed do (Liberation Serif for Times New
// Roman, Liberation Sans for Arial and MS Sans Serif).

#include <QString>

namespace course::qtapp {

// Programs and the checks that measure texts call it once, after the application
// object exists and after InstallFocusMark (a new style gives the boxes the system's
// dialog font again).
void InstallCourseFonts();

// The family to ask for in place of family (a Windows name) on this system.
QString ServedFamily(const QString& family);

} // namespace course::qtapp
