#pragma once
// The screen side of a bar animation: a TBarAnimation, the page's four labels that
// show its bars and the page's timer. The window calls Start from its page-shown
// handler, Tick from the timer and Stop from its page-hidden handler.

#include "stmcourse/topics/BarAnimation.h"

#include <QString>
#include <QtGlobal>

#include <array>

class QTimer;
class TLabelBlock;

class TBarAnimationPage {
public:
    TBarAnimationPage(topics::TBarAnimation engine, std::array<TLabelBlock*, 4> bars,
                      QTimer* timer);

    // From the beginning: every bar at its start width, the timer running.
    void Start();
    // One step: the changed bar gets its width; the timer stops when the run ends.
    void Tick();
    void Stop();
    const topics::TBarAnimation& Engine() const { return engine_; }

private:
    topics::TBarAnimation engine_;
    std::array<TLabelBlock*, 4> bars_;
    QTimer* timer_ = nullptr;
};

// The four labels `names` of `window`'s page controls, which must exist.
template <typename Window>
std::array<TLabelBlock*, 4> BarLabels(const Window& window, std::array<const char*, 4> names) {
    std::array<TLabelBlock*, 4> labels{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        labels[i] = window.template Block<TLabelBlock>(QString::fromLatin1(names[i]));
        Q_ASSERT(labels[i] != nullptr);
    }
    return labels;
}
