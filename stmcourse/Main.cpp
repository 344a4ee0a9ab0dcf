#include "stmcourse/Main.h"

#include "common/qtapp/ErrorBox.h"
#include "content/stmcourse/glossary/Glossary.h"
#include "stmcourse/Components.h"
#include "stmcourse/shell/EntryField.h"
#include "stmcourse/shell/GlossaryList.h"
#include "stmcourse/shell/Look.h"
#include "stmcourse/shell/Sound.h"
#include "stmcourse/shell/TopicLabel.h"
#include "stmcourse/shell/WindowPictures.h"
#include "stmcourse/shell/WorkArea.h"
#include "stmcourse/topics/TopicList.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

stm::TCandidate Candidate;
TFmain* Fmain = nullptr;

namespace {

const QColor Lime(0, 255, 0);
const QColor Purple(128, 0, 128);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Aqua(0, 255, 255);
const QColor Teal(0, 128, 128);

constexpr int TopicPoints = 24;
constexpr int HoverPoints = 25;
constexpr int GrowthStartPoints = 8;
constexpr int GrowthEndPoints = 25;

QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QRect& place) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    shell::SetLook(edit, shell::TimesFont(48), Teal);
    edit->setGeometry(place);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& place) {
    return shell::MakeButton(parent, name, text, place, shell::TimesFont(35), Red);
}

QWidget* MakeSheet(QTabWidget* pages, const QString& name, const QString& caption,
                   const QString& imageName) {
    auto* sheet = new QWidget;
    sheet->setObjectName(name);
    auto* background = new shell::TPictureLabel(shell::TabBackgroundPicture, sheet);
    background->setObjectName(imageName);
    background->setGeometry(0, 0, 1017, 594);
    pages->addTab(sheet, caption);
    return sheet;
}

} // namespace

TFmain::TFmain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Fmain"));
    setWindowTitle(QStringLiteral("Формирование синхронного транспортного модуля STM-1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setWindowOpacity(1.0);
    setFont(shell::CourseFont(QStringLiteral("MS Sans Serif"), 11, shell::fsPlain));

    ScrollBox = new QScrollArea(this);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // The scroll box only scrolls: Tab goes from the page control to the controls of the
    // tab and back, with no stop on the box itself.
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    ScrollBox->setWidgetResizable(false);
    Content = new QWidget;
    Content->setObjectName(QStringLiteral("Content"));
    Content->setFixedSize(1025, 713);
    Content->setAutoFillBackground(true);
    QPalette look = Content->palette();
    look.setColor(QPalette::Window, QColor(255, 255, 225));
    Content->setPalette(look);
    ScrollBox->setPalette(look);
    ScrollBox->setWidget(Content);
    setCentralWidget(ScrollBox);

    PageControl1 = new QTabWidget(Content);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 80, 1025, 633);
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->tabBar()->setFont(shell::TimesFont(24));
    PageControl1->tabBar()->setExpanding(false);
    TabSheet1 = MakeSheet(PageControl1, QStringLiteral("TabSheet1"),
                          QStringLiteral("Теоретический материал"), QStringLiteral("Image2"));
    TabSheet2 = MakeSheet(PageControl1, QStringLiteral("TabSheet2"),
                          QStringLiteral("Контрольные вопросы"), QStringLiteral("Image4"));
    TabSheet3 = MakeSheet(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Задачи"),
                          QStringLiteral("Image5"));
    TabSheet4 = MakeSheet(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Словарь"),
                          QStringLiteral("Image3"));
    for (int i = 0; i < PageControl1->count(); ++i) {
        PageControl1->tabBar()->setTabTextColor(i, Blue);
    }
    CreateHeader();
    CreateTheoryIndex();
    CreateEntryTabs();
    CreateGlossary();
    PageControl1->setCurrentIndex(0);

    setTabOrder(PageControl1, Panel2);
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &TFmain::Timer1Timer);
    Timer1.start();
}

