#pragma once
// The document model that the RTF reader produces: paragraphs of formatted runs
// and simple tables, with every measure kept in the units RTF uses (twips and
// half-points). Texts are UTF-8; a line break inside a paragraph (\line) is
// U+2028 and a tab is '\t'.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rtf {

struct TColor {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    bool operator==(const TColor&) const = default;
};

enum class TVerticalPosition { Normal, Superscript, Subscript };

struct TCharFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    TVerticalPosition Position = TVerticalPosition::Normal; // \super, \sub, \nosupersub
    int HalfPoints = 24;                                    // \fs: the font size in half-points
    std::string FontName;            // from the font table; empty: the reader's default font
    std::optional<TColor> Color;     // \cf; none: automatic (the view's text colour)
    std::optional<TColor> Highlight; // \highlight or \cb; none: no background
    bool operator==(const TCharFormat&) const = default;
};

struct TRun {
    std::string Text;
    TCharFormat Format;
};

enum class TAlignment { Left, Center, Right, Justify };

struct TParagraphFormat {
    TAlignment Alignment = TAlignment::Left;
    int LeftIndent = 0;  // \li, twips
    int RightIndent = 0; // \ri, twips
    int FirstIndent = 0; // \fi, twips, negative for a hanging indent
    int SpaceBefore = 0; // \sb, twips
    int SpaceAfter = 0;  // \sa, twips
    bool operator==(const TParagraphFormat&) const = default;
};

struct TParagraph {
    TParagraphFormat Format;
    std::vector<TRun> Runs;
    std::string PlainText() const;
};

struct TTableCell {
    std::vector<TParagraph> Paragraphs; // at least one
    std::string PlainText() const;      // the paragraphs joined by '\n'
};

struct TTableRow {
    std::vector<TTableCell> Cells;
    int Left = 0;                            // \trleft: where the row starts, twips
    TAlignment Alignment = TAlignment::Left; // \trql, \trqc, \trqr: the row in the column
    std::vector<int> CellRightEdges;         // \cellx of the row definition, twips
    // \clcbpat of each cell of the definition, in the order of CellRightEdges
    std::vector<std::optional<TColor>> CellBackgrounds;
};

struct TTable {
    std::vector<TTableRow> Rows;
    std::size_t ColumnCount() const; // the largest number of cells in a row
};

using TBlock = std::variant<TParagraph, TTable>;

struct TRtfDocument {
    std::vector<TBlock> Blocks;
    // The input went past one of the reader's limits (see TRtfLimits); what was
    // read up to that point is kept.
    bool Truncated = false;
    // Text of the whole document: paragraphs end in '\n', table cells in '\t'.
    std::string PlainText() const;
};

} // namespace rtf
