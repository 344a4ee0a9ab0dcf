#include "bench/alarmcourse-quiz/QuizScreens.h"

#include "alarmcourse/LabLook.h"
#include "alarmcourse/quiz/QuizRun.h"
#include "bench/lab-screen/LabScreen.h"
#include "bench/probe/Report.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t kSeed = 2008; // both programs show the same ten questions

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

} // namespace

int RunQuizLab(int argc, char** argv) {
    TLabEnvironment environment;
    environment.Seed = [] { return kSeed; };
    TLabScreen lab(argc, argv, environment);
    // The student has read a document before the test: the document page has been shown.
    lab.WaitForDocument([&] { lab.Form().Label4Click(); });
    bench::WaitFor([] { return false; }, 500);
    QTimer::singleShot(0, &lab.Dialog(), &QDialog::accept);
    lab.Form().N4Click();
    bench::WaitFor([] { return false; }, 300);
    ReportButtons(lab.Form().Panel8, lab.Form().Button3, lab.Form().Button4);
    return QApplication::exec();
}

int RunQuizBare(int argc, char** argv) {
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
    bench::WaitFor([&] { return window.windowHandle()->isExposed(); });
    bench::WaitFor([] { return false; }, 300);
    bare.move((window.width() - bare.width()) / 2, (window.height() - bare.height()) / 2);
    bench::WaitFor([] { return false; }, 100);
    ReportButtons(&bare, bare.Forward, bare.Back);
    return QApplication::exec();
}