void TFmain::CreateHeader() {
    Panel2 = new QFrame(Content);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Panel2->setGeometry(0, 0, 1024, 75);
    Image1 = new shell::TPictureLabel(shell::BannerPicture, Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(2, 2, 1020, 71);
}

void TFmain::CreateTheoryIndex() {
    Label1 = shell::MakeLabel(TabSheet1, QStringLiteral("Label1"),
                              QStringLiteral("Содержание теоретической части :"), {112, 24},
                              shell::TimesFont(48, shell::fsBold | shell::fsUnderline), Red);
    // The entries of the index in their design places; their captions are the titles
    // of the topics, character for character.
    static_assert(topics::kTopicCount == 9,
                  "the theory index has the nine entries Label2, label3, Label4 ... Label10");
    struct TIndexEntry {
        const char* Name;
        int Top;
    };
    static const std::array<TIndexEntry, topics::kTopicCount> entries{{
        {"Label2", 88},
        {"label3", 144},
        {"Label4", 192},
        {"Label5", 248},
        {"Label6", 304},
        {"Label7", 360},
        {"Label8", 416},
        {"Label9", 472},
        {"Label10", 528},
    }};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view title = topics::kTopicTitles[i];
        auto* label = new TTopicLabel(
            QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())), TabSheet1);
        label->setObjectName(QString::fromLatin1(entries[i].Name));
        label->setTextFormat(Qt::PlainText);
        label->move(26, entries[i].Top);
        TopicLabelMouseLeave(label);
        TopicLabels[i] = label;
    }
    Label2 = TopicLabels[0];
    label3 = TopicLabels[1];
    Label4 = TopicLabels[2];
    Label5 = TopicLabels[3];
    Label6 = TopicLabels[4];
    Label7 = TopicLabels[5];
    Label8 = TopicLabels[6];
    Label9 = TopicLabels[7];
    Label10 = TopicLabels[8];
    using THandler = void (TFmain::*)();
    struct THandlers {
        THandler Enter;
        THandler Leave;
        THandler Down;
    };
    static const std::array<THandlers, topics::kTopicCount> handlers{{
        {&TFmain::Label2MouseEnter, &TFmain::Label2MouseLeave, &TFmain::Label2MouseDown},
        {&TFmain::label3MouseEnter, &TFmain::label3MouseLeave, &TFmain::label3MouseDown},
        {&TFmain::Label4MouseEnter, &TFmain::Label4MouseLeave, &TFmain::Label4MouseDown},
        {&TFmain::Label5MouseEnter, &TFmain::Label5MouseLeave, &TFmain::Label5MouseDown},
        {&TFmain::Label6MouseEnter, &TFmain::Label6MouseLeave, &TFmain::Label6MouseDown},
        {&TFmain::Label7MouseEnter, &TFmain::Label7MouseLeave, &TFmain::Label7MouseDown},
        {&TFmain::Label8MouseEnter, &TFmain::Label8MouseLeave, &TFmain::Label8MouseDown},
        {&TFmain::Label9MouseEnter, &TFmain::Label9MouseLeave, &TFmain::Label9MouseDown},
        {&TFmain::Label10MouseEnter, &TFmain::Label10MouseLeave, &TFmain::Label10MouseDown},
    }};
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        auto* label = static_cast<TTopicLabel*>(TopicLabels[i]);
        connect(label, &TTopicLabel::mouseEntered, this, handlers[i].Enter);
        connect(label, &TTopicLabel::mouseLeft, this, handlers[i].Leave);
        connect(label, &TTopicLabel::pressed, this, handlers[i].Down);
    }
}

