#include "stmcourse/shell/AssessmentWindow.h"

#include "common/qtapp/ErrorBox.h"
#include "stmcourse/shell/Boxes.h"
#include "stmcourse/shell/CloseOnMinimise.h"
#include "stmcourse/shell/Look.h"
#include "stmcourse/shell/WindowPictures.h"
#include "stmcourse/shell/WorkArea.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);

// The design texts of the labels that a run fills in.
const QString CounterDesignText = QStringLiteral("Номер решаемой задачи/вопроса :");
const QString CandidateDesignText = QStringLiteral("Фамилия и группа :");
const QString VariantDesignText = QStringLiteral("Номер варианта :");

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at, int pixels,
                  const QColor& color) {
    return shell::MakeLabel(parent, name, text, at, shell::TimesFont(pixels), color);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& place, int pixels, const QColor& color) {
    return shell::MakeButton(parent, name, text, place, shell::TimesFont(pixels), color);
}

// A choice answers a click anywhere on its whole width, not only on its mark and caption.
class TChoiceButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& text,
                        const QRect& place) {
    auto* radio = new TChoiceButton(text, parent);
    radio->setObjectName(name);
    shell::SetLook(radio, shell::TimesFont(32), parent->palette().color(QPalette::WindowText));
    radio->setGeometry(place);
    radio->hide();
    return radio;
}

} // namespace

