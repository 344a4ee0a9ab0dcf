#pragma once
// Start-up of stmcourse: the application title, the fonts and the sixteen objects of
// the window set, created once in their fixed order.

#include "stmcourse/zastavka.h"

#include <QObject>

class TTopicWindow;

#include <vector>

struct TStartupOptions {
    int HandOverMs = TFzastavka::HandOverMs;
    // Whether the splash is brought to the screen before the other windows are created.
    bool PaintSplashFirst = true;
};

// Sets up the running application for the course: title, icon, fonts.
void PrepareApplication();

// Creates the splash, the main window, the menu module, the nine topic windows, the
// two dialogs, the test window, the tasks window and the map of the frame, in this
// order, and returns them in the order created. The splash is shown; the rest stay hidden. The
// windows hand over to each other through the connections made here.
std::vector<QObject*> CreateWindowSet(const TStartupOptions& options = {});

// The topic window k (1..9), or nullptr before the window set exists.
TTopicWindow* TopicWindow(int topic);
