#pragma once
// The RTF control words the reader acts on, by name.

#include <string_view>

namespace rtf {

enum class TWord {
    Unknown,
    // destinations
    FontTable,
    ColorTable,
    SkippedDestination, // stylesheet, info, pict, header, footnote, fldinst, ...
    // document
    Ansi,
    AnsiCodePage,
    OtherCharset, // \mac, \pc, \pca: not read, Windows-1252 is used
    DefaultFont,
    Binary,
    // font and colour tables
    Font,
    FontCharset,
    CodePage,
    Red,
    Green,
    Blue,
    // characters
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Superscript,
    Subscript,
    NoSuperSub,
    Hidden,
    FontSize,
    ForeColor,
    Highlight,
    Unicode,
    UnicodeSkip,
    // paragraphs
    ParagraphDefault,
    Paragraph,
    Line,
    Tab,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    // tables
    RowDefault,
    RowLeft,
    RowAlignLeft,
    RowAlignCenter,
    RowAlignRight,
    CellRightEdge,
    CellBackground,
    InTable,
    Cell,
    Row,
    NestedCell,
    NestedRow,
    // special characters
    EmDash,
    EnDash,
    Bullet,
    LeftQuote,
    RightQuote,
    LeftDoubleQuote,
    RightDoubleQuote,
    EmSpace,
    EnSpace,
    QuarterEmSpace,
    NonBreakingSpace,
    NonBreakingHyphen,
    SoftHyphen,
    Ignorable,
};

// Control symbols are looked up by their one-character name ("~", "*", ...).
TWord LookupWord(std::string_view name);

} // namespace rtf
