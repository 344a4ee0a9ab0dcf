// Writes the pictures of the alarmcourse documents as PNG files:
//   alarm_document_pictures OUTPUT_DIR NAME...
// Each NAME is drawn into OUTPUT_DIR/NAME.png and, at twice its size for
// high-resolution screens, OUTPUT_DIR/NAME@2x.png; an unknown name or a file that
// cannot be written is an error (exit code 1), so the build stops.

#include "content/alarmcourse/documents/pictures/DocumentPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace docpictures;

namespace {

const TDocumentPicture* Find(const QString& name) {
    for (auto pictures : {BitPictures(), PathPictures(), StatePictures()}) {
        for (const TDocumentPicture& picture : pictures) {
            if (name == QLatin1String(picture.Name)) {
                return &picture;
            }
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: alarm_document_pictures OUTPUT_DIR NAME...\n");
        return 1;
    }
    const QDir dir(args[1]);
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }
    for (const QString& name : args.mid(2)) {
        const TDocumentPicture* picture = Find(name);
        if (picture == nullptr) {
            std::fprintf(stderr, "unknown picture %s\n", qPrintable(name));
            return 1;
        }
        // Also at twice the size, which the pages offer high-resolution screens.
        for (const int scale : {1, 2}) {
            QImage image(picture->Size * scale, QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            {
                QPainter painter(&image);
                picture->Draw(painter, picture->Size);
            }
            const QString path = dir.filePath(name + (scale == 1 ? ".png" : "@2x.png"));
            if (!image.save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
