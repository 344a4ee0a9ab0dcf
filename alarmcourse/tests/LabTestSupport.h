#pragma once
// What the lab window's tests share: a browser that only records the
// addresses it is given, a scratch current directory, and a script that
// answers the modal dialogs (message boxes, the identification dialog) the
// window opens while a command runs.

#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabEnvironment.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <deque>
#include <functional>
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

// Answers the modal dialogs in the order they appear. A dialog that appears
// when no step is left is closed and counted as unexpected, so a test never hangs.
class TModalScript : public QObject {
public:
    using TStep = std::function<void(QWidget* dialog)>;

    TModalScript();
    void Then(TStep step) { Steps.push_back(std::move(step)); }
    bool Done() const { return Steps.empty(); }
    int Unexpected() const { return UnexpectedCount; }

private:
    void Poll();

    std::deque<TStep> Steps;
    QTimer Timer;
    int UnexpectedCount = 0;
};

// A message box's text, closing it with OK.
QString CloseMessageBox(QWidget* dialog);
