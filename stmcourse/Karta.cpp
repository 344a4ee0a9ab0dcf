#include "stmcourse/Karta.h"

#include "common/qtapp/ErrorBox.h"
#include "stmcourse/framemap/FrameOverview.h"
#include "stmcourse/framemap/FrameStrip.h"
#include "stmcourse/framemap/PointerWordView.h"
#include "stmcourse/shell/CloseOnMinimise.h"
#include "stmcourse/shell/Look.h"
#include "stmcourse/topics/FrameMapText.h"
#include "stmcourse/topics/TopicContent.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

using topics::TFramePosition;

TFKarta* FKarta = nullptr;

namespace {

// The content is laid out for a 1024 x 768 screen, less the window's frame.
constexpr QSize kContent(1008, 704);
constexpr int kPanelLeft = 604;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QFont PanelFont(int pixels = 13, int styles = shell::fsPlain) {
    return shell::CourseFont(QStringLiteral("Arial"), pixels, styles);
}

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& place,
                 QWidget* buddy = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setFont(PanelFont());
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (buddy != nullptr) {
        label->setBuddy(buddy);
    }
    return label;
}

QSpinBox* AddSpin(QWidget* parent, const QString& name, int minimum, int maximum,
                  const QRect& place, const QString& spoken) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setFont(PanelFont());
    spin->setGeometry(place);
    spin->setAccessibleName(spoken);
    return spin;
}

