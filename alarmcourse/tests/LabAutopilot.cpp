// A lab that takes its final test by itself, for the tests of a lab started as a
// student starts it (by the launcher of Windows, in the working folder it prepares):
// the program's own start-up (its arguments read as the lab reads them, the current
// directory it was started in), then one test with every question skipped, the
// score closed and the lab ended. Built with the tests only, never shipped: it would
// let anyone write a result without answering.
//
// Exit status: 0 when the result file was written and no warning came, 3 when a
// warning came (its text on standard error), 4 when the result was not saved.

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "common/qtapp/GuardedApplication.h"
#include "tests/support/ModalDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    PrepareDocumentBrowser();
    course::qtapp::TGuardedApplication app(argc, argv);
    SetApplicationTitle(ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    PrepareLabApplication();

    auto form1 = std::make_unique<TForm1>(CreateDocumentBrowser(),
                                          LabEnvironmentFor(QCoreApplication::arguments()));
    Form1 = form1.get();
    auto form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    Form1->show();

    // Every dialog the lab opens, in whatever order: the identification is filled in
    // and accepted once, then cancelled (no second test); every message box is read
    // and closed.
    TModalDriver script(QMessageBox::Ok, TUnscripted::Unexpected);
    bool identified = false;
    QStringList boxes;
    const auto answer = [&](QWidget* dialog) {
        if (dialog != Form2) {
            boxes << CloseMessageBox(dialog);
        } else if (!identified) {
            identified = true;
            Form2->Edit1->setText(QStringLiteral("Иванов"));
            Form2->Edit2->setText(QStringLiteral("Иван"));
            Form2->Edit3->setText(QStringLiteral("РС-21"));
            Form2->Button1->click();
        } else {
            Form2->Button2->click();
        }
    };
    for (int step = 0; step < 8; ++step) {
        script.Then(answer);
    }
    QTimer::singleShot(0, Form1, [&] {
        Form1->N4Click();
        for (int question = 1; question <= 10; ++question) {
            Form1->Button3->click();
        }
        bool warned = false;
        for (const QString& text : boxes) {
            std::cerr << "alarmcourse: " << text.toStdString() << std::endl;
            warned = warned || !text.startsWith(QStringLiteral("Тест завершён"));
        }
        QCoreApplication::exit(Form1->ResultUnsaved() ? 4 : warned ? 3 : 0);
    });
    const int status = app.exec();
    Form1 = nullptr;
    Form2 = nullptr;
    return status;
}
