// Saves a picture of every page of every topic window, and of the three animations
// in the middle of their runs, into the folder given as the argument (for looking
// at the pages, not a test).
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
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
