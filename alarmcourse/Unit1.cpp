#include "alarmcourse/Unit1.h"

#include "alarmcourse/ClickLabel.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/ReadingColumn.h"
#include "alarmcourse/rtf/RtfTextDocument.h"
#include "common/diagram/Diagram.h"
#include "common/files/FileReader.h"
#include "common/qtapp/ErrorBox.h"
#include "content/alarmcourse/pictures/LabPictures.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

#include <cerrno>
#include <functional>

TForm1* Form1 = nullptr;

using course::qtapp::GuardAction;
using course::qtapp::ShowErrorBox;

namespace {

const QString TitleText = QStringLiteral("Лабораторно-практическое занятие\r\r"
                                         "\"Индикация сигналов аварий и неисправностей\"\r"
                                         "в системах SDH.\"");
const QString GoalText = QStringLiteral("Целью данного лабораторно-практического\r"
                                        "занятия является изучение концепции\r"
                                        "мониторинга, эксплуатации и управления в SDH.");

QFrame* AddPage(QStackedWidget* pages, const QString& name) {
    auto* page = new QFrame;
    page->setObjectName(name);
    SetLabBackground(page);
    SetBevel(page, TBevel::Double);
    pages->addWidget(page);
    return page;
}

QFrame* AddInnerPanel(QWidget* page, const QString& name, QSize size, TBevel bevel) {
    auto* panel = new QFrame(page);
    panel->setObjectName(name);
    SetLabBackground(panel);
    SetBevel(panel, bevel);
    panel->resize(size);
    return panel;
}

template <typename Label>
Label* AddLabel(QWidget* parent, const QString& name, QPoint at, const QFont& font) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(at);
    return label;
}

