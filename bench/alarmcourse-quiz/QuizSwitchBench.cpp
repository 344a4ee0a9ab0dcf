// The quiz screen of the lab going from question to question as a student sees it:
// from the click on "Далее" (questions 1 to 10) or "Назад" (10 back to 1), sent to
// the X server, to the next question's pixels on screen, polled every 0.2 ms. Beside
// it the bare switch: a full-screen window holding a panel of the same size and font
// with the same kinds of controls made once, whose buttons only set the texts of the
// labels and of the answer controls the question needs and show those.
// Each program runs in fresh processes, turn by turn; the figures are medians.
//   build/bench/alarmcourse_quiz_bench [rounds] [run dir]    (default 5; needs DISPLAY)
// The lab runs with its web engine, after its document page has been shown once.

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "alarmcourse/quiz/QuizRun.h"
#include "bench/probe/Children.h"
#include "bench/probe/DrivenChild.h"
#include "bench/probe/Report.h"
#include "bench/probe/ScreenProbe.h"
#include "common/qtapp/GuardedApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 2008; // both programs show the same ten questions

// Runs the event loop until `done` holds or `limitMs` have passed.
template <typename Done> bool WaitFor(Done done, int limitMs = 10000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

QString Caption(const std::string& text) {
    return CaptionLines(QString::fromStdString(text));
}

// The bare quiz panel: its controls are made once; a switch sets texts and visibility.
class TBarePanel : public QFrame {
public:
    explicit TBarePanel(QWidget* parent) : QFrame(parent) {
        setFont(LabFont(16));
        SetBevel(this, TBevel::Raised);
        SetLabBackground(this);
        resize(569, 383);
        Number->setGeometry(8, 90, 100, Number->sizeHint().height());
        Label8->move(8, 8);
        Label9->move(8, 40);
        Forward->setGeometry(464, 344, 89, 25);
        Back->setGeometry(16, 344, 75, 25);
        Forward->setFont(LabFont(13));
        Back->setFont(LabFont(13));
        for (int k = 0; k < quiz::kMaxAnswers; ++k) {
            Radios[k] = new QRadioButton(this);
            Checks[k] = new QCheckBox(this);
        }
    }

    void Show(const quiz::TQuestion& question, int number) {
        Label8->setText(QStringLiteral("Вопрос %1").arg(number));
        Label8->adjustSize();
        Label9->setText(Caption(question.QuestionText));
        Label9->adjustSize();
        Forward->setText(QStringLiteral("Пропустить"));
        const bool single = question.Kind == quiz::TQuestionKind::qkSingleChoice;
        const bool multiple = question.Kind == quiz::TQuestionKind::qkMultipleChoice;
        Number->setVisible(question.Kind == quiz::TQuestionKind::qkNumber);
        for (int k = 0; k < quiz::kMaxAnswers; ++k) {
            const bool used = k < question.AnswerCount;
            QAbstractButton* shown = single ? static_cast<QAbstractButton*>(Radios[k]) : Checks[k];
            if ((single || multiple) && used) {
                shown->setText(Caption(question.Answers[k]));
                shown->setGeometry(8, 100 + 30 * k, 500, shown->sizeHint().height());
            }
            Radios[k]->setVisible(single && used);
            Checks[k]->setVisible(multiple && used);
        }
    }

    QLabel* Label8 = new QLabel(this);
    QLabel* Label9 = new QLabel(this);
    QLineEdit* Number = new QLineEdit(QStringLiteral("0"), this);
    QPushButton* Forward = new QPushButton(this);
    QPushButton* Back = new QPushButton(QStringLiteral("Назад"), this);

private:
    std::array<QRadioButton*, quiz::kMaxAnswers> Radios{};
    std::array<QCheckBox*, quiz::kMaxAnswers> Checks{};
};

// The questions' area of a quiz panel, above its two buttons.
QRect QuestionArea(const QWidget* panel) {
    return {2, 2, panel->width() - 4, 336};
}

void ReportButtons(const QWidget* panel, const QWidget* forward, const QWidget* back) {
    bench::ReportRect("probe", panel, QuestionArea(panel));
    bench::ReportRect("forward", forward);
    bench::ReportRect("back", back);
    bench::ReportReady();
}

int RunLab(int argc, char** argv) {
    PrepareWebEngineEnvironment();
    course::qtapp::TGuardedApplication app(argc, argv);
    SetApplicationTitle(ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    PrepareLabApplication();
    bench::QuitWhenInputCloses();
    TLabEnvironment environment;
    environment.Seed = [] { return kSeed; };
    TForm1 form(CreateWebEngineBrowser(), environment);
    Form1 = &form;
    TForm2 dialog;
    Form2 = &dialog;
    form.setGeometry(form.screen()->availableGeometry());
    form.showMaximized();
    // The student has read a document before the test: the web view has been shown.
    QWebEngineView* view = nullptr;
    bool loaded = false;
    WaitFor([&] {
        view = form.WebBrowser1->findChild<QWebEngineView*>();
        return view != nullptr;
    });
    if (view != nullptr) {
        QObject::connect(view, &QWebEngineView::loadFinished, [&] { loaded = true; });
    }
    form.Label4Click();
    WaitFor([&] { return loaded; });
    WaitFor([] { return false; }, 500);
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    form.N4Click();
    WaitFor([] { return false; }, 300);
    ReportButtons(form.Panel8, form.Button3, form.Button4);
    return QApplication::exec();
}

int RunBare(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareLabApplication();
    bench::QuitWhenInputCloses();
    quiz::TQuizRun run;
    run.StartTest(kSeed);
    QWidget window;
    SetLabBackground(&window);
    TBarePanel bare(&window);
    int number = 1;
    const auto show = [&](int step) {
        number = std::clamp(number + step, 1, 10);
        bare.Show(run.Question(number), number);
    };
    QObject::connect(bare.Forward, &QPushButton::clicked, [&] { show(1); });
    QObject::connect(bare.Back, &QPushButton::clicked, [&] { show(-1); });
    show(0);
    window.setGeometry(window.screen()->availableGeometry());
    bare.move((window.width() - bare.width()) / 2, (window.height() - bare.height()) / 2);
    window.showMaximized();
    WaitFor([&] { return window.windowHandle()->isExposed(); });
    WaitFor([] { return false; }, 300);
    bare.move((window.width() - bare.width()) / 2, (window.height() - bare.height()) / 2);
    WaitFor([] { return false; }, 100);
    ReportButtons(&bare, bare.Forward, bare.Back);
    return QApplication::exec();
}

// Ms from each click to the next question on screen: forward from 1 to 10, back to 1.
std::vector<double> Switches(bench::TScreenProbe& probe, bench::TDrivenChild& child) {
    std::vector<double> times;
    const bench::TScreenRect area = child.Rect("probe");
    for (const char* button : {"forward", "back"}) {
        const bench::TScreenRect at = child.Rect(button);
        probe.MovePointer(at.X + at.Width / 2, at.Y + at.Height / 2);
        for (int step = 0; step < 9; ++step) {
            const auto settled = [&] {
                return probe.UntilSettled(area, probe.Grab(area), bench::ProbeNowMs(), 40, 40);
            };
            settled(); // the button's hover and focus looks are left behind
            const std::uint64_t before = probe.Grab(area);
            const double pressed = probe.Click();
            const double ms = probe.UntilSettled(area, before, pressed, 80, 3000);
            if (ms >= 0) {
                times.push_back(ms);
            }
        }
    }
    return times;
}

int RunDriver(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string runDir = argc > 2 ? argv[2] : LAB_RUN_DIR;
    bench::TScreenProbe probe;
    if (!probe.Error().empty()) {
        std::fprintf(stderr, "%s\n", probe.Error().c_str());
        return 1;
    }
    const std::string self = bench::ProgramFolder() + "/alarmcourse_quiz_bench";
    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (const char* program : {"bare", "lab"}) {
            bench::TDrivenChild child(self, {"--child", program}, runDir);
            if (!child.WaitReady()) {
                std::fprintf(stderr, "%s did not get ready:\n%s\n", program,
                             child.Errors().c_str());
                return 1;
            }
            const std::vector<double> switches = Switches(probe, child);
            auto& all = times[program];
            all.insert(all.end(), switches.begin(), switches.end());
        }
    }
    const std::string manager = bench::WindowManager();
    std::printf("alarmcourse quiz switch, click -> next question on screen, %zu switches each in"
                " %d rounds (questions 1 to 10 and back)\nplatform: X display %s, window manager:"
                " %s\n",
                times["lab"].size(), rounds, std::getenv("DISPLAY"),
                manager.empty() ? "none" : manager.c_str());
    std::printf("%-38s %12s %12s\n", "", "bare panel", "alarmcourse");
    bench::PrintRatio("quiz switch, median", bench::Median(times["bare"]),
                      bench::Median(times["lab"]), "ms", 1.5);
    const auto slowest = [](const std::vector<double>& values) {
        return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    };
    bench::PrintRatio("quiz switch, slowest", slowest(times["bare"]), slowest(times["lab"]), "ms",
                      0);
    return times["lab"].empty() || times["bare"].empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        if (std::strcmp(argv[2], "lab") == 0) {
            return RunLab(childArgc, argv);
        }
        if (std::strcmp(argv[2], "bare") == 0) {
            return RunBare(childArgc, argv);
        }
        return 2;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "alarmcourse_quiz_bench needs an X display (xvfb-run -a ...)\n");
        return 1;
    }
    return RunDriver(argc, argv);
}
