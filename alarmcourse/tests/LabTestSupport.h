#pragma once
// What the lab window's tests share: the window made as the program makes it, with
// a browser that only records the addresses it is given, and the driver of the
// modal dialogs (message boxes, the identification dialog) that the window opens
// while a command runs.

#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabEnvironment.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "tests/support/ModalDriver.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class TRecordingBrowser : public TDocumentBrowser {
public:
    TRecordingBrowser() = default;
    ~TRecordingBrowser() override { delete Page; }
    QWidget* Widget() override { return Page; }
    std::optional<QString> Navigate(const QUrl& url) override {
        if (Failure) {
            return Failure;
        }
        Urls->push_back(url);
        return std::nullopt;
    }

    // Shared with the test, which keeps them after the window took the browser.
    std::shared_ptr<std::vector<QUrl>> Urls = std::make_shared<std::vector<QUrl>>();
    std::optional<QString> Failure;

private:
    QPointer<QWidget> Page = new QWidget;
};

// A lab window as the program makes it, for one test: the window with a browser
// that records what it is given, and the identification dialog Form2 made after it.
// The environment's current directory is the one given (a folder of the test's own).
class TLabWindow {
public:
    explicit TLabWindow(const QString& currentDirectory, TLabEnvironment environment = {});
    ~TLabWindow();
    TLabWindow(const TLabWindow&) = delete;
    TLabWindow& operator=(const TLabWindow&) = delete;

    // Shows the window at the lab's design size (931 x 508) and waits until it is on
    // screen; with active, until it is the active window too.
    [[nodiscard]] bool Show(bool active = false);

    std::shared_ptr<std::vector<QUrl>> Urls; // what the browser was given
    TRecordingBrowser* Browser = nullptr;    // owned by the window
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TForm2> Dialog; // Form2 while this lives
};