TAssessmentWindow::TAssessmentWindow(stm::TAssessmentKind kind, const stm::TCandidate& candidate,
                                     const QString& objectName, const QString& caption,
                                     const TAssessmentLayout& layout, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      AssessmentRun_(kind), Candidate_(candidate) {
    setObjectName(objectName);
    setWindowTitle(caption);
    QPalette look = palette();
    look.setColor(QPalette::Window, look.color(QPalette::Button));
    setPalette(look);
    setAutoFillBackground(true);
    resize(1024, 768);
    CreateQuestionScreen(layout);
    CreateResultsPanel();
    CloseOnMinimise(this);
}

void TAssessmentWindow::CreateQuestionScreen(const TAssessmentLayout& layout) {
    Image1 = new shell::TPictureLabel(shell::CanvasPicture, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Label2 = MakeLabel(this, QStringLiteral("Label2"), CounterDesignText, {16, 16}, 32, Blue);
    Label5 = MakeLabel(this, QStringLiteral("Label5"), CandidateDesignText, {16, 64}, 32, Blue);
    Label1 = MakeLabel(this, QStringLiteral("Label1"), VariantDesignText, layout.Label1, 32, Blue);
    Label3 =
        MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("Вопрос :"), {16, 240}, 32, Blue);
    const QColor windowText = palette().color(QPalette::WindowText);
    Label12 = MakeLabel(this, QStringLiteral("Label12"), QString(), {}, 32, windowText);
    Label12->setWordWrap(true);
    Label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label12->setGeometry(layout.Label12);
    Label4 = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("Ответ :"), layout.Label4, 32,
                       Blue);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(layout.RadioGroup1);
    RadioGroup1->setFocusPolicy(Qt::TabFocus);
    RadioGroup1->hide();
    RadioButton1 =
        MakeRadio(this, QStringLiteral("RadioButton1"), QStringLiteral("1"), layout.RadioButton1);
    RadioButton2 =
        MakeRadio(this, QStringLiteral("RadioButton2"), QStringLiteral("2"), layout.RadioButton2);
    RadioButton3 =
        MakeRadio(this, QStringLiteral("RadioButton3"), QStringLiteral("3"), layout.RadioButton3);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    shell::SetLook(Edit1, shell::TimesFont(32), windowText);
    QPalette field = Edit1->palette();
    field.setColor(QPalette::Base, palette().color(QPalette::Window));
    Edit1->setPalette(field);
    Edit1->setGeometry(layout.Edit1);
    Edit1->hide();
    Edit1->installEventFilter(this);
    Label4->setBuddy(Edit1); // names the field for a screen reader

    BitBtn1 = MakeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Следующая задача"),
                         layout.BitBtn1, 32, Red);
    NextButtonPlace_ = layout.BitBtn1;
    connect(BitBtn1, &QPushButton::clicked, this, &TAssessmentWindow::BitBtn1Click);

    QWidget* previous = nullptr;
    for (const char* name : layout.FocusOrder) {
        auto* next = findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (previous != nullptr && next != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
}

void TAssessmentWindow::CreateResultsPanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    Image2 = new shell::TPictureLabel(shell::AquaPicture, Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Label8 = MakeLabel(Panel1, QStringLiteral("Label8"), QStringLiteral("Результаты"), {216, 16},
                       96, Red);
    Label6 = MakeLabel(Panel1, QStringLiteral("Label6"), QString(), {184, 168}, 37, Blue);
    Label7 = MakeLabel(Panel1, QStringLiteral("Label7"), QString(), {344, 248}, 37, Blue);
    Label9 = MakeLabel(Panel1, QStringLiteral("Label9"), QString(), {40, 360}, 37, Blue);
    Label10 = MakeLabel(Panel1, QStringLiteral("Label10"), QString(), {16, 424}, 37, Blue);
    Label11 = MakeLabel(Panel1, QStringLiteral("Label11"), QString(), {16, 488}, 37, Blue);
    BitBtn3 = MakeButton(Panel1, QStringLiteral("BitBtn3"), QStringLiteral("Закончить"),
                         {680, 600, 315, 65}, 37, Green);
    BitBtn2 = MakeButton(Panel1, QStringLiteral("BitBtn2"), QStringLiteral("Заново"),
                         {680, 672, 313, 57}, 37, Green);
    setTabOrder(BitBtn3, BitBtn2);
    connect(BitBtn3, &QPushButton::clicked, this, &TAssessmentWindow::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TAssessmentWindow::BitBtn2Click);
    Panel1->hide();
}

void TAssessmentWindow::FormShow() {
    Panel1->hide();
    const course::TStatus started = AssessmentRun_.StartRun(Candidate_);
    if (!started) {
        ShowFailedStart();
        // The box comes up once the window is on screen, over it.
        QTimer::singleShot(0, this, [message = Text(started.ErrorMessage())] {
            shell::ShowApplicationError(message);
        });
        return;
    }
    ShowStart();
}

void TAssessmentWindow::SetNextCaption() {
    BitBtn1->setText(Text(AssessmentRun_.NextCaption()));
    // A caption wider than the button's design width widens it to the left, so that the
    // whole caption shows; the right edge stays where it was designed.
    const int needed = BitBtn1->fontMetrics().horizontalAdvance(BitBtn1->text()) + 12;
    QRect place = NextButtonPlace_;
    if (needed > place.width()) {
        place.setLeft(place.right() + 1 - needed);
    }
    BitBtn1->setGeometry(place);
}

void TAssessmentWindow::ShowFailedStart() {
    // No valid run: no item, no answer control and no next button, only what to do.
    for (auto [label, text] :
         {std::pair{Label2, CounterDesignText}, std::pair{Label5, CandidateDesignText},
          std::pair{Label1, VariantDesignText}}) {
        label->setText(text);
        label->adjustSize();
    }
    shell::SetLook(Label12, Label12->font(), Red);
    const std::string_view hint =
        stm::AssessmentKindParams(AssessmentRun_.AssessmentKind()).FailedStartText;
    Label12->setText(QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())));
    UnmarkChoices();
    Edit1->clear();
    for (QWidget* control : std::initializer_list<QWidget*>{RadioGroup1, RadioButton1, RadioButton2,
                                                            RadioButton3, Edit1, BitBtn1}) {
        control->hide();
    }
}

void TAssessmentWindow::ShowStart() {
    shell::SetLook(Label12, Label12->font(), palette().color(QPalette::WindowText));
    BitBtn1->show();
    SetNextCaption();
    Label5->setText(Text(AssessmentRun_.CandidateLine()));
    Label5->adjustSize();
    Label1->setText(Text(AssessmentRun_.VariantLine()));
    Label1->adjustSize();
    if (const auto view = AssessmentRun_.CurrentItemView()) {
        PresentItem(*view);
    }
}

