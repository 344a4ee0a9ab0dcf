#pragma once
// The content model of the theory topics: a topic is a list of pages, a page a
// list of blocks in painting order. Plain data, free of any user-interface code;
// the windows turn it into controls.

#include "common/result/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics {

struct TRgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};

// The page colour of every topic window, also the erase colour of the animations.
inline constexpr TRgb kSkyBlue{166, 202, 240};

enum class TBlockKind { bkText, bkPicture, bkLabel };

// The look word of a block: what it shows and how it is drawn.
enum class TBlockStyle {
    bsText,    // text block (bkText)
    bsPicture, // picture asset scaled to the box (bkPicture)
    bsBanner,  // the topic's banner picture (bkPicture)
    bsSurface, // drawing surface of an animation, no asset (bkPicture)
    bsHeading, // maroon one-line caption (bkLabel)
    bsLabel,   // black caption, one line unless it wraps (bkLabel)
    bsKey,     // colour key of a picture's legend (bkLabel)
    bsBar,     // animated black bar with a white caption (bkLabel)
    bsCover,   // animated white box without caption (bkLabel)
};

enum class THAlign { haLeft, haCenter };
enum class TVAlign { vaTop, vaCenter };

struct TBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    friend bool operator==(const TBox&, const TBox&) = default;
};

// A rectangle of a drawing surface; right and bottom exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TBlockLook {
    std::string FontFamily; // "Arial" or "Times New Roman"; empty for pictures
    int FontPx = 0;
    bool Bold = false;
    TRgb TextColour;
    bool WindowTextColour = false;  // the system's window-text colour instead of TextColour
    std::optional<TRgb> Background; // none: what lies beneath shows through
    bool WordWrap = false;
    THAlign HAlign = THAlign::haLeft;
    TVAlign VAlign = TVAlign::vaTop;
    int Margin = 0; // inner margin on every side, pixels
};

struct TPageBlock {
    std::string Name; // unique within the topic ("RichEdit3", "Image12", "Label5")
    TBlockKind Kind = TBlockKind::bkText;
    TBlockStyle Style = TBlockStyle::bsText;
    TBox Box;                       // relative to the top-left corner of the page area
    std::vector<std::string> Lines; // bkText: one paragraph per entry, empty until texts load
    std::string Caption;            // bkLabel: kept exactly, blanks included
    std::string PictureId;          // bkPicture: "t<topic>.<name>" or "t<topic>.banner"; empty
                                    // for a drawing surface
    std::string Subject; // text: what it says (shown while Lines is empty); picture: what it shows
    int LineCount = 0;   // bkText: the number of lines the text is laid out for
    TBlockLook Look;
    bool VisibleAtStart = true;
};

struct TTopicPage {
    std::string Caption; // "Страница 1", "Страница 2", ...
    std::vector<TPageBlock> Blocks;
};

struct TTopicContent {
    int Number = 0;
    std::string Title;
    std::vector<TTopicPage> Pages;

    // nullptr when the topic has no block of that name.
    const TPageBlock* FindBlock(std::string_view name) const;
};

// Reads a topic's structure file (format described in content/stmcourse/topics/README.txt).
// `source` names the file in error texts ("t3.topic, line 12: ...").
course::TResult<TTopicContent> ParseTopicStructure(std::string_view text, std::string_view source);

// Puts the texts of a texts file (format in content/stmcourse/topics/texts/README.txt)
// into the text blocks of `content`. On an error `content` is left unchanged.
course::TStatus ApplyTopicTexts(TTopicContent& content, std::string_view text,
                                std::string_view source);

} // namespace topics
