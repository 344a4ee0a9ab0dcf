// Walks the lab window through every page, document and answer kind on a real
// display and saves a picture of the screen for each, to look at by eye:
//   cd build/run/alarmcourse && DISPLAY=:15 ../../screenshot-tools/alarm_screenshot_tour OUTDIR
// With --text-browser before OUTDIR the documents are shown in the text browser
// whichever browser the program is built with.

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "content/alarmcourse/pictures/LabPictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace {

struct TShot {
    QString Name;
    std::function<void()> Action;
    int WaitMs = 400;
};

void Click(const QString& name) {
    if (auto* control = Form1->findChild<QAbstractButton*>(name)) {
        control->click();
    }
}

// From question 1 forward to the first question wanted (at most to question 10).
void GoToQuestion(const std::function<bool(const quiz::TQuestion&)>& wanted) {
    while (Form1->QuizRun().CurrentQuestion() > 1) {
        Form1->Button4->click();
    }
    while (Form1->QuizRun().CurrentQuestion() < 10 && !wanted(Form1->QuizRun().Current())) {
        Form1->Button3->click();
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool textBrowser = argc > 1 && std::string_view(argv[1]) == "--text-browser";
    if (!textBrowser) {
        PrepareDocumentBrowser();
    }
    QApplication app(argc, argv);
    SetApplicationTitle(QStringLiteral("alarmcourse"));
    PrepareLabApplication();
    const int outArg = textBrowser ? 2 : 1;
    const QString out = argc > outArg ? QString::fromLocal8Bit(argv[outArg]) : QStringLiteral(".");

    labpictures::Scheme().save(out + QStringLiteral("/scheme-full.png"));
    // The test is shuffled with a seed whose ten questions hold every kind of
    // answer (question 3 has several right options, question 4 a number) and the
    // question on the purpose of RDI (question 5).
    TLabEnvironment environment;
    environment.Seed = [] { return std::uint32_t{21}; };
    TForm1 form(textBrowser ? CreateTextBrowser() : CreateDocumentBrowser(), environment);
    Form1 = &form;
    TForm2 dialog;
    Form2 = &dialog;
    form.setGeometry(form.screen()->availableGeometry());
    form.show();

    const auto scroll = [](int x, int y) {
        Form1->ScrollBox1->horizontalScrollBar()->setValue(x);
        Form1->ScrollBox1->verticalScrollBar()->setValue(y);
    };
    const auto kind = [](quiz::TQuestionKind k) {
        return [k](const quiz::TQuestion& q) { return q.Kind == k; };
    };
    std::vector<TShot> shots = {
        {"01-title", [] {}, 2500},
        {"02-contents", [] { Form1->Label1Click(); }},
        {"03-goal", [] { Form1->Label3Click(); }},
        {"04-theory1", [] { Form1->Button2Click(); }, 2500},
        {"05-theory2", [] { Form1->N22Click(); }, 2000},
        {"06-theory3", [] { Form1->N23Click(); }, 2000},
        {"07-theory4", [] { Form1->N24Click(); }, 2000},
        {"08-theory5", [] { Form1->N25Click(); }, 2000},
        {"09-theory6", [] { Form1->N26Click(); }, 2000},
        {"10-theory7", [] { Form1->N7LOP1Click(); }, 2000},
        {"11-example1", [] { Form1->REI1Click(); }, 2000},
        {"12-example3", [] { Form1->N6Click(); }, 2000},
        {"13-example4", [] { Form1->N7Click(); }, 2000},
        {"14-rtf", [] { Form1->N9Click(); }},
        {"14b-rtf-table",
         [] {
             QScrollBar* bar = Form1->RichEdit1->verticalScrollBar();
             bar->setValue(bar->maximum());
         }},
        {"15-scheme", [] { Form1->N8Click(); }},
        {"16-scheme-middle", [=] { scroll(300, 400); }},
        {"17-scheme-end", [=] { scroll(10000, 10000); }},
        {"18-identification",
         [] {
             QTimer::singleShot(0, [] {
                 Form2->Edit1->setText(QStringLiteral("Иванов"));
                 Form2->Edit2->setText(QStringLiteral("Пётр"));
                 Form2->Edit3->setText(QStringLiteral("РС-41"));
             });
             QTimer::singleShot(600, [] {
                 const QString name = QStringLiteral("18-identification-dialog");
                 QGuiApplication::primaryScreen()->grabWindow(0).save(
                     Form2->property("out").toString() + u'/' + name + ".png");
                 Form2->Button1->click();
             });
             Form1->N4Click();
         }},
        {"19-single", [=] { GoToQuestion(kind(quiz::TQuestionKind::qkSingleChoice)); }},
        {"20-single-answered", [] { Click(QStringLiteral("Ans2")); }},
        {"21-number", [=] { GoToQuestion(kind(quiz::TQuestionKind::qkNumber)); }},
        {"22-multiple", [=] { GoToQuestion(kind(quiz::TQuestionKind::qkMultipleChoice)); }},
        {"23-multiple-ticked",
         [] {
             Click(QStringLiteral("Ans1"));
             Click(QStringLiteral("Ans3"));
         }},
        {"24-rdi-purpose",
         [=] {
             GoToQuestion([](const quiz::TQuestion& q) {
                 return q.QuestionText == "Для чего предназначен сигнал RDI?";
             });
         }},
    };
    dialog.setProperty("out", out);

    // A message box (an error, the result) is photographed and closed.
    QTimer boxes;
    int boxCount = 0;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!box->isVisible()) {
                return;
            }
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                out + QStringLiteral("/box-%1.png").arg(++boxCount));
            box->button(QMessageBox::Ok)->click();
        }
    });
    boxes.start(700);

    std::size_t next = 0;
    std::function<void()> step;
    step = [&] {
        if (next > 0) {
            const TShot& done = shots[next - 1];
            QGuiApplication::primaryScreen()->grabWindow(0).save(out + u'/' + done.Name + ".png");
        }
        if (next == shots.size()) {
            app.quit();
            return;
        }
        TShot& shot = shots[next++];
        shot.Action();
        QTimer::singleShot(shot.WaitMs, step);
    };
    QTimer::singleShot(200, step);
    return app.exec();
}