void TFmain::CreateEntryTabs() {
    const QFont captionFont = shell::TimesFont(48);
    const QFont promptFont = shell::TimesFont(37);
    const QString prompt = QStringLiteral("Пожалуйста, заполните корректно следующие поля :");

    shell::MakeLabel(TabSheet2, QStringLiteral("Label14"), QStringLiteral("Фамилия :"), {56, 120},
                     captionFont, Aqua);
    shell::MakeLabel(TabSheet2, QStringLiteral("Label15"), QStringLiteral("Группа :"), {64, 216},
                     captionFont, Aqua);
    QLabel* label16 = shell::MakeLabel(TabSheet2, QStringLiteral("Label16"),
                                       QStringLiteral("Номер варианта: (c 1-го по 8-ой)"),
                                       {64, 304}, captionFont, Aqua);
    label16->setWordWrap(true);
    label16->setGeometry(64, 304, 374, 110);
    shell::MakeLabel(TabSheet2, QStringLiteral("Label17"), prompt, {64, 16}, promptFont, Lime);
    BitBtn1 = MakeButton(TabSheet2, QStringLiteral("BitBtn1"),
                         QStringLiteral("Приступить к тестированию"), {488, 424, 505, 41});
    BitBtn2 = MakeButton(TabSheet2, QStringLiteral("BitBtn2"),
                         QStringLiteral("Заполнить поля заново"), {488, 472, 505, 41});
    Edit1 = MakeEdit(TabSheet2, QStringLiteral("Edit1"), {464, 120, 409, 63});
    Edit2 = MakeEdit(TabSheet2, QStringLiteral("Edit2"), {464, 216, 161, 63});
    Edit3 = MakeEdit(TabSheet2, QStringLiteral("Edit3"), {464, 312, 57, 63});
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);

    QLabel* label20 = shell::MakeLabel(TabSheet3, QStringLiteral("Label20"),
                                       QStringLiteral("Номер варианта: (c 1-го по 2-ой)"),
                                       {64, 304}, captionFont, Aqua);
    label20->setWordWrap(true);
    label20->setGeometry(64, 304, 374, 110);
    shell::MakeLabel(TabSheet3, QStringLiteral("Label21"), prompt, {64, 16}, promptFont, Lime);
    shell::MakeLabel(TabSheet3, QStringLiteral("Label19"), QStringLiteral("Группа :"), {64, 216},
                     captionFont, Aqua);
    shell::MakeLabel(TabSheet3, QStringLiteral("Label18"), QStringLiteral("Фамилия :"), {56, 120},
                     captionFont, Aqua);
    Edit6 = MakeEdit(TabSheet3, QStringLiteral("Edit6"), {464, 120, 409, 63});
    Edit5 = MakeEdit(TabSheet3, QStringLiteral("Edit5"), {464, 216, 161, 63});
    Edit4 = MakeEdit(TabSheet3, QStringLiteral("Edit4"), {464, 312, 57, 63});
    BitBtn4 = MakeButton(TabSheet3, QStringLiteral("BitBtn4"),
                         QStringLiteral("Приступить к решению задач"), {488, 424, 505, 41});
    BitBtn3 = MakeButton(TabSheet3, QStringLiteral("BitBtn3"),
                         QStringLiteral("Заполнить поля заново"), {488, 472, 505, 41});
    setTabOrder(Edit6, Edit5);
    setTabOrder(Edit5, Edit4);
    setTabOrder(Edit4, BitBtn4);
    setTabOrder(BitBtn4, BitBtn3);

    // Each field is named by its caption, as a screen reader says it.
    for (const auto& [caption, edit] :
         {std::pair{"Label14", Edit1}, std::pair{"Label15", Edit2}, std::pair{"Label16", Edit3},
          std::pair{"Label18", Edit6}, std::pair{"Label19", Edit5}, std::pair{"Label20", Edit4}}) {
        findChild<QLabel*>(QLatin1String(caption))->setBuddy(edit);
    }

    using TKeyPress = bool (TFmain::*)(char32_t);
    const std::array<std::tuple<QLineEdit*, const stm::TEntryRule&, TKeyPress>, 6> fields{{
        {Edit1, stm::SurnameRule(), &TFmain::Edit1KeyPress},
        {Edit2, stm::GroupRule(), &TFmain::Edit2KeyPress},
        {Edit3, stm::QuestionsVariantRule(), &TFmain::Edit3KeyPress},
        {Edit4, stm::TasksVariantRule(), &TFmain::Edit4KeyPress},
        {Edit5, stm::GroupRule(), &TFmain::Edit5KeyPress},
        {Edit6, stm::SurnameRule(), &TFmain::Edit6KeyPress},
    }};
    for (const auto& [edit, rule, keyPress] : fields) {
        new TEntryField(edit, rule,
                        [this, keyPress](char32_t key) { return (this->*keyPress)(key); });
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TFmain::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFmain::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFmain::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFmain::BitBtn4Click);
}

void TFmain::CreateGlossary() {
    const QFont headingFont = shell::TimesFont(29);
    Label11 = new QLabel(TabSheet4);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setTextFormat(Qt::PlainText);
    Label11->setWordWrap(true);
    Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label11->setGeometry(440, 72, 545, 489);
    shell::SetLook(Label11, headingFont, Purple);
    auto* bevel1 = new QFrame(TabSheet4);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
    bevel1->setGeometry(432, 64, 561, 505);
    bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    shell::MakeLabel(TabSheet4, QStringLiteral("Label12"), QStringLiteral("Сокращения :"),
                     {120, 64}, headingFont, Purple);
    shell::MakeLabel(TabSheet4, QStringLiteral("Label13"), QStringLiteral("Расшифровка :"),
                     {656, 16}, headingFont, Purple);

    ListBox1 = new TGlossaryListBox(TabSheet4);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Словарь"));
    ListBox1->setGeometry(32, 104, 385, 409);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    shell::SetLook(ListBox1, shell::TimesFont(21), Blue);
    QPalette look = ListBox1->palette();
    look.setColor(QPalette::Base, QColor(255, 255, 225));
    ListBox1->setPalette(look);
    ListBox1->setItemDelegate(new TGlossaryRowDelegate(ListBox1));
    ListBox1->setUniformItemSizes(true);

    Memo1 = new QPlainTextEdit(TabSheet4);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setGeometry(32, 152, 377, 297);
    shell::SetLook(Memo1, shell::TimesFont(11, shell::fsPlain), Blue);
    Memo1->hide();
    QStringList explanations;
    for (const TGlossaryEntry& entry : Glossary()) {
        ListBox1->addItem(QString::fromUtf8(entry.Term));
        explanations << QString::fromUtf8(entry.Explanation);
        // A screen reader gives the explanation with the term as the list moves.
        ListBox1->item(ListBox1->count() - 1)
            ->setData(Qt::AccessibleDescriptionRole, explanations.last().trimmed());
    }
    Memo1->setPlainText(explanations.join(QLatin1Char('\n')));
    setTabOrder(ListBox1, Memo1);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TFmain::ListBox1Click);
}

