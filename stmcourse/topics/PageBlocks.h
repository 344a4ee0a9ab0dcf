#pragma once
// The controls that show the blocks of a topic page: text blocks, pictures,
// labels (headings, keys, animated bars) and the drawing surface of an animation.
// Each control paints itself from its TPageBlock; the page creates one per block.

#include "stmcourse/topics/TopicContent.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <string>
#include <vector>

class QPainter;

// Creates the control of `block` on `page` at the block's box, named like the block.
// The control refers to `block`, which must outlive it.
QWidget* CreateBlockControl(const topics::TPageBlock& block, QWidget* page);

// The height in pixels that `lines` take when laid out as the text of `block`
// (its font, its box width, one paragraph per line, its inner margin included),
// exactly as the text block paints them: each wrapped line takes the font's
// whole-pixel height (21 px for the 19 px Arial of the text blocks). A text fits
// its block when this is at most the block's box height.
int LaidOutTextHeight(const topics::TPageBlock& block, const std::vector<std::string>& lines);

// A read-only text block: paragraphs wrapped at the box width, cut at its bottom.
class TTextBlock : public QWidget {
    Q_OBJECT
public:
    TTextBlock(const topics::TPageBlock& block, QWidget* parent);
    // The paragraphs shown: the block's text, or its subject while it has none.
    const std::vector<std::string>& Paragraphs() const { return paragraphs_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const topics::TPageBlock& block_;
    std::vector<std::string> paragraphs_;
};

// A picture scaled to its box, drawn by its asset when first painted and kept while
// its topic window stays open (the pictures of a topic are dropped when it closes);
// a plain frame with the picture's description while there is no asset.
class TPictureBlock : public QWidget {
    Q_OBJECT
public:
    TPictureBlock(const topics::TPageBlock& block, QWidget* parent);
    bool HasAsset() const;
    const std::string& PictureId() const { return block_.PictureId; }
    // Whether the picture is drawn and kept (it is from its first paint until its
    // topic window is hidden).
    bool IsRendered() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString CacheKey() const;

    const topics::TPageBlock& block_;
};

// A caption with its look; the animated bars and cover boxes are labels whose
// width the animation changes.
class TLabelBlock : public QWidget {
    Q_OBJECT
public:
    TLabelBlock(const topics::TPageBlock& block, QWidget* parent);
    // Sets the label's width; left, top and height stay.
    void SetWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const topics::TPageBlock& block_;
    // The caption and its font, made at the first paint: a growing bar paints at
    // every tick.
    QString caption_;
    QFont font_;
};

// An off-screen picture of the block's size shown in the page; starts in the page
// colour. A fill repaints only the filled rectangle. The picture is made when it is
// first painted or filled, so that a topic not opened costs nothing.
class TSurfaceBlock : public QWidget {
    Q_OBJECT
public:
    TSurfaceBlock(const topics::TPageBlock& block, QWidget* parent);
    void Fill(const topics::TRect& rect, topics::TRgb colour);
    const QPixmap& Surface() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap& Picture();

    mutable QPixmap surface_;
};
