#include "stmcourse/zastavka.h"

#include "stmcourse/AppShell.h"
#include "stmcourse/Main.h"
#include "stmcourse/SplashBitmap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegion>
#include <QScreen>

TFzastavka* Fzastavka = nullptr;

namespace {

const QString SplashFile = QStringLiteral("zastavka.bmp");

struct TSplashPicture {
    QImage Image;
    QString Error; // empty when the picture was loaded
};

// A bitmap that ends before the rows its header describes is as broken as any other:
// the decoder alone would fill the missing rows with one colour.
TSplashPicture DecodeSplashPicture(const QByteArray& bytes) {
    QImage image;
    if (!splash::BitmapPixelsComplete(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) ||
        !image.loadFromData(bytes, "BMP") || image.isNull()) {
        return {{}, QStringLiteral("Bitmap image is not valid")};
    }
    return {std::move(image), {}};
}

TSplashPicture LoadSplashPicture() {
    QFile file(SplashFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{},
                QStringLiteral("Cannot open file \"%1\". %2")
                    .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()),
                         file.errorString())};
    }
    return DecodeSplashPicture(file.readAll());
}

} // namespace

TFzastavka::TFzastavka(int handOverMs, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Fzastavka"));
    setWindowTitle(QStringLiteral("zastavka"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, look.color(QPalette::Button));
    setPalette(look);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(640, 480);
    Image1 = new QLabel(this);
    Image1->move(0, 0);
    FormCreate();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    Timer1.setInterval(handOverMs);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, &TFzastavka::Timer1Timer);
    Timer1.start();
}

void TFzastavka::FormCreate() {
    TSplashPicture picture = LoadSplashPicture();
    if (!picture.Error.isEmpty()) {
        LoadError = picture.Error;
        return;
    }
    QImage pixels = picture.Image.convertToFormat(QImage::Format_RGB32);
    Image1->setPixmap(QPixmap::fromImage(pixels));
    Image1->resize(pixels.size());
    resize(pixels.width(), height());
    resize(width(), pixels.height());
    const splash::TPixelGrid grid{pixels.width(), pixels.height(),
                                  reinterpret_cast<const std::uint32_t*>(pixels.constBits()),
                                  pixels.bytesPerLine() / 4};
    ApplySplashShape(this, splash::ScanOpaqueRuns(grid));
}

void TFzastavka::Timer1Timer() {
    if (Fmain == nullptr) {
        return; // the window set is still being created
    }
    hide();
    shell::ShowWindow(Fmain);
    Timer1.stop();
}

void TFzastavka::closeEvent(QCloseEvent* event) {
    event->accept();
    // Ends the event loop directly: quit() would first ask every window to close.
    QCoreApplication::exit(0);
}

void ApplySplashShape(QWidget* window, const std::vector<splash::TRunRect>& runs) {
    if (runs.empty()) {
        window->clearMask();
        return;
    }
    const std::vector<splash::TRunRect> bands = splash::MergeRunBands(runs);
    std::vector<QRect> rects;
    rects.reserve(bands.size());
    for (const splash::TRunRect& band : bands) {
        rects.emplace_back(QPoint(band.Left, band.Top), QPoint(band.Right - 1, band.Bottom - 1));
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    window->setMask(region);
    window->repaint();
}
