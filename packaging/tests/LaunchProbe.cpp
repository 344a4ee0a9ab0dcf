// Stands in for the lab's program in an installed tree (the install test puts
// it in the program's place, so the launcher starts it): it runs one whole test
// through the lab window in the folder it was started in, as a student would,
// skipping every question, and prints what it went through, one line each:
//   folder: <current directory>
//   warning: <text>     a warning box before the identification
//   identification
//   result: <text>      the result message
//   error: <text>       an error box (the result file could not be written)
// The web engine is left out: the documents are checked as files. The program's
// arguments are read as the lab reads them.

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "alarmcourse/tests/LabTestSupport.h"
#include "common/qtapp/ErrorBox.h"
#include "common/qtapp/GuardedApplication.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const char* what, const QString& text = {}) {
    if (text.isEmpty()) {
        std::printf("%s\n", what);
    } else {
        std::printf("%s: %s\n", what, qPrintable(QString(text).replace(u'\n', u' ')));
    }
    std::fflush(stdout);
}

// Answers whatever modal window is open: message boxes with OK, the first
// identification with a student's name, any later one with Cancel.
void AnswerModal(int& identifications) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const char* kind = box->icon() == QMessageBox::Warning    ? "warning"
                           : box->icon() == QMessageBox::Critical ? "error"
                                                                  : "result";
        Say(kind, box->text());
        box->button(QMessageBox::Ok)->click();
    } else if (modal == Form2) {
        if (identifications++ == 0) {
            Say("identification");
            Form2->Edit1->setText(QStringLiteral("Иванов"));
            Form2->Edit2->setText(QStringLiteral("Пётр"));
            Form2->Edit3->setText(QStringLiteral("РС-41"));
            Form2->Button1->click();
        } else {
            Form2->Button2->click();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    course::qtapp::TGuardedApplication app(argc, argv);
    SetApplicationTitle(QStringLiteral("alarmcourse"));
    PrepareLabApplication();
    TForm1 form(std::make_unique<TRecordingBrowser>(),
                LabEnvironmentFor(QCoreApplication::arguments()));
    Form1 = &form;
    TForm2 dialog;
    Form2 = &dialog;
    form.show();
    Say("folder", QDir::currentPath());

    int identifications = 0;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] { AnswerModal(identifications); });
    answering.start(10);
    form.N4Click();
    for (int question = 1; question <= 10 && form.FrontPage() == static_cast<QWidget*>(form.Panel7);
         ++question) {
        form.Button3->click();
    }
    Form1 = nullptr;
    Form2 = nullptr;
    return 0;
}
