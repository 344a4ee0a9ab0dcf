#pragma once
// The pictures of the stmcourse windows, drawn by code: the splash, the header
// banner, the backgrounds of the tabs, dialogs and test windows, the menu pictures
// and the program's icon.

#include <QImage>

namespace art {

// The pictures with fine detail (the banner, the menu pictures, the icon) are also
// drawn at `scale` times their size for high-resolution screens ("name@2x.png").

// The key colour of the splash: every pixel of it is cut out of the splash window.
inline constexpr QRgb SplashKey = 0xFF00FF;

QImage Splash();                    // 640 x 480, opaque pixels never of the key colour
QImage Banner(int scale = 1);       // 1020 x 71
QImage TabBackground();             // 640 x 480
QImage DialogBackground();          // 640 x 480
QImage Canvas();                    // 592 x 386
QImage Aqua();                      // 577 x 380
QImage ExitIcon(int scale = 1);     // 16 x 16, transparent background
QImage QuestionIcon(int scale = 1); // 16 x 16
QImage InfoIcon(int scale = 1);     // 16 x 16
QImage ProgramIcon(int side = 32);  // side x side, transparent background

} // namespace art