void SetCaption(QLabel* label, const QString& caption) {
    label->setText(CaptionLines(caption));
    label->adjustSize();
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption,
                       QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

// A picture drawn larger than shown, then scaled to the screen's pixels; drawn the
// first time it is shown, so that the pages not on screen at start cost nothing.
class TPicture : public QLabel {
public:
    TPicture(QWidget* parent, std::function<QImage()> draw)
        : QLabel(parent), Draw(std::move(draw)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Show && Draw) {
            const qreal ratio = devicePixelRatioF();
            QImage shown = Draw().scaled((QSizeF(size()) * ratio).toSize(), Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
            shown.setDevicePixelRatio(ratio);
            setPixmap(QPixmap::fromImage(shown));
            Draw = nullptr;
        }
        return QLabel::event(event);
    }

private:
    std::function<QImage()> Draw;
};

QLabel* AddPicture(QWidget* parent, const QString& name, QRect geometry,
                   std::function<QImage()> draw) {
    auto* picture = new TPicture(parent, std::move(draw));
    picture->setObjectName(name);
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// The scheme picture at its natural size, drawn the first time it is shown.
class TSchemePicture : public QWidget {
public:
    explicit TSchemePicture(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Image3"));
        setFixedSize(labpictures::SchemeSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Drawn at the screen's pixel ratio, sharp on a high-resolution screen.
        if (Picture.isNull() || Picture.devicePixelRatio() != devicePixelRatioF()) {
            Picture = diagram::RenderAt(labpictures::SchemeSize, devicePixelRatioF(), Qt::white,
                                        labpictures::PaintScheme);
        }
        QPainter(this).drawImage(0, 0, Picture);
    }

private:
    QImage Picture;
};

// Centres inner in outer; halving truncates toward zero, so a window narrower
// than the panel gives a negative offset.
void Centre(QWidget* inner, const QWidget* outer) {
    inner->move((outer->width() - inner->width()) / 2, (outer->height() - inner->height()) / 2);
}

} // namespace

TForm1::TForm1(std::unique_ptr<TDocumentBrowser> browser, TLabEnvironment environment,
               QWidget* parent)
    : QMainWindow(parent), Environment(std::move(environment)), Browser(std::move(browser)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Лабораторная"));
    SetLabBackground(this);
    setFont(LabFont(11));
    resize(931, 508);
    BuildPages();
    BuildHiddenControls();
    BuildMenu();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildPages() {
    Pages = new QStackedWidget(this);
    setCentralWidget(Pages);
    WebBrowser1 = Browser->Widget();
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    Pages->addWidget(WebBrowser1);
    Panel4 = AddPage(Pages, QStringLiteral("Panel4"));
    Panel1 = AddPage(Pages, QStringLiteral("Panel1"));
    Panel2 = AddPage(Pages, QStringLiteral("Panel2"));
    Panel7 = AddPage(Pages, QStringLiteral("Panel7"));
    BuildGoalPage();
    BuildTitlePage();
    BuildContentsPage();
    BuildQuizPage();
    BuildSchemePage();

    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // A caret that moves over the text but never edits it: a screen reader reads the
    // document line by line, and its tables row by row, where the caret goes.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setFocusPolicy(Qt::StrongFocus);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = RichEdit1->palette();
    palette.setColor(QPalette::Base, LabBackgroundColor);
    RichEdit1->setPalette(palette);
    KeepReadingColumn(RichEdit1);
    Pages->addWidget(RichEdit1);

    Panel1->installEventFilter(this);
}

void TForm1::BuildTitlePage() {
    Panel6 = AddInnerPanel(Panel1, QStringLiteral("Panel6"), {609, 279}, TBevel::None);
    Label1 = AddLabel<TClickLabel>(Panel6, QStringLiteral("Label1"), {0, 0}, LabFont(24, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Image2 = AddPicture(Panel6, QStringLiteral("Image2"), {0, 166, 129, 113},
                        [] { return labpictures::SteelNut({258, 226}); });
    connect(Label1, &TClickLabel::clicked, this, &TForm1::Label1Click);
}

void TForm1::BuildContentsPage() {
    Panel3 = AddInnerPanel(Panel2, QStringLiteral("Panel3"), {513, 313}, TBevel::None);
    Label2 = AddLabel<QLabel>(Panel3, QStringLiteral("Label2"), {0, 0}, LabFont(24));
    Label2->setAlignment(Qt::AlignHCenter);
    SetCaption(Label2, QStringLiteral("Содержание лабораторной работы:"));
    const struct {
        TClickLabel*& Label;
        const char* Name;
        QString Caption;
        int Top;
        void (TForm1::*Click)();
    } items[] = {
        {Label3, "Label3", QStringLiteral("Цель работы"), 55, &TForm1::Label3Click},
        {Label4, "Label4", QStringLiteral("Теоретические  сведения"), 95, &TForm1::Label4Click},
        {Label5, "Label5", QStringLiteral("Примеры"), 135, &TForm1::Label5Click},
        {Label6, "Label6", QStringLiteral("Заключительный тест"), 175, &TForm1::Label6Click},
    };
    for (const auto& item : items) {
        item.Label = AddLabel<TClickLabel>(Panel3, QString::fromLatin1(item.Name), {0, item.Top},
                                           LabFont(24));
        QPalette black = item.Label->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        item.Label->setPalette(black);
        SetCaption(item.Label, item.Caption);
        connect(item.Label, &TClickLabel::clicked, this, item.Click);
    }
    Image1 = AddPicture(Panel3, QStringLiteral("Image1"), {368, 128, 145, 145},
                        [] { return labpictures::WrenchOutline({290, 290}); });
    Button1 =
        AddButton(Panel3, QStringLiteral("Button1"), QStringLiteral("Далее"), {368, 288, 75, 25});
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::BuildGoalPage() {
    Panel5 = AddInnerPanel(Panel4, QStringLiteral("Panel5"), {587, 153}, TBevel::None);
    Label7 = AddLabel<QLabel>(Panel5, QStringLiteral("Label7"), {0, 0}, LabFont(24, true));
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Button2 =
        AddButton(Panel5, QStringLiteral("Button2"), QStringLiteral("Далее"), {512, 128, 75, 25});
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::BuildQuizPage() {
    Panel8 = AddInnerPanel(Panel7, QStringLiteral("Panel8"), {569, 383}, TBevel::Raised);
    Panel8->setFont(LabFont(16));
    Label8 = AddLabel<QLabel>(Panel8, QStringLiteral("Label8"), {8, 8}, Panel8->font());
    Label9 = AddLabel<QLabel>(Panel8, QStringLiteral("Label9"), {8, 40}, Panel8->font());
    Button3 = AddButton(Panel8, QStringLiteral("Button3"), QStringLiteral("Пропустить"),
                        {464, 344, 89, 25});
    Button4 =
        AddButton(Panel8, QStringLiteral("Button4"), QStringLiteral("Назад"), {16, 344, 75, 25});
    Button3->setFont(LabFont(13));
    Button4->setFont(LabFont(13));
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
}

void TForm1::BuildSchemePage() {
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image3 = new TSchemePicture(nullptr);
    ScrollBox1->setWidget(Image3);
    // The page is read as the picture: its name and what it shows.
    ScrollBox1->setAccessibleName(labpictures::SchemeName());
    ScrollBox1->setAccessibleDescription(labpictures::SchemeDescription());
    ScrollBox1->setFocusPolicy(Qt::StrongFocus);
    Pages->addWidget(ScrollBox1);
}

void TForm1::BuildHiddenControls() {
    RadioButton1 = new QRadioButton(QStringLiteral("RadioButton1"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->hide();
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto item = [this](QMenu* menu, QAction*& action, const char* name,
                             const QString& caption, void (TForm1::*handler)()) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    N1 = bar->addMenu(QStringLiteral("&Цель"));
    N1->setObjectName(QStringLiteral("N1"));
    item(N1, N5, "N5", QStringLiteral("&Цель работы"), &TForm1::N5Click);

    N2 = bar->addMenu(QStringLiteral("&Теория"));
    N2->setObjectName(QStringLiteral("N2"));
    item(N2, N21, "N21", QStringLiteral("&1 Процедура проверки на  чётность BIP"),
         &TForm1::N21Click);
    item(N2, N22, "N22", QStringLiteral("&2 Ошибка на дальнем конце REI"), &TForm1::N22Click);
    item(N2, N23, "N23", QStringLiteral("&3 Сигнал индикации неисправности AIS"),
         &TForm1::N23Click);
    item(N2, N24, "N24", QStringLiteral("&4 Сигнал индикации дефекта на удалённом конце RDI"),
         &TForm1::N24Click);
    item(N2, N25, "N25", QStringLiteral("&5 Потрея цикловой синхронизации LOF"), &TForm1::N25Click);
    item(N2, N26, "N26", QStringLiteral("&6 Потеря сигнала LOS"), &TForm1::N26Click);
    item(N2, N7LOP1, "N7LOP1", QStringLiteral("&7 Потеря указателя LOP"), &TForm1::N7LOP1Click);
    item(N2, N9, "N9", QStringLiteral("&Дополнительные сигналы аварий"), &TForm1::N9Click);

    N3 = bar->addMenu(QStringLiteral("&Примеры"));
    N3->setObjectName(QStringLiteral("N3"));
    item(N3, REI1, "REI1", QStringLiteral("&Сигнал ошибки на дальнем конце REI"),
         &TForm1::REI1Click);
    item(N3, N6, "N6", QStringLiteral("&Примеры трансляции ошибок и повреждений"),
         &TForm1::N6Click);
    item(N3, N7, "N7", QStringLiteral("Пример &контроля битовых ошибок"), &TForm1::N7Click);

    N4 = bar->addAction(QStringLiteral("Т&ест"));
    N4->setObjectName(QStringLiteral("N4"));
    // The menu bar lets go of an item without a submenu only when the pointer leaves
    // it; chosen there, "Тест" would stay highlighted behind the identification dialog.
    connect(N4, &QAction::triggered, this, [this] {
        if (menuBar()->activeAction() == N4) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(menuBar(), &leave);
        }
        N4Click();
    });
    N8 = bar->addAction(
        QStringLiteral("&Схематическое изображение логических связей между сигналами"));
    N8->setObjectName(QStringLiteral("N8"));
    connect(N8, &QAction::triggered, this, &TForm1::N8Click);
}

void TForm1::FormCreate() {
    SetCaption(Label1, TitleText);
    SetCaption(Label7, GoalText);
    // The page's focus is on its button: the goal is said with it.
    Button2->setAccessibleDescription(CaptionLines(GoalText).simplified());
    BringToFront(Panel1);
    FormResize();
    OpenDocument(QStringLiteral("/Теория/1.html"), false);
}

QWidget* TForm1::FrontPage() const {
    return Pages->currentWidget();
}

void TForm1::BringToFront(QWidget* page) {
    Pages->setCurrentWidget(page);
    // A page that is read (a document, the scheme) takes the keys, so that its arrows
    // scroll it and a screen reader reads it; the goal page gives them to its button,
    // which says the goal.
    QWidget* reader = page == Panel4 ? Button2 : page;
    if (page == WebBrowser1 || page == RichEdit1 || page == ScrollBox1 || page == Panel4) {
        reader->setFocus(Qt::OtherFocusReason);
    }
}

// Once started, the browser's view makes the window system window of the form be
// created anew; the new one is to be maximised as the old one was (the window manager
// knows nothing of it).
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange && BrowserStarted && isMaximized()) {
        QTimer::singleShot(0, this, [this] {
            if (isMaximized() && isVisible()) {
                setWindowState(windowState() & ~Qt::WindowMaximized);
                setWindowState(windowState() | Qt::WindowMaximized);
            }
        });
    }
    return QMainWindow::event(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize() {
    const QSize client = Pages->size();
    for (int i = 0; i < Pages->count(); ++i) {
        Pages->widget(i)->resize(client);
    }
    Centre(Panel6, Panel1);
    Centre(Panel3, Panel2);
    Centre(Panel5, Panel4);
    Centre(Panel8, Panel7);
}

// The browser starts once the title page has been painted, so that its engine
// does not hold up the first look of the window.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel1 && event->type() == QEvent::Paint && !BrowserStarted) {
        BrowserStarted = true;
        QTimer::singleShot(0, this, [this] { GuardAction(this, [this] { Browser->Start(); }); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::OpenDocument(const QString& relativePath, bool bringToFront) {
    GuardAction(this, [&] {
        // cleanPath folds the doubled separator of a current directory "/".
        const QString path = QDir::cleanPath(Environment.CurrentDirectory() + relativePath);
        // Refused as the RTF document is: no regular file (a pipe would keep the
        // browser waiting), or larger than every content file may be. A missing page
        // is the browser's to show.
        const auto checked = course::files::CheckContentFile(path.toStdU16String());
        if (!checked && !(checked.Error().Problem == course::files::TFileProblem::fpSystem &&
                          checked.Error().SystemError == ENOENT)) {
            ShowErrorBox(this, QString::fromStdString(checked.ErrorMessage()));
            return;
        }
        if (const auto error = Browser->Navigate(QUrl::fromLocalFile(path))) {
            ShowErrorBox(this, *error);
            return;
        }
        if (bringToFront) {
            BringToFront(WebBrowser1);
        }
    });
}

void TForm1::Label1Click() {
    BringToFront(Panel2);
}
void TForm1::Label3Click() {
    BringToFront(Panel4);
}
void TForm1::Button1Click() {
    Label3Click();
}
void TForm1::N5Click() {
    Label3Click();
}
void TForm1::Label4Click() {
    BringToFront(WebBrowser1);
}
void TForm1::Button2Click() {
    OpenDocument(QStringLiteral("/Теория/1.html"), true);
}
void TForm1::N21Click() {
    OpenDocument(QStringLiteral("/Теория/1.html"), true);
}
void TForm1::N22Click() {
    OpenDocument(QStringLiteral("/Теория/2.html"), true);
}
void TForm1::N23Click() {
    OpenDocument(QStringLiteral("/Теория/3.html"), true);
}
void TForm1::N24Click() {
    OpenDocument(QStringLiteral("/Теория/4.html"), true);
}
void TForm1::N25Click() {
    OpenDocument(QStringLiteral("/Теория/5.html"), true);
}
void TForm1::N26Click() {
    OpenDocument(QStringLiteral("/Теория/6.html"), true);
}
void TForm1::N7LOP1Click() {
    OpenDocument(QStringLiteral("/Теория/7.html"), true);
}
void TForm1::REI1Click() {
    OpenDocument(QStringLiteral("/Примеры/1.html"), true);
}
void TForm1::Label5Click() {
    OpenDocument(QStringLiteral("/Примеры/1.html"), true);
}
void TForm1::N6Click() {
    OpenDocument(QStringLiteral("/Примеры/3.html"), true);
}
void TForm1::N7Click() {
    OpenDocument(QStringLiteral("/Примеры/4.html"), true);
}
void TForm1::N8Click() {
    BringToFront(ScrollBox1);
}

void TForm1::N9Click() {
    GuardAction(this, [this] {
        const QString path = Environment.CurrentDirectory() + QStringLiteral("/Теория/8.rtf");
        const auto file = course::files::ReadWholeFile(path.toStdU16String());
        if (!file) {
            ShowErrorBox(this, QString::fromStdString(file.ErrorMessage()));
            return;
        }
        QTextDocument* document = RichEdit1->document();
        document->clear();
        FillTextDocumentFromRtf(*document, file.Value());
        RichEdit1->moveCursor(QTextCursor::Start);
        BringToFront(RichEdit1);
    });
}
