// Draws the pictures of the stmcourse windows into the folder given as the only
// argument: zastavka.bmp (24-bit) and the PNG pictures the program carries, the ones
// with fine detail also at twice their size for high-resolution screens (name@2x.png).
// With --icon SIDE FILE it draws the program's icon at that size instead (the
// desktop's icon theme wants it at several sizes).

#include "Drawings.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <utility>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--icon") {
        const int side = QByteArray(argv[2]).toInt();
        if (side < 16 || side > 1024 ||
            !art::ProgramIcon(side).save(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "stm_art: cannot draw a %s px icon into %s\n", argv[2], argv[3]);
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: stm_art OUTPUT_FOLDER | stm_art --icon SIDE FILE\n");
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
        {"program_icon@2x.png", art::ProgramIcon(64)},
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
