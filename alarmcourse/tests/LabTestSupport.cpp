#include "alarmcourse/tests/LabTestSupport.h"

#include <QTest>

TLabWindow::TLabWindow(const QString& currentDirectory, TLabEnvironment environment) {
    auto browser = std::make_unique<TRecordingBrowser>();
    Urls = browser->Urls;
    Browser = browser.get();
    environment.CurrentDirectory = [currentDirectory] { return currentDirectory; };
    Form = std::make_unique<TForm1>(std::move(browser), std::move(environment));
    Dialog = std::make_unique<TForm2>();
    Form2 = Dialog.get();
}

TLabWindow::~TLabWindow() {
    Form.reset();
    Dialog.reset();
    Form2 = nullptr;
}

bool TLabWindow::Show(bool active) {
    Form->resize(931, 508);
    Form->show();
    if (!active) {
        return QTest::qWaitForWindowExposed(Form.get());
    }
    Form->activateWindow();
    return QTest::qWaitForWindowActive(Form.get());
}
