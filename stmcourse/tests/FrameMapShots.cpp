// Saves pictures of the map of the STM-1 frame into the folder given as the argument:
// the map as it opens, the cursor on H1, on J1 and on a V byte at other pointer values,
// and practice tasks before and after their answers (for looking at the window, not a
// test). Run it on a display; with QT_SCALE_FACTOR=2 the pictures are twice the size.
#include "common/qtapp/Fonts.h"
#include "stmcourse/Karta.h"
#include "stmcourse/framemap/FrameOverview.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSpinBox>
#include <QTest>

#include <cstdio>

namespace {

void Save(QWidget& window, const QString& path) {
    QTest::qWait(100);
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    course::qtapp::InstallCourseFonts();
    if (argc < 2) {
        std::fprintf(stderr, "usage: frame_map_shots OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    TFKarta window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    window.Map->setFocus();
    Save(window, out.filePath("01-open.png"));
    window.Map->SetCursor({0, 4, 1});
    Save(window, out.filePath("02-h1.png"));
    window.PointerSpin->setValue(522);
    window.Map->SetCursor(topics::J1Position(522));
    Save(window, out.filePath("03-j1-at-522.png"));
    window.PointerSpin->setValue(100);
    window.KSpin->setValue(2);
    window.LSpin->setValue(5);
    window.MSpin->setValue(3);
    window.Map->SetCursor(topics::VBytePosition({2, 5, 3}, 0, 100));
    Save(window, out.filePath("04-v-byte.png"));
    window.Map->SetCursor({1, 2, 140});
    Save(window, out.filePath("05-c12-byte.png"));
    for (int i = 0; i < 3; ++i) {
        window.NewTaskClick();
        Save(window,
             out.filePath(QStringLiteral("%1-task.png").arg(6 + 2 * i, 2, 10, QLatin1Char('0'))));
        window.BytePicked({0, 4, 12});
        window.BytePicked({0, 4, 40});
        window.BytePicked({0, 4, 90});
        window.BytePicked({0, 4, 200});
        Save(window, out.filePath(
                         QStringLiteral("%1-verdict.png").arg(7 + 2 * i, 2, 10, QLatin1Char('0'))));
    }
    return 0;
}
