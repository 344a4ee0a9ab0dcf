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
    TReader(std::string_view input, const TRtfLimits& limits) : Input(input), Limits(limits) {}

    TRtfDocument Read() {
        while (Pos < Input.size() && !Stopped && !DocumentClosed) {
            const char c = Input[Pos];
            if (c == '{') {
                ++Pos;
                OpenGroup();
            } else if (c == '}') {
                ++Pos;
                CloseGroup();
            } else if (c == '\\') {
                ++Pos;
                ReadControl();
            } else {
                ++Pos;
                if (c != '\r' && c != '\n') {
                    TextByte(static_cast<unsigned char>(c));
                }
            }
        }
        Finish();
        return std::move(Document);
    }

private:
    // ---- syntax ----

    void OpenGroup() {
        PendingSkip = 0;
        if (Overflow > 0 || Stack.size() >= static_cast<std::size_t>(Limits.MaxGroupDepth)) {
            ++Overflow;
            Document.Truncated = true;
            return;
        }
        Stack.push_back(State);
    }

    void CloseGroup() {
        PendingSkip = 0;
        if (Overflow > 0) {
            --Overflow;
            return;
        }
        if (Stack.empty()) {
            return; // an unbalanced closing brace
        }
        if (State.Destination == TDestination::FontTable) {
            FinishFontEntry();
        }
        const bool documentEnds = Stack.size() == 1;
        if (documentEnds) {
            EndLastParagraph(); // with the properties of the document's group
        }
        State = Stack.back();
        Stack.pop_back();
        if (documentEnds) {
            DocumentClosed = true; // what follows the document's group is not part of it
        }
    }

    bool Skipping() const { return Overflow > 0 || State.Destination == TDestination::Skip; }

    void ReadControl() {
        if (Pos >= Input.size()) {
            return;
        }
        const char first = Input[Pos];
        if (first == '\'') {
            ++Pos;
            ReadHexByte();
            return;
        }
        if (!IsLetter(first)) {
            ++Pos;
            ControlSymbol(first);
            return;
        }
        const std::size_t start = Pos;
        while (Pos < Input.size() && IsLetter(Input[Pos])) {
            ++Pos;
        }
        TControl control;
        control.Name = Input.substr(start, Pos - start);
        bool negative = false;
        if (Pos + 1 < Input.size() && Input[Pos] == '-' && IsDigit(Input[Pos + 1])) {
            negative = true;
            ++Pos;
        }
        if (Pos < Input.size() && IsDigit(Input[Pos])) {
            control.HasParameter = true;
            long long value = 0;
            while (Pos < Input.size() && IsDigit(Input[Pos])) {
                value = std::min<long long>(value * 10 + (Input[Pos] - '0'), kMaxParameter);
                ++Pos;
            }
            control.Parameter = static_cast<int>(negative ? -value : value);
        }
        if (Pos < Input.size() && Input[Pos] == ' ') {
            ++Pos;
        }
        if (control.Name.size() > kMaxControlWordLength) {
            control.Name = {};
        }
        ControlWord(control);
    }

    void ReadHexByte() {
        if (Pos + 1 >= Input.size() || HexValue(Input[Pos]) < 0 || HexValue(Input[Pos + 1]) < 0) {
            return; // a broken \' escape: the characters after it are read as they are
        }
        const int byte = HexValue(Input[Pos]) * 16 + HexValue(Input[Pos + 1]);
        Pos += 2;
        if (PendingSkip > 0) {
            --PendingSkip;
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
            Pos += std::min(length, Input.size() - Pos);
            return;
        }
        if (Skipping()) {
            return;
        }
        if (PendingSkip > 0) {
            --PendingSkip;
            return;
        }
        switch (State.Destination) {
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
            State.Destination = TDestination::FontTable;
            return true;
        case TWord::ColorTable:
            State.Destination = TDestination::ColorTable;
            return true;
        case TWord::SkippedDestination:
        case TWord::Ignorable:
            State.Destination = TDestination::Skip;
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
            FontId = control.Parameter;
            break;
        case TWord::FontCharset:
            FontCodePage = CodePageFromCharset(control.Parameter);
            break;
        case TWord::CodePage:
            if (const auto codePage = CodePageFromNumber(control.Parameter)) {
                FontCodePage = codePage;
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
        if (FontId && Fonts.size() < Limits.MaxTableEntries) {
            const auto first = FontName.find_first_not_of(' ');
            const auto last = FontName.find_last_not_of(' ');
            TFontEntry& entry = Fonts[*FontId];
            entry.Name = first == std::string::npos ? "" : FontName.substr(first, last - first + 1);
            entry.CodePage = FontCodePage;
        }
        FontId.reset();
        FontCodePage.reset();
        FontName.clear();
    }

    void ColorTableWord(TWord word, const TControl& control) {
        if (Destination(word)) {
            return;
        }
        const auto component = static_cast<std::uint8_t>(Clamp(control.Parameter, 0, 255));
        switch (word) {
        case TWord::Red:
            PendingColor.Red = component;
            break;
        case TWord::Green:
            PendingColor.Green = component;
            break;
        case TWord::Blue:
            PendingColor.Blue = component;
            break;
        default:
            return;
        }
        PendingColorSet = true;
    }

    // ---- text ----

    TCodePage CurrentCodePage() const {
        const int font = State.Char.Font >= 0 ? State.Char.Font : DefaultFont;
        const auto it = Fonts.find(font);
        if (it != Fonts.end() && it->second.CodePage) {
            return *it->second.CodePage;
        }
        return DocumentCodePage;
    }

    // A byte of text as it stands in the file (not escaped).
    void TextByte(unsigned char byte) {
        if (Skipping()) {
            return;
        }
        if (PendingSkip > 0) {
            --PendingSkip;
            return;
        }
        EncodedByte(byte);
    }

    // A byte of text in the current code page.
    void EncodedByte(unsigned char byte) {
        if (Skipping()) {
            return;
        }
        if (State.Destination == TDestination::FontTable) {
            if (byte == ';') {
                FinishFontEntry();
            } else {
                AppendFontName(DecodeByte(byte, FontCodePage.value_or(DocumentCodePage)));
            }
            return;
        }
        if (State.Destination == TDestination::ColorTable) {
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
        if (FontName.size() < kMaxFontNameBytes && ch >= 0x20) {
            course::AppendUtf8(FontName, ch);
        }
    }

    void FinishColor() {
        if (Colors.size() < Limits.MaxTableEntries) {
            Colors.push_back(PendingColorSet ? std::optional(PendingColor) : std::nullopt);
        }
        PendingColor = {};
        PendingColorSet = false;
    }

    // \uN: signed 16-bit in the file; two in a row may form a surrogate pair.
    void UnicodeChar(int value) {
        PendingSkip = State.UnicodeSkip;
        if (value < 0) {
            value += 0x10000;
        }
        char32_t ch = value >= 0 && value <= 0x10FFFF ? static_cast<char32_t>(value) : 0xFFFD;
        if (IsHighSurrogate(ch)) {
            FlushHighSurrogate();
            HighSurrogate = ch;
            return;
        }
        if (IsLowSurrogate(ch) && HighSurrogate) {
            ch = 0x10000 + ((HighSurrogate - 0xD800) << 10) + (ch - 0xDC00);
            HighSurrogate = 0;
        }
        if (State.Destination == TDestination::FontTable) {
            AppendFontName(IsSurrogate(ch) ? course::kReplacementChar : ch);
        } else if (ch >= 0x20 || ch == '\t') {
            AppendChar(ch);
        }
    }

    void FlushHighSurrogate() {
        if (HighSurrogate) {
            HighSurrogate = 0;
            AppendChar(course::kReplacementChar);
        }
    }

    void AppendChar(char32_t ch) {
        if (State.Destination != TDestination::Text || State.Char.Hidden) {
            return;
        }
        if (HighSurrogate && !IsLowSurrogate(ch)) {
            FlushHighSurrogate();
        }
        if (IsSurrogate(ch)) {
            ch = course::kReplacementChar;
        }
        // A character that would pass the text limit ends the reading before a run is
        // opened for it, so that every run holds text.
        std::string encoded;
        course::AppendUtf8(encoded, ch);
        if (TextBytes + encoded.size() > Limits.MaxTextBytes) {
            Stop();
            return;
        }
        if (Paragraph.Runs.empty() || RunKey != State.Char) {
            TCharFormat format = ResolveFormat(State.Char);
            RunKey = State.Char;
            if (Paragraph.Runs.empty() || !(Paragraph.Runs.back().Format == format)) {
                if (!CountItem()) {
                    return;
                }
                Paragraph.Runs.push_back({"", std::move(format)});
            }
        }
        Paragraph.Runs.back().Text += encoded;
        TextBytes += encoded.size();
    }

    TCharFormat ResolveFormat(const TCharKey& key) const {
        TCharFormat format;
        format.Bold = key.Bold;
        format.Italic = key.Italic;
        format.Underline = key.Underline;
        format.Strike = key.Strike;
        format.Position = key.Position;
        format.HalfPoints = key.HalfPoints;
        const auto font = Fonts.find(key.Font >= 0 ? key.Font : DefaultFont);
        if (font != Fonts.end()) {
            format.FontName = font->second.Name;
        }
        format.Color = TableColor(key.Color);
        if (key.Highlight > 0) {
            format.Highlight = TableColor(key.Highlight);
        }
        return format;
    }

    std::optional<TColor> TableColor(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= Colors.size()) {
            return std::nullopt;
        }
        return Colors[static_cast<std::size_t>(index)];
    }

    void TextWord(TWord word, const TControl& control) {
        if (Destination(word)) {
            return;
        }
        const bool on = !control.HasParameter || control.Parameter != 0;
        const int twips = Clamp(control.Parameter, -kMaxTwips, kMaxTwips);
        const int space = Clamp(control.Parameter, 0, kMaxTwips);
        TCharKey& ch = State.Char;
        TParagraphFormat& paragraph = State.Paragraph;
        switch (word) {
        case TWord::Ansi:
        case TWord::OtherCharset:
            DocumentCodePage = TCodePage::Windows1252;
            break;
        case TWord::AnsiCodePage:
            DocumentCodePage = CodePageFromNumber(control.Parameter).value_or(DocumentCodePage);
            break;
        case TWord::DefaultFont:
            DefaultFont = control.Parameter;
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
            State.UnicodeSkip = Clamp(control.Parameter, 0, 16);
            break;
        case TWord::ParagraphDefault:
            paragraph = {};
            State.InTable = false;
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
            RowEdges.clear();
            RowBackgrounds.clear();
            CellBackground.reset();
            RowLeft = 0;
            RowAlignment = TAlignment::Left;
            break;
        case TWord::RowLeft:
            RowLeft = twips;
            break;
        case TWord::RowAlignLeft:
            RowAlignment = TAlignment::Left;
            break;
        case TWord::RowAlignCenter:
            RowAlignment = TAlignment::Center;
            break;
        case TWord::RowAlignRight:
            RowAlignment = TAlignment::Right;
            break;
        case TWord::CellRightEdge:
            if (CountItem()) {
                RowEdges.push_back(Clamp(control.Parameter, 0, 2 * kMaxTwips));
                RowBackgrounds.push_back(CellBackground);
                CellBackground.reset();
            }
            break;
        case TWord::CellBackground:
            CellBackground = TableColor(control.Parameter);
            break;
        case TWord::InTable:
            State.InTable = true;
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
        if (++Items > Limits.MaxItems) {
            Stop();
            return false;
        }
        return true;
    }

    void Stop() {
        Stopped = true;
        Document.Truncated = true;
    }

    TParagraph TakeParagraph() {
        TParagraph paragraph = std::move(Paragraph);
        paragraph.Format = State.Paragraph;
        Paragraph = {};
        return paragraph;
    }

    void EndParagraph() {
        FlushHighSurrogate();
        if (!CountItem()) {
            return;
        }
        if (State.InTable) {
            Cell.Paragraphs.push_back(TakeParagraph());
            return;
        }
        FlushTable();
        Document.Blocks.push_back(TakeParagraph());
    }

    void EndCell() {
        FlushHighSurrogate();
        if (!CountItem()) {
            return;
        }
        Cell.Paragraphs.push_back(TakeParagraph());
        CloseCell();
    }

    void CloseCell() {
        Row.Cells.push_back(std::move(Cell));
        Cell = {};
    }

    // A row ends at \row, or where a paragraph outside the table or the end of
    // the input shows that its \row is missing.
    void EndRow() {
        if (!Paragraph.Runs.empty()) {
            EndCell();
        } else if (!Cell.Paragraphs.empty()) {
            CloseCell();
        }
        if (Row.Cells.empty() || Stopped || !CountItem()) {
            return;
        }
        Row.Left = RowLeft;
        Row.Alignment = RowAlignment;
        Row.CellRightEdges = RowEdges;
        Row.CellBackgrounds = RowBackgrounds;
        Table.Rows.push_back(std::move(Row));
        Row = {};
    }

    void FlushTable() {
        if (!Row.Cells.empty() || !Cell.Paragraphs.empty()) {
            EndRow();
        }
        if (!Table.Rows.empty()) {
            Document.Blocks.push_back(std::move(Table));
            Table = {};
        }
    }

    void Finish() {
        EndLastParagraph();
        FlushTable();
    }

    // The last paragraph of a document often has no \par.
    void EndLastParagraph() {
        FlushHighSurrogate();
        const bool inTable = State.InTable || !Cell.Paragraphs.empty() || !Row.Cells.empty();
        if (!Paragraph.Runs.empty() && inTable) {
            EndRow();
        } else if (!Paragraph.Runs.empty()) {
            FlushTable();
            Document.Blocks.push_back(TakeParagraph());
        }
    }

    std::string_view Input;
    TRtfLimits Limits;
    std::size_t Pos = 0;
    bool Stopped = false;        // a limit was reached
    bool DocumentClosed = false; // the outermost group has closed

    TState State;
    std::vector<TState> Stack;
    int Overflow = 0;    // groups opened beyond the depth limit, not yet closed
    int PendingSkip = 0; // fallback characters of a \uN still to skip
    char32_t HighSurrogate = 0;

    TCodePage DocumentCodePage = TCodePage::Windows1252;
    int DefaultFont = 0;
    std::map<int, TFontEntry> Fonts;
    std::optional<int> FontId;
    std::optional<TCodePage> FontCodePage;
    std::string FontName;
    std::vector<std::optional<TColor>> Colors;
    TColor PendingColor;
    bool PendingColorSet = false;

    TRtfDocument Document;
    TParagraph Paragraph;
    TCharKey RunKey;
    TTableCell Cell;
    TTableRow Row;
    TTable Table;
    std::vector<int> RowEdges;
    std::vector<std::optional<TColor>> RowBackgrounds;
    std::optional<TColor> CellBackground; // for the next \cellx
    int RowLeft = 0;
    TAlignment RowAlignment = TAlignment::Left;
    std::size_t Items = 0;
    std::size_t TextBytes = 0;
};

} // namespace

TRtfDocument ReadRtf(std::string_view bytes, const TRtfLimits& limits) {
    return TReader(bytes, limits).Read();
}

} // namespace rtf
