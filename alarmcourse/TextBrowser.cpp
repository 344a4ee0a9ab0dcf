#include "alarmcourse/DocumentBrowser.h"

#include "alarmcourse/DocumentHtml.h"
#include "alarmcourse/ReadingColumn.h"
#include "common/files/FileReader.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

namespace {

// The view: pages and their style sheets are read through the file layer (so a
// page that cannot be read gives its reason in Russian), in the form the rich
// text of Qt Widgets reads them, and pictures come in twice the size on screens
// of twice the resolution.
class TDocumentView : public QTextBrowser {
public:
    TDocumentView() {
        setObjectName(QStringLiteral("DocumentView"));
        setOpenLinks(false);
        // A caret that moves over the text (and Tab from link to link): a screen reader
        // reads the page line by line where the caret goes, its tables cell by cell.
        setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        // The page keeps its width from document to document: a scroll bar that came and
        // went with the length of each would change the reading column's margins and
        // have every document laid out twice at a change.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        KeepReadingColumn(this);
        connect(this, &QTextBrowser::anchorClicked, this, &TDocumentView::Follow);
        // Reached, the page says which document it is.
        connect(this, &QTextBrowser::sourceChanged, this,
                [this] { setAccessibleName(documentTitle()); });
    }

    void Open(const QUrl& url) {
        if (SameDocument(url) && url.hasFragment()) {
            scrollToAnchor(url.fragment());
            return;
        }
        setSource(url, QTextDocument::HtmlResource);
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = source().isEmpty() ? name : source().resolved(name);
        if (type == QTextDocument::HtmlResource) {
            return ReadPage(url);
        }
        if (type == QTextDocument::StyleSheetResource && url.isLocalFile()) {
            const auto file = ReadFile(url);
            return file ? QVariant(TextBrowserStyleSheet(QString::fromUtf8(file.Value())))
                        : QVariant();
        }
        if (type == QTextDocument::ImageResource && url.isLocalFile()) {
            if (QImage picture = SharpPicture(url.toLocalFile()); !picture.isNull()) {
                return picture;
            }
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    static course::files::TFileResult<std::string> ReadFile(const QUrl& url) {
        return course::files::ReadWholeFile(url.toLocalFile().toStdU16String());
    }

    bool SameDocument(const QUrl& url) const {
        return url.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment);
    }

    // A page as the text browser shows it, or a page that says why there is none.
    QString ReadPage(const QUrl& url) const {
        if (!url.isLocalFile()) {
            return MissingDocumentHtml(url.toDisplayString(),
                                       QStringLiteral("это не файл лабораторной работы"));
        }
        const auto file = ReadFile(url);
        if (!file) {
            return MissingDocumentHtml(QDir::toNativeSeparators(url.toLocalFile()),
                                       QString::fromStdString(file.Error().Reason));
        }
        return TextBrowserHtml(QString::fromUtf8(file.Value()));
    }

    // The picture at twice the size ("name@2x.png") when the screen has twice the
    // pixels and the picture exists; a null image otherwise.
    QImage SharpPicture(const QString& path) const {
        const qreal ratio = devicePixelRatioF();
        if (ratio <= 1.0) {
            return {};
        }
        const QFileInfo info(path);
        const QString sharp =
            info.path() + u'/' + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
        QImage picture;
        if (!QFileInfo::exists(sharp) || !picture.load(sharp)) {
            return {};
        }
        picture.setDevicePixelRatio(2.0);
        return picture;
    }

    void Follow(const QUrl& link) {
        const QUrl url = source().resolved(link);
        if (url.isLocalFile() || url.scheme().isEmpty()) {
            Open(url);
        } else if (url.scheme() == QLatin1String("http") ||
                   url.scheme() == QLatin1String("https")) {
            QDesktopServices::openUrl(url);
        }
    }
};

class TTextBrowser : public TDocumentBrowser {
public:
    // The view is usually deleted here; the window may have deleted it already.
    ~TTextBrowser() override { delete View_; }

    QWidget* Widget() override { return View_; }

    std::optional<QString> Navigate(const QUrl& url) override {
        if (!url.isValid() || !url.isLocalFile()) {
            return QStringLiteral("Недопустимый адрес документа \"%1\"").arg(url.toDisplayString());
        }
        View_->Open(url);
        return std::nullopt;
    }

    // Once the first page of the window is on screen and the student reads it, the
    // view, still hidden, draws its document once where nobody sees it: it is laid out
    // at its real width and the glyphs of its fonts are made, which its first showing
    // would otherwise pay for (twice a later document change), and the student's first
    // change to a document is as quick as the others.
    void Start() override {
        QTimer::singleShot(kPrepareAfterMs, View_, [view = View_] {
            if (view && !view->isVisible()) {
                QImage page(view->size(), QImage::Format_ARGB32_Premultiplied);
                view->render(&page);
            }
        });
    }

private:
    static constexpr int kPrepareAfterMs = 200;

    QPointer<TDocumentView> View_ = new TDocumentView;
};

} // namespace

std::unique_ptr<TDocumentBrowser> CreateTextBrowser() {
    return std::make_unique<TTextBrowser>();
}
