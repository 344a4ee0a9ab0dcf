#pragma once
// The fonts of both programs: their looks are given in Windows font names, which
// are served here by the metric-compatible fonts installed (Liberation Serif for
// Times New Roman, Liberation Sans for Arial and MS Sans Serif). Programs and the
// checks that measure texts call it once, after the application object exists.

namespace course::qtapp {

void InstallCourseFonts();

} // namespace course::qtapp
