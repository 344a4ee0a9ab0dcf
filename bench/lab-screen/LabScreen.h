#pragma once
// The lab in a program that a benchmark drives: started as alarmcourse starts it (its
// browser prepared before the application object, the window maximised on the whole
// work area), with the hidden identification dialog beside it; the program ends when
// its input closes (bench/probe/Report.h).

#include "alarmcourse/LabEnvironment.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "common/qtapp/GuardedApplication.h"

#include <functional>
#include <memory>

class TLabScreen {
public:
    TLabScreen(int& argc, char** argv, TLabEnvironment environment = {});
    ~TLabScreen();

    // Calls `open` (which may show a document) once the browser has started, and waits
    // until the document then asked for has loaded: with the web engine, the load the
    // view reports; with the text browser (which loads as it is asked), the window on
    // screen.
    void WaitForDocument(const std::function<void()>& open = {});

    TForm1& Form() { return *Form_; }
    TForm2& Dialog() { return *Dialog_; }

private:
    struct TBrowserPrepared {
        TBrowserPrepared();
    } Prepared_;
    course::qtapp::TGuardedApplication App_;
    std::unique_ptr<TForm1> Form_;
    std::unique_ptr<TForm2> Dialog_;
};