QString Html(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

TFKarta::TFKarta(QWidget* parent)
    : QWidget(parent), practice_(QRandomGenerator::global()->generate()) {
    setObjectName(QStringLiteral("FKarta"));
    setWindowTitle(QStringLiteral("Карта цикла STM-1"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     QColor(topics::kSkyBlue.R, topics::kSkyBlue.G, topics::kSkyBlue.B));
    setPalette(colours);
    setAutoFillBackground(true);

    const QScreen* screen = QGuiApplication::primaryScreen();
    setGeometry(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    CloseOnMinimise(this);
    view_.Followed = topics::TTu12{1, 1, 1};
}

void TFKarta::setVisible(bool visible) {
    if (visible && scroll_ == nullptr) {
        CreateContent();
    }
    QWidget::setVisible(visible);
}

void TFKarta::CreateContent() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Content"));
    content->setMinimumSize(kContent);
    CreateControls(content);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content);
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    ApplyView();
    setFocusProxy(Map);
}

void TFKarta::CreateControls(QWidget* content) {
    Map = new TFrameOverview(content);
    Map->move(2, 4);
    Strip = new TFrameStrip(content);
    Strip->move(2, 222);

    // What the cursor's byte is, and in practice the task and its verdict; a long text
    // scrolls.
    auto* info = new QScrollArea(content);
    info->setObjectName(QStringLiteral("InfoArea"));
    info->setGeometry(6, 464, 590, 236);
    info->setFocusPolicy(Qt::NoFocus);
    info->setWidgetResizable(true);
    info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    InfoLabel = new QLabel;
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setFont(PanelFont());
    InfoLabel->setWordWrap(true);
    InfoLabel->setTextFormat(Qt::RichText);
    InfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InfoLabel->setMargin(4);
    InfoLabel->setAutoFillBackground(true);
    QPalette paper = InfoLabel->palette();
    paper.setColor(QPalette::Window, QColor(255, 255, 255));
    InfoLabel->setPalette(paper);
    info->setWidget(InfoLabel);

    const int x = kPanelLeft;
    PointerSpin =
        AddSpin(content, QStringLiteral("PointerSpin"), 0, topics::kMaxAuPointer,
                {x + 116, 464, 64, 24}, QStringLiteral("Указатель AU-4, номер триады от 0 до 782"));
    AddLabel(content, QStringLiteral("Указатель AU-4:"), {x, 466, 112, 20}, PointerSpin);
    PointerSlider = new QSlider(Qt::Horizontal, content);
    PointerSlider->setObjectName(QStringLiteral("PointerSlider"));
    PointerSlider->setRange(0, topics::kMaxAuPointer);
    PointerSlider->setPageStep(87);
    PointerSlider->setGeometry(x + 188, 466, 210, 22);
    PointerSlider->setAccessibleName(QStringLiteral("Указатель AU-4"));
    PointerWord = new TPointerWordView(content);
    PointerWord->move(x + 40, 492);

    FrameSpin = AddSpin(content, QStringLiteral("FrameSpin"), 1, topics::kMultiframeFrames,
                        {x + 116, 544, 44, 24},
                        QStringLiteral("Кадр сверхцикла TU-12, который несёт VC-4 цикла M, 1–4"));
    AddLabel(content, QStringLiteral("Кадр сверхцикла:"), {x, 546, 112, 20}, FrameSpin);
    Tu12PointerSpin =
        AddSpin(content, QStringLiteral("Tu12PointerSpin"), 0, topics::kTu12Offsets - 1,
                {x + 334, 544, 60, 24}, QStringLiteral("Указатель TU-12, смещение V5 от 0 до 139"));
    AddLabel(content, QStringLiteral("Указатель TU-12:"), {x + 216, 546, 116, 20}, Tu12PointerSpin);

    KSpin = AddSpin(content, QStringLiteral("KSpin"), 1, 3, {x + 116, 572, 44, 24},
                    QStringLiteral("TUG-3, K от 1 до 3"));
    LSpin = AddSpin(content, QStringLiteral("LSpin"), 1, 7, {x + 164, 572, 44, 24},
                    QStringLiteral("TUG-2, L от 1 до 7"));
    MSpin = AddSpin(content, QStringLiteral("MSpin"), 1, 3, {x + 212, 572, 44, 24},
                    QStringLiteral("TU-12, M от 1 до 3"));
    AddLabel(content, QStringLiteral("TU-12 (K, L, M):"), {x, 574, 112, 20}, KSpin);
    FollowBox = new QCheckBox(QStringLiteral("выделить столбцы"), content);
    FollowBox->setObjectName(QStringLiteral("FollowBox"));
    FollowBox->setFont(PanelFont());
    FollowBox->setGeometry(x + 264, 572, 136, 24);
    FollowBox->setChecked(true);
    ColumnsLabel = new QLabel(content);
    ColumnsLabel->setObjectName(QStringLiteral("ColumnsLabel"));
    ColumnsLabel->setFont(PanelFont(12));
    ColumnsLabel->setWordWrap(true);
    ColumnsLabel->setGeometry(x, 600, 400, 36);

    NewTaskButton = new QPushButton(QStringLiteral("Новое задание"), content);
    NewTaskButton->setObjectName(QStringLiteral("NewTaskButton"));
    NewTaskButton->setFont(PanelFont(13, shell::fsBold));
    NewTaskButton->setGeometry(x, 644, 130, 28);
    NewTaskButton->setAutoDefault(true);
    EndPracticeButton = new QPushButton(QStringLiteral("Закончить"), content);
    EndPracticeButton->setObjectName(QStringLiteral("EndPracticeButton"));
    EndPracticeButton->setFont(PanelFont());
    EndPracticeButton->setGeometry(x + 136, 644, 100, 28);
    EndPracticeButton->setAutoDefault(true);
    EndPracticeButton->setEnabled(false);
    ScoreLabel = new QLabel(content);
    ScoreLabel->setObjectName(QStringLiteral("ScoreLabel"));
    ScoreLabel->setFont(PanelFont());
    ScoreLabel->setGeometry(x + 244, 644, 156, 28);
    auto* keys =
        AddLabel(content,
                 QStringLiteral("На карте: ← → ↑ ↓ — байт, Ctrl+← → — 10 столбцов, Home, End — "
                                "край строки, PgUp, PgDn — цикл M или M+1, Enter — ответ"),
                 {x, 676, 400, 28});
    keys->setFont(PanelFont(11));
    keys->setWordWrap(true);

    setTabOrder(Map, PointerSpin);
    setTabOrder(PointerSpin, PointerSlider);
    setTabOrder(PointerSlider, FrameSpin);
    setTabOrder(FrameSpin, Tu12PointerSpin);
    setTabOrder(Tu12PointerSpin, KSpin);
    setTabOrder(KSpin, LSpin);
    setTabOrder(LSpin, MSpin);
    setTabOrder(MSpin, FollowBox);
    setTabOrder(FollowBox, NewTaskButton);
    setTabOrder(NewTaskButton, EndPracticeButton);

    connect(PointerSpin, &QSpinBox::valueChanged, this, [this](int value) {
        PointerSlider->setValue(value);
        SettingsChanged();
    });
    connect(PointerSlider, &QSlider::valueChanged, PointerSpin, &QSpinBox::setValue);
    for (QSpinBox* spin : {FrameSpin, Tu12PointerSpin}) {
        connect(spin, &QSpinBox::valueChanged, this, &TFKarta::SettingsChanged);
    }
    for (QSpinBox* spin : {KSpin, LSpin, MSpin}) {
        connect(spin, &QSpinBox::valueChanged, this, &TFKarta::FollowChanged);
    }
    connect(FollowBox, &QCheckBox::toggled, this, &TFKarta::FollowChanged);
    connect(Map, &TFrameOverview::cursorMoved, this, &TFKarta::ShowCursor);
    connect(Map, &TFrameOverview::bytePicked, this, [this](const TFramePosition& position) {
        course::qtapp::GuardAction(this, [&] { BytePicked(position); });
    });
    connect(Strip, &TFrameStrip::bytePicked, this, [this](const TFramePosition& position) {
        Map->SetCursor(position);
        Map->setFocus(Qt::MouseFocusReason);
        course::qtapp::GuardAction(this, [&] { BytePicked(position); });
    });
    connect(NewTaskButton, &QPushButton::clicked, this,
            [this] { course::qtapp::GuardAction(this, [this] { NewTaskClick(); }); });
    connect(EndPracticeButton, &QPushButton::clicked, this,
            [this] { course::qtapp::GuardAction(this, [this] { EndPracticeClick(); }); });
}

void TFKarta::SettingsChanged() {
    // The answer of the last task was marked for the task's settings.
    view_.AnswerColumns.clear();
    view_.AnswerByte.reset();
    view_.Settings.AuPointer = PointerSpin->value();
    view_.Settings.MultiframeFrame = FrameSpin->value();
    view_.Settings.Tu12Pointer = Tu12PointerSpin->value();
    ApplyView();
}

void TFKarta::FollowChanged() {
    const topics::TTu12 tu12{KSpin->value(), LSpin->value(), MSpin->value()};
    view_.Followed = FollowBox->isChecked() ? std::optional(tu12) : std::nullopt;
    ApplyView();
}

void TFKarta::ApplyView() {
    const topics::TTu12 tu12{KSpin->value(), LSpin->value(), MSpin->value()};
    // While a task is open the columns are the student's to find.
    ColumnsLabel->setVisible(!practising_ || practice_.Answered());
    ColumnsLabel->setText(
        QStringLiteral("%1: столбцы VC-4 %2; при указателе %3 — столбцы цикла %4.")
            .arg(Text(topics::Tu12Name(tu12)), Text(topics::ColumnList(topics::Vc4ColumnsOf(tu12))))
            .arg(view_.Settings.AuPointer)
            .arg(Text(topics::ColumnList(topics::FrameColumnsOf(tu12, view_.Settings.AuPointer)))));
    ScoreLabel->setText(
        QStringLiteral("Верных ответов: %1 из %2").arg(practice_.Right()).arg(practice_.Asked()));
    PointerWord->SetPointer(view_.Settings.AuPointer);
    Map->SetView(view_);
    Strip->SetView(view_);
    ShowCursor();
}

void TFKarta::ShowCursor() {
    const TFramePosition cursor = Map->Cursor();
    Strip->SetCursor(cursor);
    Map->SetStripColumns(Strip->FirstColumn(), Strip->LastColumn());
    const topics::TByteInfo info = topics::ByteAt(cursor, view_.Settings);
    const bool taskOpen = practising_ && !practice_.Answered();
    // While a task is open the byte is told only by its place: its name would give the
    // answer away.
    QStringList lines;
    if (taskOpen) {
        lines << Text("Цикл " + topics::CycleName(cursor.Frame) + ", строка " +
                      std::to_string(cursor.Row) + ", столбец " + std::to_string(cursor.Column) +
                      ".");
    } else {
        for (const std::string& line : topics::DescribeByte(info, view_.Settings)) {
            lines << Text(line);
        }
    }
    QString html;
    QString spoken;
    if (verdictFresh_) {
        // The verdict is read first, then the byte.
        spoken = verdict_ + QLatin1Char(' ');
        verdictFresh_ = false;
    }
    if (practising_) {
        html += QStringLiteral("<p><b>Задание:</b> %1</p>").arg(Html(Text(practice_.Task().Text)));
        if (!taskAnnounced_) {
            spoken = QStringLiteral("Задание: %1 ").arg(Text(practice_.Task().Text));
            taskAnnounced_ = true;
        }
        if (!view_.MarkedColumns.empty() && taskOpen) {
            QStringList marked;
            for (const int column : view_.MarkedColumns) {
                marked << QString::number(column);
            }
            html += QStringLiteral("<p>Отмечены столбцы: %1</p>")
                        .arg(marked.join(QStringLiteral(", ")));
        }
        if (!verdict_.isEmpty()) {
            html += QStringLiteral("<p style=\"color:%1\">%2</p>")
                        .arg(verdictRight_ ? QStringLiteral("#006400") : QStringLiteral("#b00000"),
                             Html(verdict_));
        }
    }
    html += QStringLiteral("<p><b>%1</b>").arg(Html(lines.value(0)));
    for (int i = 1; i < lines.size(); ++i) {
        html += QStringLiteral("<br>") + Html(lines[i]);
    }
    html += QStringLiteral("</p>");
    InfoLabel->setText(html);
    Map->SetSpokenText(spoken + lines.join(QLatin1Char(' ')));
}

void TFKarta::SetTaskControls(bool taskOpen) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{PointerSpin, PointerSlider, FrameSpin, Tu12PointerSpin,
                                         KSpin, LSpin, MSpin, FollowBox}) {
        control->setEnabled(!taskOpen);
    }
    EndPracticeButton->setEnabled(practising_);
}

