// Saves a picture of every page of every topic window, and of the three animations
// in the middle of their runs, into the folder given as the argument (for looking
// at the pages, not a test). With --pace it instead runs the animations of topics 3
// and 5 in real time and prints how long they take and the processor time used.
#include "common/qtapp/Fonts.h"
#include "stmcourse/topics/Razdel1.h"
#include "stmcourse/topics/Razdel2.h"
#include "stmcourse/topics/Razdel3.h"
#include "stmcourse/topics/Razdel4.h"
#include "stmcourse/topics/Razdel5.h"
#include "stmcourse/topics/Razdel6.h"
#include "stmcourse/topics/Razdel7.h"
#include "stmcourse/topics/Razdel8.h"
#include "stmcourse/topics/Razdel9.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

using namespace topics;

namespace {

void Save(QWidget& window, const QString& path) {
    QTest::qWait(50);
    QScreen* screen = window.screen();
    QPixmap shot = screen->grabWindow(window.winId());
    shot.save(path);
}

void Ticks(QObject* window, const char* slot, int count) {
    for (int i = 0; i < count; ++i) {
        QMetaObject::invokeMethod(window, slot);
    }
}

// Shows `page` of `window` and waits until `done` holds; prints wall and CPU time.
template <typename Done> void Pace(TTopicWindow& window, int page, const char* what, Done done) {
    window.show();
    QTest::qWait(200);
    const std::clock_t cpu = std::clock();
    QElapsedTimer wall;
    wall.start();
    window.PageControl1->SetActivePage(page - 1);
    while (!done()) {
        QTest::qWait(5);
    }
    const double seconds = wall.elapsed() / 1000.0;
    const double cpuSeconds = double(std::clock() - cpu) / CLOCKS_PER_SEC;
    std::printf("%-28s %6.1f s  cpu %5.2f s (%4.1f %%)\n", what, seconds, cpuSeconds,
                100.0 * cpuSeconds / seconds);
    window.close();
}

int RunPace() {
    QElapsedTimer creation;
    creation.start();
    {
        TTema1 t1;
        TTema2 t2;
        TTema3 t3;
        TTema4 t4;
        TTema5 t5;
        TTema6 t6;
        TTema7 t7;
        TTema8 t8;
        TTema9 t9;
        std::printf("%-28s %6lld ms\n", "creating the nine windows",
                    static_cast<long long>(creation.elapsed()));
    }
    TTema3 tema3;
    Pace(tema3, 3, "topic 3 bars, first bar", [&] { return tema3.Bars().Width(0) == 393; });
    Pace(tema3, 3, "topic 3 bars, whole run", [&] { return !tema3.Timer1->isActive(); });
    TTema5 tema5;
    Pace(tema5, 3, "topic 5 interleaving, run",
         [&] { return tema5.Interleave().Phase() == TInterleavePhase::ipFinished; });
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    course::qtapp::InstallCourseFonts();
    if (argc > 1 && QByteArray(argv[1]) == "--pace") {
        return RunPace();
    }
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(dir);
    std::unique_ptr<TTopicWindow> windows[] = {
        std::make_unique<TTema1>(), std::make_unique<TTema2>(), std::make_unique<TTema3>(),
        std::make_unique<TTema4>(), std::make_unique<TTema5>(), std::make_unique<TTema6>(),
        std::make_unique<TTema7>(), std::make_unique<TTema8>(), std::make_unique<TTema9>()};
    for (auto& window : windows) {
        window->show();
        QTest::qWait(100);
        for (int page = 0; page < window->PageControl1->PageCount(); ++page) {
            window->PageControl1->SetActivePage(page);
            const int topic = window->TopicNumber();
            if (topic == 3 && page == 2) {
                Ticks(window.get(), "Timer1Timer", 393 + 200);
            } else if (topic == 4 && page == 1) {
                Ticks(window.get(), "Timer1Timer", 29 + 15);
            } else if (topic == 5 && page == 2) {
                Save(*window, QStringLiteral("%1/t5p03-start.png").arg(dir));
                // 40 blocks landed, the 41st on its way down.
                for (int block = 0; block < 40 * 21 + 6; ++block) {
                    auto* tema5 = static_cast<TTema5*>(window.get());
                    const char* slot = tema5->Timer1->isActive()   ? "Timer1Timer"
                                       : tema5->Timer2->isActive() ? "Timer2Timer"
                                                                   : "Timer3Timer";
                    QMetaObject::invokeMethod(tema5, slot);
                }
            }
            Save(*window, QStringLiteral("%1/t%2p%3.png")
                              .arg(dir)
                              .arg(topic)
                              .arg(page + 1, 2, 10, QLatin1Char('0')));
        }
        window->close();
    }
    return 0;
}
