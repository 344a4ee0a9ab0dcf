#pragma once
// The screen side of a bar animation: a TBarAnimation, the page's four labels that
// show its bars and the page's timer. The window calls Start from its page-shown
// handler, Tick from the timer and Stop from its page-hidden handler.

#include "stmcourse/topics/BarAnimation.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

class QTimer;
class TLabelBlock;

class TBarAnimationPage {
public:
    using TBars = std::array<TLabelBlock*, 4>;
    // `findBars` gives the four labels; it is called when the animation first starts,
    // once the page's controls exist.
    TBarAnimationPage(topics::TBarAnimation engine, std::function<TBars()> findBars, QTimer* timer);

    // From the beginning: every bar at its start width, the timer running.
    void Start();
    // One step: the changed bar gets its width; the timer stops when the run ends.
    void Tick();
    void Stop();
    const topics::TBarAnimation& Engine() const { return engine_; }

private:
    topics::TBarAnimation engine_;
    std::function<TBars()> findBars_;
    TBars bars_{};
    QTimer* timer_ = nullptr;
};

// What finds the four labels `names` of `window`'s page controls, which must exist.
template <typename Window>
std::function<TBarAnimationPage::TBars()> BarLabels(const Window& window,
                                                    std::array<const char*, 4> names) {
    return [&window, names] {
        TBarAnimationPage::TBars labels{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            labels[i] = window.template Block<TLabelBlock>(QString::fromLatin1(names[i]));
            Q_ASSERT(labels[i] != nullptr);
        }
        return labels;
    };
}