void TFKarta::NewTaskClick() {
    const topics::TFrameTask& task = practice_.NewTask();
    practising_ = true;
    taskAnnounced_ = false;
    verdict_.clear();
    view_.StructureShown = false;
    view_.MarkedColumns.clear();
    view_.AnswerColumns.clear();
    view_.AnswerByte.reset();
    {
        // The task's settings, without a view for each control set.
        const QSignalBlocker pointer(PointerSpin);
        const QSignalBlocker slider(PointerSlider);
        const QSignalBlocker frame(FrameSpin);
        PointerSpin->setValue(task.Settings.AuPointer);
        PointerSlider->setValue(task.Settings.AuPointer);
        FrameSpin->setValue(task.Settings.MultiframeFrame);
    }
    view_.Settings.AuPointer = task.Settings.AuPointer;
    view_.Settings.MultiframeFrame = task.Settings.MultiframeFrame;
    SetTaskControls(true);
    ApplyView();
    Map->setFocus(Qt::OtherFocusReason);
}

void TFKarta::EndPracticeClick() {
    practising_ = false;
    verdict_.clear();
    view_.StructureShown = true;
    view_.MarkedColumns.clear();
    view_.AnswerColumns.clear();
    view_.AnswerByte.reset();
    SetTaskControls(false);
    ApplyView();
    Map->setFocus(Qt::OtherFocusReason);
}

