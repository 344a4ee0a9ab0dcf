// The quiz screen of the lab going from question to question ("Далее" from 1 to 10,
// "Назад" from 10 back to 1, several times), each switch timed from the press to the
// panel painted, beside the bare switch: a panel of the same size and font holding
// the same kinds of controls made once, where a switch only sets the texts of the two
// labels and of the answer controls the question needs, shows those and hides the rest.
// Both run the same ten questions in the same process; the figures are medians.
//   build/bench/alarmcourse_quiz_bench [rounds]    (default 20; DISPLAY if set, else offscreen)

#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "alarmcourse/quiz/QuizRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

class TNoBrowser : public TDocumentBrowser {
public:
    ~TNoBrowser() override { delete Page; }
    QWidget* Widget() override { return Page; }
    std::optional<QString> Navigate(const QUrl&) override { return std::nullopt; }

private:
    QPointer<QWidget> Page = new QWidget;
};

// Counts the paints of a panel.
class TPaints : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The time of `change` and of the turn of the event loop after it, which does what
// the change left for later and paints the panel. Switches after which the panel was
// not painted are counted in `unpainted`.
double SwitchMs(QWidget* panel, const std::function<void()>& change, int& unpainted) {
    TPaints paints;
    panel->installEventFilter(&paints);
    const auto begin = std::chrono::steady_clock::now();
    change();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const auto end = std::chrono::steady_clock::now();
    panel->removeEventFilter(&paints);
    unpainted += paints.Count == 0 ? 1 : 0;
    return std::chrono::duration<double, std::milli>(end - begin).count();
}

// Runs the event loop for `ms`, or until the window is exposed when one is given.
bool Wait(int ms, QWidget* exposed = nullptr) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        if (exposed && exposed->windowHandle() && exposed->windowHandle()->isExposed()) {
            return true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return exposed == nullptr;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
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

private:
    QLabel* Label8 = new QLabel(this);
    QLabel* Label9 = new QLabel(this);
    QLineEdit* Number = new QLineEdit(QStringLiteral("0"), this);
    QPushButton* Forward = new QPushButton(this);
    QPushButton* Back = new QPushButton(QStringLiteral("Назад"), this);
    std::array<QRadioButton*, quiz::kMaxAnswers> Radios{};
    std::array<QCheckBox*, quiz::kMaxAnswers> Checks{};
};

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QApplication app(argc, argv);
    PrepareLabApplication();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    TLabEnvironment environment;
    environment.Seed = [] { return 2008u; };
    TForm1 form(std::make_unique<TNoBrowser>(), environment);
    Form1 = &form;
    TForm2 dialog;
    Form2 = &dialog;
    form.setGeometry(screen);
    form.show();
    if (!Wait(5000, &form)) {
        std::fprintf(stderr, "the lab window was not shown\n");
        return 1;
    }
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    form.N4Click();
    Wait(50);

    int unpainted = 0;
    std::vector<double> lab;
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < 9; ++step) {
            lab.push_back(SwitchMs(
                form.Panel8, [&] { form.Button3Click(); }, unpainted));
        }
        for (int step = 0; step < 9; ++step) {
            lab.push_back(SwitchMs(
                form.Panel8, [&] { form.Button4Click(); }, unpainted));
        }
    }
    const quiz::TQuizRun& run = form.QuizRun();
    form.hide();

    QWidget bareWindow;
    bareWindow.setGeometry(screen);
    SetLabBackground(&bareWindow);
    TBarePanel bare(&bareWindow);
    bare.move((screen.width() - bare.width()) / 2, (screen.height() - bare.height()) / 2);
    bare.Show(run.Question(1), 1);
    bareWindow.show();
    if (!Wait(5000, &bareWindow)) {
        std::fprintf(stderr, "the bare window was not shown\n");
        return 1;
    }
    Wait(50);
    std::vector<double> baseline;
    for (int round = 0; round < rounds; ++round) {
        for (int number = 2; number <= 10; ++number) {
            baseline.push_back(SwitchMs(
                &bare, [&] { bare.Show(run.Question(number), number); }, unpainted));
        }
        for (int number = 9; number >= 1; --number) {
            baseline.push_back(SwitchMs(
                &bare, [&] { bare.Show(run.Question(number), number); }, unpainted));
        }
    }

    const auto mean = [](const std::vector<double>& values) {
        double sum = 0;
        for (const double value : values) {
            sum += value;
        }
        return values.empty() ? 0 : sum / static_cast<double>(values.size());
    };
    std::printf("quiz screen switch, %zu switches each (questions 1 to 10 and back), platform"
                " %s\n",
                lab.size(), qPrintable(QGuiApplication::platformName()));
    const struct {
        const char* Name;
        double Bare;
        double Lab;
        double Goal;
    } rows[] = {
        {"median", Median(baseline), Median(lab), 1.5},
        {"mean", mean(baseline), mean(lab), 0},
        {"slowest", *std::max_element(baseline.begin(), baseline.end()),
         *std::max_element(lab.begin(), lab.end()), 0},
    };
    for (const auto& row : rows) {
        const double ratio = row.Bare > 0 ? row.Lab / row.Bare : 0;
        std::printf("  %-8s bare switch %7.3f ms, alarmcourse %7.3f ms: %5.2f x", row.Name,
                    row.Bare, row.Lab, ratio);
        if (row.Goal > 0) {
            std::printf("   goal <= %.1f x  %s", row.Goal, ratio <= row.Goal ? "met" : "NOT MET");
        }
        std::printf("\n");
    }
    if (unpainted > 0) {
        std::printf("  warning: %d switches were not painted within their turn\n", unpainted);
    }
    return 0;
}
