#pragma once
// The one place where a failed action ends: the application's error box (the
// reason with a full stop added, the application title as caption, an error
// icon). Handlers run their work through GuardAction, so no exception ever
// crosses Qt's event loop; TLabApplication catches whatever still slips out of
// an event handler and shows it the same way.

#include <QApplication>
#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

class QWidget;

// A failure of an action whose text is shown to the student as it stands.
class TActionError : public std::runtime_error {
public:
    explicit TActionError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// The text of the error box for a reason: a full stop is added unless the
// reason already ends with one.
QString ErrorBoxText(const QString& reason);

void ShowErrorBox(QWidget* parent, const QString& reason);

// The reason of the exception being handled (call inside a catch block).
QString CurrentExceptionReason();

template <typename Action> void GuardAction(QWidget* parent, Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ShowErrorBox(parent, CurrentExceptionReason());
    }
}

class TLabApplication : public QApplication {
public:
    TLabApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};
