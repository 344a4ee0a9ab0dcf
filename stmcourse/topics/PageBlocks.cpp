#include "stmcourse/topics/PageBlocks.h"

#include "common/qtapp/HighContrast.h"

#include "common/diagram/Diagram.h"
#include "content/stmcourse/pictures/TopicPictures.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace topics;

namespace {

constexpr int kWrapSlack = 2;

QColor ToColor(TRgb rgb) {
    return QColor(rgb.R, rgb.G, rgb.B);
}

// The ground of the pages: the topics' sky blue, or the plain one of the high-contrast
// look.
QColor PageGround() {
    return course::qtapp::HighContrast() ? course::qtapp::HighContrastGround() : ToColor(kSkyBlue);
}

// The ground of a block: its own colour, or the page's where it has none or the page's
// own (a key keeps its colour, which the legend of a picture explains).
QColor BlockGround(const TBlockLook& look) {
    const bool own =
        look.Background && !(look.Background->R == kSkyBlue.R && look.Background->G == kSkyBlue.G &&
                             look.Background->B == kSkyBlue.B);
    return own ? ToColor(*look.Background) : PageGround();
}

// A text's colour as it is shown on `ground`.
QColor TextOn(const QColor& text, const QColor& ground) {
    return course::qtapp::HighContrast()
               ? course::qtapp::WithContrast(text, ground, course::qtapp::kHighContrastRatio)
               : text;
}

QFont LookFont(const TBlockLook& look) {
    QFont font(QString::fromStdString(look.FontFamily));
    font.setPixelSize(look.FontPx > 0 ? look.FontPx : 12);
    font.setBold(look.Bold);
    return font;
}

std::vector<std::string> ShownParagraphs(const TPageBlock& block) {
    return block.Lines.empty() ? std::vector<std::string>{block.Subject} : block.Lines;
}

// Lays out the paragraphs at `width` and calls `draw(layout, top)` for each one that
// starts above `bottom`; returns the height taken by all of them.
template <typename Draw>
int LayOutParagraphs(const std::vector<std::string>& paragraphs, const QFont& font, int width,
                     int bottom, Draw draw) {
    // Lines follow each other at the font's whole-pixel height (19 px Arial: 21 px),
    // the spacing the boxes of the text blocks were laid out for.
    const int lineStep = QFontMetrics(font).height();
    int top = 0;
    for (const std::string& paragraph : paragraphs) {
        QTextLayout layout(QString::fromStdString(paragraph), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        int height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += lineStep;
        }
        layout.endLayout();
        if (top < bottom) {
            draw(layout, top);
        }
        top += height;
    }
    return top;
}

// The pictures of the open topic window, by asset and size, so that a banner shown at
// the same size on several pages is drawn once. A topic keeps its pictures only while
// it is open: they are dropped when its window is hidden (a minimised window keeps
// them), or when another window draws its pictures.
class TPictureCache : public QObject {
public:
    const QPixmap* Find(const QWidget* window, const QString& key) const {
        const auto it = Pictures_.constFind(key);
        return window == Owner_ && it != Pictures_.cend() ? &*it : nullptr;
    }

    const QPixmap& Insert(QWidget* window, const QString& key, QPixmap picture) {
        if (window != Owner_) {
            Clear();
            Owner_ = window;
            Owner_->installEventFilter(this);
        }
        return *Pictures_.insert(key, std::move(picture));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Owner_ && event->type() == QEvent::Hide && !event->spontaneous()) {
            Clear();
        }
        return false;
    }

private:
    void Clear() {
        if (Owner_ != nullptr) {
            Owner_->removeEventFilter(this);
        }
        Owner_ = nullptr;
        if (Pictures_.isEmpty()) {
            return;
        }
        Pictures_.clear();
#ifdef __GLIBC__
        // The allocator keeps memory freed in the middle of its heap; the pictures of a
        // topic are several megabytes, given back to the system here.
        malloc_trim(0);
#endif
    }

    QPointer<QWidget> Owner_;
    QHash<QString, QPixmap> Pictures_;
};

TPictureCache& PictureCache() {
    static TPictureCache cache;
    return cache;
}

} // namespace

QWidget* CreateBlockControl(const TPageBlock& block, QWidget* page) {
    QWidget* control = nullptr;
    switch (block.Style) {
    case TBlockStyle::bsText:
        control = new TTextBlock(block, page);
        break;
    case TBlockStyle::bsPicture:
    case TBlockStyle::bsBanner:
        control = new TPictureBlock(block, page);
        break;
    case TBlockStyle::bsSurface:
        control = new TSurfaceBlock(block, page);
        break;
    case TBlockStyle::bsHeading:
    case TBlockStyle::bsLabel:
    case TBlockStyle::bsKey:
    case TBlockStyle::bsBar:
    case TBlockStyle::bsCover:
        control = new TLabelBlock(block, page);
        break;
    }
    control->setObjectName(QString::fromStdString(block.Name));
    int width = block.Box.Width;
    if (block.Kind == TBlockKind::bkLabel && !block.Look.WordWrap &&
        block.Look.HAlign == THAlign::haLeft) {
        // A left-aligned one-line caption (a heading, a label, a key of topics 4 and 6,
        // which is as large as its caption) is never cut: where the stand-in font runs
        // a pixel or two wider than the box, the label grows to the right.
        const int advance = QFontMetrics(LookFont(block.Look))
                                .horizontalAdvance(QString::fromStdString(block.Caption));
        width = std::max(width, advance + 1);
    } else if (block.Kind == TBlockKind::bkLabel && block.Look.WordWrap) {
        // The stand-in font's fractional advances can run a wrapped line a pixel past
        // the box where the original font broke it exactly at the edge.
        width += kWrapSlack;
    }
    control->setGeometry(block.Box.Left, block.Box.Top, width, block.Box.Height);
    control->setFocusPolicy(Qt::NoFocus);
    control->setVisible(block.VisibleAtStart);
    return control;
}

