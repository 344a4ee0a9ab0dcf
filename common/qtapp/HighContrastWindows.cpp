#include "common/qtapp/HighContrast.h"

#include <windows.h>

namespace course::qtapp {

// The system's high-contrast setting (Settings, Accessibility, Contrast themes).
bool DesktopAsksForHighContrast() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) != 0 &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace course::qtapp
