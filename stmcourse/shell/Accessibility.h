#pragma once
// What a screen reader finds in the windows of the course shell: the test and task
// windows and the splash as windows, the two information dialogs as dialogs, each named
// by its caption (the splash by the application title), and the entries of the theory
// index as buttons that open their topics. The topic windows bring their own.

// Installs the interfaces; call once at start-up, before the windows are created.
void InstallCourseAccessibility();
