// Draws the pictures of the stmcourse windows into the folder given as the only
// argument: zastavka.bmp (24-bit) and the PNG pictures the program carries, the ones
// with fine detail also at twice their size for high-resolution screens (name@2x.png).

#include "Drawings.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <utility>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: stm_art OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "stm_art: cannot create %s\n", argv[1]);
        return 1;
    }
    const std::pair<const char*, QImage> pictures[] = {
        {"zastavka.bmp", art::Splash()},
        {"banner.png", art::Banner()},
        {"banner@2x.png", art::Banner(2)},
        {"tab_background.png", art::TabBackground()},
        {"dialog_background.png", art::DialogBackground()},
        {"canvas.png", art::Canvas()},
        {"aqua.png", art::Aqua()},
        {"menu_exit.png", art::ExitIcon()},
        {"menu_exit@2x.png", art::ExitIcon(2)},
        {"menu_question.png", art::QuestionIcon()},
        {"menu_question@2x.png", art::QuestionIcon(2)},
        {"menu_info.png", art::InfoIcon()},
        {"menu_info@2x.png", art::InfoIcon(2)},
        {"program_icon.png", art::ProgramIcon()},
        {"program_icon@2x.png", art::ProgramIcon(2)},
    };
    for (const auto& [name, picture] : pictures) {
        const QString path = out.filePath(QString::fromLatin1(name));
        if (!picture.save(path)) {
            std::fprintf(stderr, "stm_art: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
