#pragma once
// Font work done on threads of their own while the main thread makes the first window.
// Reading the system's font configuration (its files, the caches of the font folders),
// filling Qt's font database and finding the fallback fonts of a family are paid at
// the first text measure otherwise, on the way to the first window.

#include <QFont>
#include <QList>

#include <thread>

namespace course::qtapp {

// Reads the font configuration (fontconfig; nothing where fonts are not configured
// that way, as on Windows). Made before the application object, kept as long as it.
class TFontWarmUp {
public:
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

private:
    std::thread Reader;
};

// Measures a Russian text in each of `fonts`: Qt's font database is filled and the
// fallbacks of their families are found, which every thread shares (the fonts' glyphs
// are each thread's own). Made once the application object exists, ended before it.
class TFontPreload {
public:
    explicit TFontPreload(QList<QFont> fonts);
    ~TFontPreload();
    TFontPreload(const TFontPreload&) = delete;
    TFontPreload& operator=(const TFontPreload&) = delete;

private:
    std::thread Measurer;
};

} // namespace course::qtapp
