#include "common/qtapp/HighContrast.h"

#include <windows.h>

namespace course::qtapp {

// The system's high-contrast setting (Settings, Accessibility, Contrast themes), which
// the system answers at once.
std::function<bool()> AskDesktopForHighContrast() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    const bool on =
        SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) != 0 &&
        (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    return [on] { return on; };
}

} // namespace course::qtapp
