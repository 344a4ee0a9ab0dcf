#include "common/qtapp/FontWarmUp.h"

#include <QFontMetrics>

#ifdef COURSE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace course::qtapp {

TFontWarmUp::TFontWarmUp() {
#ifdef COURSE_FONTCONFIG
    // The library is safe to use from several threads: when Qt asks for the
    // configuration before this thread has it, each reads one and one of them is kept.
    Reader = std::thread([] { FcInit(); });
#endif
}

TFontWarmUp::~TFontWarmUp() {
    if (Reader.joinable()) {
        Reader.join();
    }
}

TFontPreload::TFontPreload(QList<QFont> fonts)
    : Measurer([fonts = std::move(fonts)] {
          for (const QFont& font : fonts) {
              QFontMetrics(font).horizontalAdvance(QStringLiteral("Лабораторная работа"));
          }
      }) {}

TFontPreload::~TFontPreload() {
    Measurer.join();
}

} // namespace course::qtapp