int LaidOutTextHeight(const TPageBlock& block, const std::vector<std::string>& lines) {
    const int margin = block.Look.Margin;
    return 2 * margin + LayOutParagraphs(lines, LookFont(block.Look), block.Box.Width - 2 * margin,
                                         0, [](const QTextLayout&, int) {});
}

TTextBlock::TTextBlock(const TPageBlock& block, QWidget* parent)
    : QWidget(parent), block_(block), paragraphs_(ShownParagraphs(block)) {
    // Read-only and out of the way: no focus, caret, selection or editing.
    setEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTextBlock::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const TBlockLook& look = block_.Look;
    const QColor ground = BlockGround(look);
    painter.fillRect(event->rect(), ground);
    painter.setPen(TextOn(look.WindowTextColour
                              ? palette().color(QPalette::Active, QPalette::WindowText)
                              : ToColor(look.TextColour),
                          ground));
    const int margin = look.Margin;
    painter.setClipRect(rect().adjusted(margin, margin, -margin, -margin));
    const int bottom = height() - 2 * margin;
    LayOutParagraphs(paragraphs_, LookFont(look), width() - 2 * margin, bottom,
                     [&](const QTextLayout& layout, int top) {
                         layout.draw(&painter, QPointF(margin, margin + top));
                     });
}

TPictureBlock::TPictureBlock(const TPageBlock& block, QWidget* parent)
    : QWidget(parent), block_(block) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool TPictureBlock::HasAsset() const {
    return pictures::FindPicture(block_.PictureId) != nullptr;
}

bool TPictureBlock::IsRendered() const {
    return PictureCache().Find(window(), CacheKey()) != nullptr;
}

// One drawing per picture, size and screen pixel ratio.
QString TPictureBlock::CacheKey() const {
    return QStringLiteral("%1@%2x%3@%4")
        .arg(QString::fromStdString(block_.PictureId))
        .arg(width())
        .arg(height())
        .arg(devicePixelRatioF());
}

void TPictureBlock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const pictures::TPictureAsset* asset = pictures::FindPicture(block_.PictureId);
    if (asset == nullptr) {
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(14);
        painter.setFont(font);
        painter.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromStdString(block_.Subject));
        return;
    }
    const QString key = CacheKey();
    const QPixmap* cached = PictureCache().Find(window(), key);
    if (cached == nullptr) {
        // Drawn at the screen's pixel ratio, so that a high-resolution screen shows the
        // picture sharp.
        QPixmap drawn = QPixmap::fromImage(
            diagram::RenderAt(size(), devicePixelRatioF(), PageGround(), [&](QPainter& picture) {
                picture.setRenderHint(QPainter::Antialiasing);
                picture.setRenderHint(QPainter::TextAntialiasing);
                asset->Draw(picture, size());
            }));
        cached = &PictureCache().Insert(window(), key, std::move(drawn));
    }
    painter.drawPixmap(0, 0, *cached);
}

TLabelBlock::TLabelBlock(const TPageBlock& block, QWidget* parent)
    : QWidget(parent), block_(block) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A label with a ground of its own fills its whole rectangle: what lies under it
    // (a topic's picture under its growing bars) is not painted again when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent, block.Look.Background.has_value());
}

void TLabelBlock::SetWidth(int width) {
    if (width != this->width()) {
        resize(width, height());
    }
}

void TLabelBlock::paintEvent(QPaintEvent*) {
    if (width() <= 0) {
        return;
    }
    QPainter painter(this);
    const TBlockLook& look = block_.Look;
    if (look.Background) {
        painter.fillRect(rect(), BlockGround(look));
    }
    if (block_.Caption.empty()) {
        return;
    }
    if (caption_.isEmpty()) {
        caption_ = QString::fromStdString(block_.Caption);
        font_ = LookFont(look);
    }
    painter.setFont(font_);
    painter.setPen(TextOn(ToColor(look.TextColour), BlockGround(look)));
    int flags = look.HAlign == THAlign::haCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= look.VAlign == TVAlign::vaCenter ? Qt::AlignVCenter : Qt::AlignTop;
    flags |= look.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    // Centred captions may be wider or taller than the label (a bar narrower than
    // its caption): lay them out in an unbounded rectangle around the label's
    // centre line and let the label's edges cut them.
    QRect area = rect();
    if (look.HAlign == THAlign::haCenter && !look.WordWrap) {
        area.adjust(-1000, 0, 1000, 0);
    }
    if (look.VAlign == TVAlign::vaCenter) {
        area.adjust(0, -100, 0, 100);
    }
    painter.drawText(area, flags, caption_);
}

TSurfaceBlock::TSurfaceBlock(const TPageBlock& block, QWidget* parent) : QWidget(parent) {
    resize(block.Box.Width, block.Box.Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

const QPixmap& TSurfaceBlock::Surface() const {
    if (surface_.isNull()) {
        surface_ = QPixmap(size());
        surface_.fill(PageGround());
    }
    return surface_;
}

QPixmap& TSurfaceBlock::Picture() {
    Surface();
    return surface_;
}

void TSurfaceBlock::Fill(const TRect& rect, TRgb colour) {
    const QRect area(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
    QPainter(&Picture()).fillRect(area, ToColor(colour));
    update(area);
}

void TSurfaceBlock::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawPixmap(event->rect(), Surface(), event->rect());
}