void TFKarta::BytePicked(const TFramePosition& position) {
    if (!practising_ || practice_.Answered()) {
        return;
    }
    if (practice_.Task().Kind != topics::TFrameTaskKind::Tu12Columns) {
        Judged(practice_.AnswerByte(position));
        return;
    }
    // A column is marked by any of its bytes, and unmarked the same way; the fourth
    // column marked is the answer.
    auto& marked = view_.MarkedColumns;
    if (const auto found = std::find(marked.begin(), marked.end(), position.Column);
        found != marked.end()) {
        marked.erase(found);
    } else {
        marked.push_back(position.Column);
    }
    if (marked.size() == 4) {
        Judged(practice_.AnswerColumns(marked));
        return;
    }
    ApplyView();
}

void TFKarta::Judged(const topics::TFrameVerdict& verdict) {
    verdict_ = Text(verdict.Text);
    verdictRight_ = verdict.Right;
    const topics::TFrameTask& task = practice_.Task();
    view_.StructureShown = true;
    if (task.Kind == topics::TFrameTaskKind::Tu12Columns) {
        const std::array<int, 4> columns = topics::ExpectedColumns(task);
        view_.AnswerColumns.assign(columns.begin(), columns.end());
    } else {
        view_.AnswerByte = topics::ExpectedByte(task);
    }
    SetTaskControls(false);
    taskAnnounced_ = true;
    verdictFresh_ = true;
    ApplyView();
}

void TFKarta::FormClose() {
    emit mainWindowWanted();
}

void TFKarta::closeEvent(QCloseEvent* event) {
    course::qtapp::GuardAction(nullptr, [this] { FormClose(); });
    event->accept();
}
