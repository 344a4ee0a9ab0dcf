#pragma once
// Brings the course's windows back to what the student finds after the hand-over, so
// that each test function starts there whatever ran before it: every other window
// hidden, the main window shown and active at its first tab, the entry fields empty.

#include "stmcourse/Main.h"
#include "stmcourse/shell/WorkArea.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

// Returns whether the main window became active.
[[nodiscard]] inline bool ReturnToMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != Fmain && window->isVisible()) {
            window->hide();
        }
    }
    if (!Fmain->isVisible()) {
        shell::ShowWindow(Fmain);
    }
    Fmain->PageControl1->setCurrentIndex(0);
    for (QLineEdit* edit :
         {Fmain->Edit1, Fmain->Edit2, Fmain->Edit3, Fmain->Edit4, Fmain->Edit5, Fmain->Edit6}) {
        edit->clear();
    }
    Fmain->activateWindow();
    return QTest::qWaitForWindowActive(Fmain);
}
