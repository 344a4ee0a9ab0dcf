#include "alarmcourse/DocumentBrowser.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>

#include <unistd.h>

namespace {

// The page that holds the web view; it creates the view on first show too, so
// that the browser page is never empty when Start has not run yet.
class TBrowserHost : public QWidget {
public:
    explicit TBrowserHost(std::function<void()> onShow) : OnShow(std::move(onShow)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Show && OnShow) {
            OnShow();
        }
        return QWidget::event(e);
    }

private:
    std::function<void()> OnShow;
};

class TWebEngineBrowser : public TDocumentBrowser {
public:
    TWebEngineBrowser() : Host_(new TBrowserHost([this] { Shown(); })) {}
    // The host is usually deleted here; the window may have deleted it already.
    ~TWebEngineBrowser() override { delete Host_; }

    QWidget* Widget() override { return Host_; }

    std::optional<QString> Navigate(const QUrl& url) override {
        if (!url.isValid() || !url.isLocalFile()) {
            return QStringLiteral("Недопустимый адрес документа \"%1\"").arg(url.toDisplayString());
        }
        Pending_ = url;
        if (View_) {
            Load(url);
        }
        return std::nullopt;
    }

    void Start() override {
        if (View_) {
            return;
        }
        View_ = new QWebEngineView(Host_);
        Host_->layout()->addWidget(View_);
        QObject::connect(View_, &QWebEngineView::loadFinished, Host_, [this] { Prepare(); });
        // The page's keys (and a screen reader's browse mode) go to the page shown.
        Host_->setFocusProxy(View_);
        if (!Pending_.isEmpty()) {
            Load(Pending_);
        }
    }

private:
    // A page loaded while the document page is hidden (the first document, at start-up)
    // is told to a screen reader as hidden, and the engine never tells that it came on
    // screen; it is loaded again when the page is first shown to one.
    void Load(const QUrl& url) {
        View_->load(url);
        LoadedHidden_ = !Host_->isVisible();
    }

    void Shown() {
        Start();
        if (LoadedHidden_ && QAccessible::isActive()) {
            View_->reload();
        }
        LoadedHidden_ = false;
    }

    // Once the first document has loaded while another page is in front, the
    // document page is shown for a moment beneath that page, wholly covered by it:
    // the view draws itself once (its first showing costs as much again as a page
    // change), and the student's first change to a document is as quick as the
    // others.
    void Prepare() {
        const auto* pages = Host_ ? qobject_cast<QStackedWidget*>(Host_->parentWidget()) : nullptr;
        // (Not for a screen reader: it would be told of a document that is not shown.)
        if (Prepared_ || pages == nullptr || !pages->isVisible() || Host_->isVisible() ||
            QAccessible::isActive()) {
            return;
        }
        Prepared_ = true;
        QTimer::singleShot(kPrepareAfterMs, Host_, [this] {
            if (IsFront()) {
                return;
            }
            Host_->lower();
            Host_->show();
            QTimer::singleShot(kPrepareForMs, Host_, [this] {
                if (!IsFront()) {
                    Host_->hide();
                }
            });
        });
    }

    bool IsFront() const {
        const auto* pages = qobject_cast<QStackedWidget*>(Host_->parentWidget());
        return pages != nullptr && pages->currentWidget() == Host_;
    }

    static constexpr int kPrepareAfterMs = 200;
    static constexpr int kPrepareForMs = 400;

    bool LoadedHidden_ = false;
    bool Prepared_ = false;
    QPointer<QWidget> Host_;
    QWebEngineView* View_ = nullptr;
    QUrl Pending_;
};

bool HasRenderNode() {
    const QDir dri(QStringLiteral("/dev/dri"));
    return dri.exists() && !dri.entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

} // namespace

std::unique_ptr<TDocumentBrowser> CreateWebEngineBrowser() {
    return std::make_unique<TWebEngineBrowser>();
}

void PrepareWebEngineEnvironment(TWebEngineStart start) {
    // The engine lists its whole configuration on standard error at every start (the
    // GL type, the surface, its command line): nothing a student or an administrator
    // acts on. QT_LOGGING_RULES="qt.webenginecontext.info=true" shows it again.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QByteArrayList flags;
    if (!HasRenderNode()) {
        flags << "--disable-gpu";
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        // Without a GPU the engine draws its pages in software anyway. Shown through
        // Qt Quick's software renderer, they are painted like any widget; on its
        // OpenGL renderer the view would make the whole lab window be composed by
        // the (software) OpenGL stack at every paint, of every page: a question
        // switch of the quiz would take ten times as long.
        if (start == TWebEngineStart::Quick && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
            qputenv("QT_QUICK_BACKEND", "software");
        }
    }
    // The engine tells the accessibility bus of the desktop what its pages hold (their
    // headings, paragraphs, lists, tables and links) only when asked to; a screen reader
    // otherwise finds an empty document in the document page.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY")) {
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    }
    const bool asRoot = geteuid() == 0;
    if (asRoot && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // Without the sandbox the zygote (the forking server of the page
    // processes) is not needed; the engine then neither starts it nor waits for
    // it before the first page loads, which halves its start.
    if (asRoot && start == TWebEngineStart::Quick) {
        flags << "--no-zygote";
    }
    if (!flags.isEmpty() && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(' '));
    }
}
