#include "alarmcourse/rtf/RtfReader.h"

#include "alarmcourse/rtf/RtfCodePage.h"
#include "alarmcourse/rtf/RtfControlWords.h"
#include "common/cp1251/Utf8.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rtf {

namespace {

constexpr std::size_t kMaxControlWordLength = 32;
constexpr int kMaxParameter = 1'000'000'000; // parameters saturate here
constexpr int kMaxTwips = 31'680;            // 22 inches, the widest page Word allows
constexpr int kMaxHalfPoints = 3'276;
constexpr std::size_t kMaxFontNameBytes = 128;
constexpr char32_t kLineSeparator = U'\u2028';

enum class TDestination { Text, Skip, FontTable, ColorTable };

// Character properties as the control words set them; resolved to a TCharFormat
// (names and colours from the tables) when text is written with them.
struct TCharKey {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    bool Hidden = false;
    TVerticalPosition Position = TVerticalPosition::Normal;
    int HalfPoints = 24;
    int Font = -1; // -1: the default font (\deff)
    int Color = -1;
    int Highlight = -1;
    bool operator==(const TCharKey&) const = default;
};

// What a group saves and restores.
struct TState {
    TDestination Destination = TDestination::Text;
    TCharKey Char;
    TParagraphFormat Paragraph;
    bool InTable = false;
    int UnicodeSkip = 1;
};

struct TFontEntry {
    std::string Name;
    std::optional<TCodePage> CodePage;
};

struct TControl {
    std::string_view Name;
    bool HasParameter = false;
    int Parameter = 0;
};

int Clamp(int value, int low, int high) {
    return std::clamp(value, low, high);
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsSurrogate(char32_t ch) {
    return ch >= 0xD800 && ch <= 0xDFFF;
}
bool IsHighSurrogate(char32_t ch) {
    return ch >= 0xD800 && ch <= 0xDBFF;
}
bool IsLowSurrogate(char32_t ch) {
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

class TReader {
public:
    TReader(std::string_view input, const TRtfLimits& limits) : Input_(input), Limits_(limits) {}

    TRtfDocument Read() {
        while (Pos_ < Input_.size() && !Stopped_ && !DocumentClosed_) {
            const char c = Input_[Pos_];
            if (c == '{') {
                ++Pos_;
                OpenGroup();
            } else if (c == '}') {
                ++Pos_;
                CloseGroup();
            } else if (c == '\\') {
                ++Pos_;
                ReadControl();
            } else {
                ++Pos_;
                if (c != '\r' && c != '\n') {
                    TextByte(static_cast<unsigned char>(c));
                }
            }
        }
        Finish();
        return std::move(Document_);
    }

private:
    // ---- syntax ----

    void OpenGroup() {
        PendingSkip_ = 0;
        if (Overflow_ > 0 || Stack_.size() >= static_cast<std::size_t>(Limits_.MaxGroupDepth)) {
            ++Overflow_;
            Document_.Truncated = true;
            return;
        }
        Stack_.push_back(State_);
    }

    void CloseGroup() {
        PendingSkip_ = 0;
        if (Overflow_ > 0) {
            --Overflow_;
            return;
        }
        if (Stack_.empty()) {
            return; // an unbalanced closing brace
        }
        if (State_.Destination == TDestination::FontTable) {
            FinishFontEntry();
        }
        const bool documentEnds = Stack_.size() == 1;
        if (documentEnds) {
            EndLastParagraph(); // with the properties of the document's group
        }
        State_ = Stack_.back();
        Stack_.pop_back();
        if (documentEnds) {
            DocumentClosed_ = true; // what follows the document's group is not part of it
        }
    }

    bool Skipping() const { return Overflow_ > 0 || State_.Destination == TDestination::Skip; }

    void ReadControl() {
        if (Pos_ >= Input_.size()) {
            return;
        }
        const char first = Input_[Pos_];
        if (first == '\'') {
            ++Pos_;
            ReadHexByte();
            return;
        }
        if (!IsLetter(first)) {
            ++Pos_;
            ControlSymbol(first);
            return;
        }
        const std::size_t start = Pos_;
        while (Pos_ < Input_.size() && IsLetter(Input_[Pos_])) {
            ++Pos_;
        }
        TControl control;
        control.Name = Input_.substr(start, Pos_ - start);
        bool negative = false;
        if (Pos_ + 1 < Input_.size() && Input_[Pos_] == '-' && IsDigit(Input_[Pos_ + 1])) {
            negative = true;
            ++Pos_;
        }
        if (Pos_ < Input_.size() && IsDigit(Input_[Pos_])) {
            control.HasParameter = true;
            long long value = 0;
            while (Pos_ < Input_.size() && IsDigit(Input_[Pos_])) {
                value = std::min<long long>(value * 10 + (Input_[Pos_] - '0'), kMaxParameter);
                ++Pos_;
            }
            control.Parameter = static_cast<int>(negative ? -value : value);
        }
        if (Pos_ < Input_.size() && Input_[Pos_] == ' ') {
            ++Pos_;
        }
        if (control.Name.size() > kMaxControlWordLength) {
            control.Name = {};
        }
        ControlWord(control);
    }

    void ReadHexByte() {
        if (Pos_ + 1 >= Input_.size() || HexValue(Input_[Pos_]) < 0 ||
            HexValue(Input_[Pos_ + 1]) < 0) {
            return; // a broken \' escape: the characters after it are read as they are
        }
        const int byte = HexValue(Input_[Pos_]) * 16 + HexValue(Input_[Pos_ + 1]);
        Pos_ += 2;
        if (PendingSkip_ > 0) {
            --PendingSkip_;
            return;
        }
        EncodedByte(static_cast<unsigned char>(byte));
    }

    void ControlSymbol(char symbol) {
        if (symbol == '\\' || symbol == '{' || symbol == '}') {
            TextByte(static_cast<unsigned char>(symbol));
            return;
        }
        if (symbol == '\r' || symbol == '\n') {
            ControlWord({"par"});
            return;
        }
        ControlWord({std::string_view(&symbol, 1)});
    }

    // Acts on a control word or symbol in the current destination. The data of
    // a \binN is skipped everywhere; words inside an ignored group and words
    // that stand as the fallback of a \uN do nothing.
    void ControlWord(const TControl& control) {
        const TWord word = LookupWord(control.Name);
        if (word == TWord::Binary) {
            const std::size_t length =
                control.Parameter > 0 ? static_cast<std::size_t>(control.Parameter) : 0;
            Pos_ += std::min(length, Input_.size() - Pos_);
            return;
        }
        if (Skipping()) {
            return;
        }
        if (PendingSkip_ > 0) {
            --PendingSkip_;
            return;
        }
        switch (State_.Destination) {
        case TDestination::FontTable:
            FontTableWord(word, control);
            break;
        case TDestination::ColorTable:
            ColorTableWord(word, control);
            break;
        default:
            TextWord(word, control);
            break;
        }
    }

    // ---- destinations ----

    bool Destination(TWord word) {
        switch (word) {
        case TWord::FontTable:
            State_.Destination = TDestination::FontTable;
            return true;
        case TWord::ColorTable:
            State_.Destination = TDestination::ColorTable;
            return true;
        case TWord::SkippedDestination:
        case TWord::Ignorable:
            State_.Destination = TDestination::Skip;
            return true;
        default:
            return false;
        }
    }

    void FontTableWord(TWord word, const TControl& control) {
        if (Destination(word)) {
            return;
        }
        switch (word) {
        case TWord::Font:
            FinishFontEntry();
            FontId_ = control.Parameter;
            break;
        case TWord::FontCharset:
            FontCodePage_ = CodePageFromCharset(control.Parameter);
            break;
        case TWord::CodePage:
            if (const auto codePage = CodePageFromNumber(control.Parameter)) {
                FontCodePage_ = codePage;
            }
            break;
        case TWord::Unicode:
            UnicodeChar(control.Parameter);
            break;
        default:
            break;
        }
    }

    void FinishFontEntry() {
        if (FontId_ && Fonts_.size() < Limits_.MaxTableEntries) {
            const auto first = FontName_.find_first_not_of(' ');
            const auto last = FontName_.find_last_not_of(' ');
            TFontEntry& entry = Fonts_[*FontId_];
            entry.Name =
                first == std::string::npos ? "" : FontName_.substr(first, last - first + 1);
            entry.CodePage = FontCodePage_;
        }
        FontId_.reset();
        FontCodePage_.reset();
        FontName_.clear();
    }

    void ColorTableWord(TWord word, const TControl& control) {
        if (Destination(word)) {
            return;
        }
        const auto component = static_cast<std::uint8_t>(Clamp(control.Parameter, 0, 255));
        switch (word) {
        case TWord::Red:
            PendingColor_.Red = component;
            break;
        case TWord::Green:
            PendingColor_.Green = component;
            break;
        case TWord::Blue:
            PendingColor_.Blue = component;
            break;
        default:
            return;
        }
        PendingColorSet_ = true;
    }

    // ---- text ----

    TCodePage CurrentCodePage() const {
        const int font = State_.Char.Font >= 0 ? State_.Char.Font : DefaultFont_;
        const auto it = Fonts_.find(font);
        if (it != Fonts_.end() && it->second.CodePage) {
            return *it->second.CodePage;
        }
        return DocumentCodePage_;
    }

    // A byte of text as it stands in the file (not escaped).
    void TextByte(unsigned char byte) {
        if (Skipping()) {
            return;
        }
        if (PendingSkip_ > 0) {
            --PendingSkip_;
            return;
        }
        EncodedByte(byte);
    }

    // A byte of text in the current code page.
    void EncodedByte(unsigned char byte) {
        if (Skipping()) {
            return;
        }
        if (State_.Destination == TDestination::FontTable) {
            if (byte == ';') {
                FinishFontEntry();
            } else {
                AppendFontName(DecodeByte(byte, FontCodePage_.value_or(DocumentCodePage_)));
            }
            return;
        }
        if (State_.Destination == TDestination::ColorTable) {
            if (byte == ';') {
                FinishColor();
            }
            return;
        }
        if (byte < 0x20 && byte != '\t') {
            return;
        }
        AppendChar(DecodeByte(byte, CurrentCodePage()));
    }

    void AppendFontName(char32_t ch) {
        if (FontName_.size() < kMaxFontNameBytes && ch >= 0x20) {
            course::AppendUtf8(FontName_, ch);
        }
    }

    void FinishColor() {
        if (Colors_.size() < Limits_.MaxTableEntries) {
            Colors_.push_back(PendingColorSet_ ? std::optional(PendingColor_) : std::nullopt);
        }
        PendingColor_ = {};
        PendingColorSet_ = false;
    }

    // \uN: signed 16-bit in the file; two in a row may form a surrogate pair.
    void UnicodeChar(int value) {
        PendingSkip_ = State_.UnicodeSkip;
        if (value < 0) {
            value += 0x10000;
        }
        char32_t ch = value >= 0 && value <= 0x10FFFF ? static_cast<char32_t>(value) : 0xFFFD;
        if (IsHighSurrogate(ch)) {
            FlushHighSurrogate();
            HighSurrogate_ = ch;
            return;
        }
        if (IsLowSurrogate(ch) && HighSurrogate_) {
            ch = 0x10000 + ((HighSurrogate_ - 0xD800) << 10) + (ch - 0xDC00);
            HighSurrogate_ = 0;
        }
        if (State_.Destination == TDestination::FontTable) {
            AppendFontName(IsSurrogate(ch) ? course::kReplacementChar : ch);
        } else if (ch >= 0x20 || ch == '\t') {
            AppendChar(ch);
        }
    }

    void FlushHighSurrogate() {
        if (HighSurrogate_) {
            HighSurrogate_ = 0;
            AppendChar(course::kReplacementChar);
        }
    }

    void AppendChar(char32_t ch) {
        if (State_.Destination != TDestination::Text || State_.Char.Hidden) {
            return;
        }
        if (HighSurrogate_ && !IsLowSurrogate(ch)) {
            FlushHighSurrogate();
        }
        if (IsSurrogate(ch)) {
            ch = course::kReplacementChar;
        }
        // A character that would pass the text limit ends the reading before a run is
        // opened for it, so that every run holds text.
        std::string encoded;
        course::AppendUtf8(encoded, ch);
        if (TextBytes_ + encoded.size() > Limits_.MaxTextBytes) {
            Stop();
            return;
        }
        if (Paragraph_.Runs.empty() || RunKey_ != State_.Char) {
            TCharFormat format = ResolveFormat(State_.Char);
            RunKey_ = State_.Char;
            if (Paragraph_.Runs.empty() || !(Paragraph_.Runs.back().Format == format)) {
                if (!CountItem()) {
                    return;
                }
                Paragraph_.Runs.push_back({"", std::move(format)});
            }
        }
        Paragraph_.Runs.back().Text += encoded;
        TextBytes_ += encoded.size();
    }

    TCharFormat ResolveFormat(const TCharKey& key) const {
        TCharFormat format;
        format.Bold = key.Bold;
        format.Italic = key.Italic;
        format.Underline = key.Underline;
        format.Strike = key.Strike;
        format.Position = key.Position;
        format.HalfPoints = key.HalfPoints;
        const auto font = Fonts_.find(key.Font >= 0 ? key.Font : DefaultFont_);
        if (font != Fonts_.end()) {
            format.FontName = font->second.Name;
        }
        format.Color = TableColor(key.Color);
        if (key.Highlight > 0) {
            format.Highlight = TableColor(key.Highlight);
        }
        return format;
    }

    std::optional<TColor> TableColor(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= Colors_.size()) {
            return std::nullopt;
        }
        return Colors_[static_cast<std::size_t>(index)];
    }

    void TextWord(TWord word, const TControl& control) {
        if (Destination(word)) {
            return;
        }
        const bool on = !control.HasParameter || control.Parameter != 0;
        const int twips = Clamp(control.Parameter, -kMaxTwips, kMaxTwips);
        const int space = Clamp(control.Parameter, 0, kMaxTwips);
        TCharKey& ch = State_.Char;
        TParagraphFormat& paragraph = State_.Paragraph;
        switch (word) {
        case TWord::Ansi:
        case TWord::OtherCharset:
            DocumentCodePage_ = TCodePage::Windows1252;
            break;
        case TWord::AnsiCodePage:
            DocumentCodePage_ = CodePageFromNumber(control.Parameter).value_or(DocumentCodePage_);
            break;
        case TWord::DefaultFont:
            DefaultFont_ = control.Parameter;
            break;
        case TWord::Font:
            ch.Font = control.Parameter;
            break;
        case TWord::Plain:
            ch = {};
            break;
        case TWord::Bold:
            ch.Bold = on;
            break;
        case TWord::Italic:
            ch.Italic = on;
            break;
        case TWord::Underline:
            ch.Underline = on;
            break;
        case TWord::UnderlineNone:
            ch.Underline = false;
            break;
        case TWord::Strike:
            ch.Strike = on;
            break;
        case TWord::Superscript:
            ch.Position = on ? TVerticalPosition::Superscript : TVerticalPosition::Normal;
            break;
        case TWord::Subscript:
            ch.Position = on ? TVerticalPosition::Subscript : TVerticalPosition::Normal;
            break;
        case TWord::NoSuperSub:
            ch.Position = TVerticalPosition::Normal;
            break;
        case TWord::Hidden:
            ch.Hidden = on;
            break;
        case TWord::FontSize:
            ch.HalfPoints = control.HasParameter ? Clamp(control.Parameter, 2, kMaxHalfPoints) : 24;
            break;
        case TWord::ForeColor:
            ch.Color = control.Parameter;
            break;
        case TWord::Highlight:
            ch.Highlight = control.Parameter;
            break;
        case TWord::Unicode:
            UnicodeChar(control.Parameter);
            break;
        case TWord::UnicodeSkip:
            State_.UnicodeSkip = Clamp(control.Parameter, 0, 16);
            break;
        case TWord::ParagraphDefault:
            paragraph = {};
            State_.InTable = false;
            break;
        case TWord::Paragraph:
            EndParagraph();
            break;
        case TWord::Line:
            AppendChar(kLineSeparator);
            break;
        case TWord::Tab:
        case TWord::NestedCell:
            AppendChar('\t');
            break;
        case TWord::NestedRow:
            AppendChar(kLineSeparator);
            break;
        case TWord::AlignLeft:
            paragraph.Alignment = TAlignment::Left;
            break;
        case TWord::AlignCenter:
            paragraph.Alignment = TAlignment::Center;
            break;
        case TWord::AlignRight:
            paragraph.Alignment = TAlignment::Right;
            break;
        case TWord::AlignJustify:
            paragraph.Alignment = TAlignment::Justify;
            break;
        case TWord::LeftIndent:
            paragraph.LeftIndent = twips;
            break;
        case TWord::RightIndent:
            paragraph.RightIndent = twips;
            break;
        case TWord::FirstIndent:
            paragraph.FirstIndent = twips;
            break;
        case TWord::SpaceBefore:
            paragraph.SpaceBefore = space;
            break;
        case TWord::SpaceAfter:
            paragraph.SpaceAfter = space;
            break;
        case TWord::RowDefault:
            RowEdges_.clear();
            RowBackgrounds_.clear();
            CellBackground_.reset();
            RowLeft_ = 0;
            RowAlignment_ = TAlignment::Left;
            break;
        case TWord::RowLeft:
            RowLeft_ = twips;
            break;
        case TWord::RowAlignLeft:
            RowAlignment_ = TAlignment::Left;
            break;
        case TWord::RowAlignCenter:
            RowAlignment_ = TAlignment::Center;
            break;
        case TWord::RowAlignRight:
            RowAlignment_ = TAlignment::Right;
            break;
        case TWord::CellRightEdge:
            if (CountItem()) {
                RowEdges_.push_back(Clamp(control.Parameter, 0, 2 * kMaxTwips));
                RowBackgrounds_.push_back(CellBackground_);
                CellBackground_.reset();
            }
            break;
        case TWord::CellBackground:
            CellBackground_ = TableColor(control.Parameter);
            break;
        case TWord::InTable:
            State_.InTable = true;
            break;
        case TWord::Cell:
            EndCell();
            break;
        case TWord::Row:
            EndRow();
            break;
        default:
            SpecialChar(word);
            break;
        }
    }

    void SpecialChar(TWord word) {
        static constexpr std::pair<TWord, char32_t> kChars[] = {
            {TWord::EmDash, U'\u2014'},           {TWord::EnDash, U'\u2013'},
            {TWord::Bullet, U'\u2022'},           {TWord::LeftQuote, U'\u2018'},
            {TWord::RightQuote, U'\u2019'},       {TWord::LeftDoubleQuote, U'\u201C'},
            {TWord::RightDoubleQuote, U'\u201D'}, {TWord::EmSpace, U'\u2003'},
            {TWord::EnSpace, U'\u2002'},          {TWord::QuarterEmSpace, U'\u2005'},
            {TWord::NonBreakingSpace, U'\u00A0'}, {TWord::NonBreakingHyphen, U'\u2011'},
            {TWord::SoftHyphen, U'\u00AD'},
        };
        for (const auto& [known, ch] : kChars) {
            if (known == word) {
                AppendChar(ch);
                return;
            }
        }
    }

    // ---- blocks ----

    bool CountItem() {
        if (++Items_ > Limits_.MaxItems) {
            Stop();
            return false;
        }
        return true;
    }

    void Stop() {
        Stopped_ = true;
        Document_.Truncated = true;
    }

    TParagraph TakeParagraph() {
        TParagraph paragraph = std::move(Paragraph_);
        paragraph.Format = State_.Paragraph;
        Paragraph_ = {};
        return paragraph;
    }

    void EndParagraph() {
        FlushHighSurrogate();
        if (!CountItem()) {
            return;
        }
        if (State_.InTable) {
            Cell_.Paragraphs.push_back(TakeParagraph());
            return;
        }
        FlushTable();
        Document_.Blocks.push_back(TakeParagraph());
    }

    void EndCell() {
        FlushHighSurrogate();
        if (!CountItem()) {
            return;
        }
        Cell_.Paragraphs.push_back(TakeParagraph());
        CloseCell();
    }

    void CloseCell() {
        Row_.Cells.push_back(std::move(Cell_));
        Cell_ = {};
    }

    // A row ends at \row, or where a paragraph outside the table or the end of
    // the input shows that its \row is missing.
    void EndRow() {
        if (!Paragraph_.Runs.empty()) {
            EndCell();
        } else if (!Cell_.Paragraphs.empty()) {
            CloseCell();
        }
        if (Row_.Cells.empty() || Stopped_ || !CountItem()) {
            return;
        }
        Row_.Left = RowLeft_;
        Row_.Alignment = RowAlignment_;
        Row_.CellRightEdges = RowEdges_;
        Row_.CellBackgrounds = RowBackgrounds_;
        Table_.Rows.push_back(std::move(Row_));
        Row_ = {};
    }

    void FlushTable() {
        if (!Row_.Cells.empty() || !Cell_.Paragraphs.empty()) {
            EndRow();
        }
        if (!Table_.Rows.empty()) {
            Document_.Blocks.push_back(std::move(Table_));
            Table_ = {};
        }
    }

    void Finish() {
        EndLastParagraph();
        FlushTable();
    }

    // The last paragraph of a document often has no \par.
    void EndLastParagraph() {
        FlushHighSurrogate();
        const bool inTable = State_.InTable || !Cell_.Paragraphs.empty() || !Row_.Cells.empty();
        if (!Paragraph_.Runs.empty() && inTable) {
            EndRow();
        } else if (!Paragraph_.Runs.empty()) {
            FlushTable();
            Document_.Blocks.push_back(TakeParagraph());
        }
    }

    std::string_view Input_;
    TRtfLimits Limits_;
    std::size_t Pos_ = 0;
    bool Stopped_ = false;        // a limit was reached
    bool DocumentClosed_ = false; // the outermost group has closed

    TState State_;
    std::vector<TState> Stack_;
    int Overflow_ = 0;    // groups opened beyond the depth limit, not yet closed
    int PendingSkip_ = 0; // fallback characters of a \uN still to skip
    char32_t HighSurrogate_ = 0;

    TCodePage DocumentCodePage_ = TCodePage::Windows1252;
    int DefaultFont_ = 0;
    std::map<int, TFontEntry> Fonts_;
    std::optional<int> FontId_;
    std::optional<TCodePage> FontCodePage_;
    std::string FontName_;
    std::vector<std::optional<TColor>> Colors_;
    TColor PendingColor_;
    bool PendingColorSet_ = false;

    TRtfDocument Document_;
    TParagraph Paragraph_;
    TCharKey RunKey_;
    TTableCell Cell_;
    TTableRow Row_;
    TTable Table_;
    std::vector<int> RowEdges_;
    std::vector<std::optional<TColor>> RowBackgrounds_;
    std::optional<TColor> CellBackground_; // for the next \cellx
    int RowLeft_ = 0;
    TAlignment RowAlignment_ = TAlignment::Left;
    std::size_t Items_ = 0;
    std::size_t TextBytes_ = 0;
};

} // namespace

TRtfDocument ReadRtf(std::string_view bytes, const TRtfLimits& limits) {
    return TReader(bytes, limits).Read();
}

} // namespace rtf
