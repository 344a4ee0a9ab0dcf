#include "stmcourse/zastavka.h"

#include "common/files/FileReader.h"
#include "stmcourse/SplashBitmap.h"
#include "stmcourse/SplashPicture.h"
#include "stmcourse/shell/WindowPictures.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QPixmap>
#include <QRegion>
#include <QScreen>

#include <algorithm>

TFzastavka* Fzastavka = nullptr;

namespace {

const QString SplashFile = QStringLiteral("zastavka.bmp");

struct TSplashPicture {
    QImage Image;
    QString Error; // empty when the picture was loaded
};

// The reason as the run time words it after "Cannot open file ...": the system's text
// (in the language of Qt's translations) or the reader's own, starting with a capital.
QString OpenFailure(const course::files::TFileError& error) {
    if (error.Problem == course::files::TFileProblem::fpSystem) {
        return qt_error_string(error.SystemError);
    }
    const QString reason = QString::fromStdString(error.Reason);
    return reason.left(1).toUpper() + reason.mid(1);
}

// A bitmap that ends before the rows its header describes is as broken as any other:
// the decoder alone would fill the missing rows with one colour.
TSplashPicture DecodeSplashPicture(QByteArray bytes) {
    if (!splash::BitmapPixelsComplete(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        return {{}, QStringLiteral("Bitmap image is not valid")};
    }
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImage image = shell::ReadPicture(&device, "bmp");
    if (image.isNull()) {
        return {{}, QStringLiteral("Bitmap image is not valid")};
    }
    return {std::move(image), {}};
}

TSplashPicture LoadSplashPicture() {
    const QString path = QFileInfo(SplashFile).absoluteFilePath();
    const auto bytes = course::files::ReadWholeFile(path.toStdU16String());
    if (!bytes) {
        return {{},
                QStringLiteral("Cannot open file \"%1\". %2")
                    .arg(QDir::toNativeSeparators(path), OpenFailure(bytes.Error()))};
    }
    return DecodeSplashPicture(QByteArray::fromStdString(bytes.Value()));
}

} // namespace

TFzastavka::TFzastavka(int handOverMs, TSplashClock clock, QWidget* parent)
    : QWidget(parent), Clock(std::move(clock)), Delay(handOverMs) {
    if (!Clock) {
        Clock = [] { return std::chrono::steady_clock::now().time_since_epoch(); };
    }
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
    // A coarse timer may tick up to 5 % early; a precise one keeps to the millisecond,
    // and the hand-over checks the time all the same.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(handOverMs);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, &TFzastavka::Timer1Timer);
    CreatedAt = Clock();
    Timer1.start();
}

void TFzastavka::FormCreate() {
    TSplashPicture picture = LoadSplashPicture();
    if (!picture.Error.isEmpty()) {
        LoadError = picture.Error;
        return;
    }
    QImage pixels = picture.Image.convertToFormat(QImage::Format_RGB32);
    Image1->setPixmap(QPixmap::fromImage(SplashPictureForScreen(pixels, devicePixelRatioF())));
    Image1->resize(pixels.size());
    resize(pixels.width(), height());
    resize(width(), pixels.height());
    const splash::TPixelGrid grid{pixels.width(), pixels.height(),
                                  reinterpret_cast<const std::uint32_t*>(pixels.constBits()),
                                  pixels.bytesPerLine() / 4};
    ApplySplashShape(this, splash::ScanOpaqueRuns(grid));
}

void TFzastavka::Timer1Timer() {
    const auto left = Delay - (Clock() - CreatedAt);
    if (left > std::chrono::nanoseconds::zero() ||
        !isSignalConnected(QMetaMethod::fromSignal(&TFzastavka::mainWindowWanted))) {
        // Too early, or the window set is still being created: the timer comes back
        // for the rest of the delay (in the second case a millisecond later).
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(left);
        Timer1.start(static_cast<int>(std::max<std::int64_t>(wait.count(), 1)));
        return;
    }
    hide();
    emit mainWindowWanted();
    Timer1.stop();
    // The splash is never shown again: its picture and its window buffers are given
    // back before the main window is first painted.
    Image1->clear();
    destroy();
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
