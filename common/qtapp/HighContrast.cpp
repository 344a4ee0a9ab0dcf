#include "common/qtapp/HighContrast.h"

#include "common/qtapp/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace course::qtapp {

namespace {

bool& LookOn() {
    static bool on = false;
    return on;
}

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

const QColor kSelection(0, 0, 128);
const QColor kDisabledText(110, 110, 110); // 5.1:1 on white, still unlike the others

// A palette of the look made from `palette`: grounds plain, texts darkened, selections
// navy. Only the roles that change are set, so that what a widget inherits from its
// parent it goes on inheriting.
bool MakeHighContrast(QPalette& palette) {
    bool changed = false;
    const auto set = [&](QPalette::ColorGroup group, QPalette::ColorRole role,
                         const QColor& colour) {
        if (palette.color(group, role) != colour) {
            palette.setColor(group, role, colour);
            changed = true;
        }
    };
    const QColor ground = HighContrastGround();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button,
                                               QPalette::AlternateBase, QPalette::ToolTipBase}) {
            set(group, role, ground);
        }
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
              QPalette::Link, QPalette::LinkVisited, QPalette::PlaceholderText}) {
            const QColor text = palette.color(group, role);
            if (group == QPalette::Disabled) {
                set(group, role, kDisabledText);
            } else if (ContrastRatio(text, ground) < kHighContrastRatio) {
                set(group, role, WithContrast(text, ground, kHighContrastRatio));
            }
        }
        set(group, QPalette::Highlight, kSelection);
        set(group, QPalette::HighlightedText, ground);
    }
    return changed;
}

// Gives every widget the look as it is polished and whenever its palette is set anew.
class THighContrastLook : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Polish && type != QEvent::PaletteChange) || Busy) {
            return false;
        }
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            QPalette palette = widget->palette();
            if (MakeHighContrast(palette)) {
                Busy = true;
                widget->setPalette(palette);
                Busy = false;
            }
        }
        return false;
    }

private:
    bool Busy = false;
};

} // namespace

bool HighContrastWanted(const QStringList& arguments) {
    return AskForHighContrast(arguments)();
}

std::function<bool()> AskForHighContrast(const QStringList& arguments) {
    if (arguments.contains(QString::fromLatin1(kHighContrastSwitch))) {
        return [] { return true; };
    }
    return AskDesktopForHighContrast();
}

void UseHighContrast() {
    if (LookOn()) {
        return;
    }
    LookOn() = true;
    QPalette palette = QApplication::palette();
    MakeHighContrast(palette);
    QApplication::setPalette(palette);
    InstallFocusMark(QColor(0, 0, 0));
    qApp->installEventFilter(new THighContrastLook(qApp));
}

bool HighContrast() {
    return LookOn();
}

QColor HighContrastGround() {
    return QColor(255, 255, 255);
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor WithContrast(const QColor& colour, const QColor& ground, double ratio) {
    if (ContrastRatio(colour, ground) >= ratio) {
        return colour;
    }
    const QColor towards = Luminance(ground) > 0.18 ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const auto mixed = [&](double t) {
        const auto channel = [t](float from, float to) {
            return static_cast<float>(from * (1 - t) + to * t);
        };
        return QColor::fromRgbF(channel(colour.redF(), towards.redF()),
                                channel(colour.greenF(), towards.greenF()),
                                channel(colour.blueF(), towards.blueF()), colour.alphaF());
    };
    // The contrast grows with the share of black (or white): the least share that
    // reaches the ratio, found by halving.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 24; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(mixed(middle), ground) >= ratio ? high : low) = middle;
    }
    return mixed(high);
}

} // namespace course::qtapp
