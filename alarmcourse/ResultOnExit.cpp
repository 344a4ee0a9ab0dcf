#include "alarmcourse/ResultOnExit.h"

#include "alarmcourse/TerminationSignals.h"
#include "alarmcourse/Unit1.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cstdlib>

namespace {

// The window whose result the exit handler writes; set while a TResultOnExit lives.
TForm1* Watched = nullptr;

void SaveAtExit() {
    if (Watched != nullptr) {
        Watched->SaveResultBeforeExit();
    }
}

} // namespace

TResultOnExit::TResultOnExit(TForm1& form, QObject* parent)
    : QObject(parent), Form_(form), Signals_(new TTerminationSignals(this)) {
    connect(Signals_, &TTerminationSignals::Received, this, &TResultOnExit::OnSignal);
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { Form_.SaveResultBeforeExit(); });
#endif
    static const bool registered = std::atexit(SaveAtExit) == 0;
    static_cast<void>(registered);
    Watched = &form;
}

TResultOnExit::~TResultOnExit() {
    Watched = nullptr;
}

void TResultOnExit::OnSignal(int signalNumber) {
    Form_.SaveResultBeforeExit();
    // Every event loop ends, also that of a box on screen.
    QCoreApplication::exit(128 + signalNumber);
}