void TFmain::TopicLabelMouseEnter(QLabel* label) {
    shell::SetLook(label, shell::TimesFont(shell::PointsToPixels(HoverPoints)), Purple);
    label->adjustSize();
}

void TFmain::TopicLabelMouseLeave(QLabel* label) {
    shell::SetLook(label, shell::TimesFont(shell::PointsToPixels(TopicPoints)), Lime);
    label->adjustSize();
}

void TFmain::TopicLabelMouseDown(int topic) {
    shell::PlaySystemSound();
    emit topicWanted(topic);
    hide();
}

bool TFmain::StartAssessment(const QLineEdit* surname, const QLineEdit* group,
                             const QLineEdit* variant) {
    if (!stm::TryStartAssessment(Candidate, surname->text().toStdString(),
                                 group->text().toStdString(), variant->text().toStdString())) {
        return false;
    }
    shell::PlaySystemSound();
    return true;
}

void TFmain::BitBtn1Click() {
    if (StartAssessment(Edit1, Edit2, Edit3)) {
        emit questionsWanted();
        hide();
    }
}

void TFmain::BitBtn2Click() {
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
}

void TFmain::BitBtn3Click() {
    Edit4->clear();
    Edit5->clear();
    Edit6->clear();
}

void TFmain::BitBtn4Click() {
    if (StartAssessment(Edit6, Edit5, Edit4)) {
        emit tasksWanted();
        hide();
    }
}

void TFmain::ListBox1Click() {
    SetLabel11Points(GrowthStartPoints);
    Timer1.stop();
    for (int i = 0; i < ListBox1->count(); ++i) {
        if (ListBox1->item(i)->isSelected()) {
            Label11->setText(
                QString::fromUtf8(Glossary()[static_cast<std::size_t>(i)].Explanation));
        }
    }
    Timer1.start();
}

void TFmain::Timer1Timer() {
    const int points = Label11Size + 1;
    if (points == GrowthEndPoints) {
        Timer1.stop();
    }
    SetLabel11Points(points);
}

void TFmain::SetLabel11Points(int points) {
    Label11Size = points;
    QFont font = Label11->font();
    font.setPixelSize(shell::PointsToPixels(points));
    Label11->setFont(font);
}

void TFmain::FormCloseQuery(QObject* /*sender*/, bool& CanClose) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Внимание!"),
                    QStringLiteral("Вы действительно хотите выйти?!"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // exec() makes the box modal over every window of the program. Setting the modality
    // by hand here would take the stay-on-top flag away again, and the box would open
    // behind the main window, which stays on top.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    course::qtapp::KeepFromMinimising(&box);
    if (box.exec() == QMessageBox::Ok) {
        emit programEndWanted();
        return;
    }
    CanClose = false;
}

void TFmain::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    course::qtapp::GuardAction(nullptr, [&] { FormCloseQuery(this, canClose); });
    event->setAccepted(canClose);
}

void TFmain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!Placed) {
        Placed = true;
        shell::FitToWorkArea(this);
    }
}

namespace {

bool AcceptKey(const stm::TEntryRule& rule, const QLineEdit* edit, char32_t key) {
    return stm::AcceptEntryChar(rule, edit->text().toStdString(), key);
}

} // namespace

bool TFmain::Edit1KeyPress(char32_t key) {
    return AcceptKey(stm::SurnameRule(), Edit1, key);
}
bool TFmain::Edit2KeyPress(char32_t key) {
    return AcceptKey(stm::GroupRule(), Edit2, key);
}
bool TFmain::Edit3KeyPress(char32_t key) {
    return AcceptKey(stm::QuestionsVariantRule(), Edit3, key);
}
bool TFmain::Edit4KeyPress(char32_t key) {
    return AcceptKey(stm::TasksVariantRule(), Edit4, key);
}
bool TFmain::Edit5KeyPress(char32_t key) {
    return AcceptKey(stm::GroupRule(), Edit5, key);
}
bool TFmain::Edit6KeyPress(char32_t key) {
    return AcceptKey(stm::SurnameRule(), Edit6, key);
}
