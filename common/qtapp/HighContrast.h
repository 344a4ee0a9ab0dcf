#pragma once
// The high-contrast look of both programs. Asked for by the switch --high-contrast or by
// the desktop's own setting, it puts a plain white ground under every window in place of
// its textures and tinted grounds, darkens each text colour (keeping its hue) until it
// stands out from the ground at 7:1 at least, shows selections white on navy and the
// focus mark in black. Layout, fonts, pictures and the keys of the colour legends stay
// as they are. Without it, the programs keep their own colours.

#include <QColor>
#include <QStringList>

#include <functional>

namespace course::qtapp {

inline constexpr char kHighContrastSwitch[] = "--high-contrast";

// The least contrast of a text with its ground in the high-contrast look.
inline constexpr double kHighContrastRatio = 7.0;

// Whether the look is asked for: by the switch among `arguments` (the program's own),
// or by the desktop.
bool HighContrastWanted(const QStringList& arguments);

// The same question, asked now and answered later: the desktop may take a few
// milliseconds to answer (a program asked on Linux), which start-up spends on other
// work in the meantime. The function returned gives the answer, waiting for the
// desktop's where it has to (a second at most); it may be called once.
std::function<bool()> AskForHighContrast(const QStringList& arguments);

// The desktop's setting for high contrast, where the system has one, asked now; the
// function returned answers, as above.
std::function<bool()> AskDesktopForHighContrast();

// Turns the look on for the whole application; call at start-up, before the windows are
// made, and after InstallFocusMark.
void UseHighContrast();

// Whether the look is on.
bool HighContrast();

// The ground of every window in the look.
QColor HighContrastGround();

// The contrast ratio of two colours as the accessibility guidelines of the web define
// it, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// `colour`, darkened (on a light ground) or lightened (on a dark one) as little as it
// takes to reach `ratio` against `ground`; its hue is kept.
QColor WithContrast(const QColor& colour, const QColor& ground, double ratio);

} // namespace course::qtapp