void TAssessmentWindow::UnmarkChoices() {
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3}) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void TAssessmentWindow::PresentItem(const stm::TItemView& view) {
    Edit1->clear();
    Label12->clear();
    UnmarkChoices();
    Label2->setText(Text(view.CounterText));
    Label2->adjustSize();
    Label12->setText(Text(view.ItemText));
    // The verdict box gives the keys back to the next button or the answer field: each
    // says the question it now stands for.
    const QString spoken = Label12->text().simplified();
    BitBtn1->setAccessibleDescription(spoken);
    Edit1->setAccessibleDescription(spoken);
    const std::array<QRadioButton*, 3> radios{RadioButton1, RadioButton2, RadioButton3};
    switch (view.Mode) {
    case stm::TAnswerMode::amTyped:
        Edit1->show();
        RadioGroup1->hide();
        for (QRadioButton* radio : radios) {
            radio->hide();
        }
        Edit1->setFocus();
        break;
    case stm::TAnswerMode::amTwoChoices:
    case stm::TAnswerMode::amThreeChoices:
        // The frame of the choices takes the focus on its way to them: it says the question.
        RadioGroup1->setAccessibleName(spoken);
        RadioGroup1->show();
        for (std::size_t k = 0; k < radios.size(); ++k) {
            if (k < view.Options.size()) {
                radios[k]->setText(Text(view.Options[k]));
                radios[k]->show();
            } else {
                radios[k]->hide();
            }
        }
        Edit1->hide();
        break;
    case stm::TAnswerMode::amUnchanged:
        break;
    }
}

void TAssessmentWindow::BitBtn1Click() {
    int chosen = 0;
    if (RadioButton1->isChecked()) {
        chosen = 1;
    } else if (RadioButton2->isChecked()) {
        chosen = 2;
    } else if (RadioButton3->isChecked()) {
        chosen = 3;
    }
    const std::optional<stm::TVerdict> verdict =
        AssessmentRun_.SubmitAnswer({Edit1->text().toStdString(), chosen});
    if (verdict) {
        shell::ShowVerdict(Text(verdict->Message));
    }
    if (AssessmentRun_.HasEnded()) {
        ShowResults();
        return;
    }
    if (!verdict) {
        return;
    }
    if (const auto view = AssessmentRun_.CurrentItemView()) {
        PresentItem(*view);
    }
    SetNextCaption();
}

void TAssessmentWindow::ShowResults() {
    const std::optional<stm::TRunResults> results = AssessmentRun_.ResultTexts();
    if (!results) {
        return;
    }
    const std::array<std::pair<QLabel*, const std::string*>, 5> lines{{
        {Label6, &results->CandidateLine},
        {Label7, &results->VariantLine},
        {Label9, &results->AnsweredLine},
        {Label10, &results->CorrectLine},
        {Label11, &results->WrongLine},
    }};
    for (const auto& [label, line] : lines) {
        label->setText(Text(*line));
        label->adjustSize();
    }
    Panel1->show();
    Panel1->raise();
    BitBtn3->setFocus();
}

void TAssessmentWindow::BitBtn2Click() {
    Panel1->hide();
    const course::TStatus started = AssessmentRun_.RestartRun(Candidate_);
    if (!started) {
        ShowFailedStart();
        shell::ShowApplicationError(Text(started.ErrorMessage()));
        return;
    }
    ShowStart();
}

void TAssessmentWindow::BitBtn3Click() {
    AssessmentRun_.FinishRun();
    emit mainWindowWanted();
    Panel1->hide();
    close();
}

void TAssessmentWindow::FormClose() {
    emit mainWindowWanted();
}

void TAssessmentWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!Placed_) {
        Placed_ = true;
        shell::FitToWorkArea(this);
    }
    if (!event->spontaneous()) {
        course::qtapp::GuardAction(nullptr, [this] { FormShow(); });
    }
}

void TAssessmentWindow::closeEvent(QCloseEvent* event) {
    course::qtapp::GuardAction(nullptr, [this] { FormClose(); });
    event->accept();
}

void TAssessmentWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Image1->setGeometry(rect());
    Panel1->setGeometry(rect());
    Image2->setGeometry(Panel1->rect().adjusted(1, 1, -1, -1));
}

bool TAssessmentWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            course::qtapp::GuardAction(nullptr, [this] { BitBtn1Click(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}
