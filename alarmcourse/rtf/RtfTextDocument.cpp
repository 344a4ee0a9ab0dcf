#include "alarmcourse/rtf/RtfTextDocument.h"

#include "alarmcourse/rtf/RtfReader.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextTable>
#include <QTextTableFormat>

namespace {

constexpr double kTwipsPerPixel = 15.0; // 1440 twips and 96 pixels to the inch

QColor ToQColor(const rtf::TColor& color) {
    return QColor(color.Red, color.Green, color.Blue);
}

QTextCharFormat CharFormat(const rtf::TCharFormat& source) {
    QTextCharFormat format;
    format.setFontWeight(source.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(source.Italic);
    format.setFontUnderline(source.Underline);
    format.setFontStrikeOut(source.Strike);
    switch (source.Position) {
    case rtf::TVerticalPosition::Superscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        break;
    case rtf::TVerticalPosition::Subscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        break;
    case rtf::TVerticalPosition::Normal:
        break;
    }
    format.setFontPointSize(source.HalfPoints / 2.0);
    if (!source.FontName.empty()) {
        format.setFontFamilies(QStringList{QString::fromStdString(source.FontName)});
    }
    if (source.Color) {
        format.setForeground(ToQColor(*source.Color));
    }
    if (source.Highlight) {
        format.setBackground(ToQColor(*source.Highlight));
    }
    return format;
}

Qt::Alignment ToQtAlignment(rtf::TAlignment alignment) {
    switch (alignment) {
    case rtf::TAlignment::Center:
        return Qt::AlignHCenter;
    case rtf::TAlignment::Right:
        return Qt::AlignRight;
    case rtf::TAlignment::Justify:
        return Qt::AlignJustify;
    case rtf::TAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextBlockFormat BlockFormat(const rtf::TParagraphFormat& source) {
    QTextBlockFormat format;
    format.setAlignment(ToQtAlignment(source.Alignment));
    format.setLeftMargin(source.LeftIndent / kTwipsPerPixel);
    format.setRightMargin(source.RightIndent / kTwipsPerPixel);
    format.setTextIndent(source.FirstIndent / kTwipsPerPixel);
    format.setTopMargin(source.SpaceBefore / kTwipsPerPixel);
    format.setBottomMargin(source.SpaceAfter / kTwipsPerPixel);
    return format;
}

QTextTableFormat TableFormat(const rtf::TTable& table, int columns) {
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    // The table stands in the column as its first row does (\trqc, \trqr).
    const rtf::TTableRow& first = table.Rows.front();
    format.setAlignment(ToQtAlignment(first.Alignment));
    // Column widths from the first row's \cellx, when they describe every column.
    const std::vector<int>& edges = first.CellRightEdges;
    if (static_cast<int>(edges.size()) == columns) {
        QList<QTextLength> widths;
        int left = first.Left;
        for (int edge : edges) {
            if (edge <= left) {
                return format;
            }
            widths.append(QTextLength(QTextLength::FixedLength, (edge - left) / kTwipsPerPixel));
            left = edge;
        }
        format.setColumnWidthConstraints(widths);
    }
    return format;
}

// Writes blocks at a cursor that stands in an empty block (of the document or
// of a table cell); the first paragraph takes that block.
class TBlockWriter {
public:
    explicit TBlockWriter(QTextCursor cursor) : Cursor_(std::move(cursor)) {}

    void Write(const std::vector<rtf::TBlock>& blocks) {
        for (const rtf::TBlock& block : blocks) {
            if (const auto* paragraph = std::get_if<rtf::TParagraph>(&block)) {
                Write(*paragraph);
            } else {
                Write(std::get<rtf::TTable>(block));
            }
        }
    }

    void Write(const std::vector<rtf::TParagraph>& paragraphs) {
        for (const rtf::TParagraph& paragraph : paragraphs) {
            Write(paragraph);
        }
    }

private:
    void Write(const rtf::TParagraph& paragraph) {
        if (!EmptyBlock_) {
            Cursor_.insertBlock();
        }
        Cursor_.setBlockFormat(BlockFormat(paragraph.Format));
        if (!paragraph.Runs.empty()) {
            Cursor_.setBlockCharFormat(CharFormat(paragraph.Runs.front().Format));
        }
        for (const rtf::TRun& run : paragraph.Runs) {
            Cursor_.insertText(QString::fromStdString(run.Text), CharFormat(run.Format));
        }
        EmptyBlock_ = false;
    }

    void Write(const rtf::TTable& table) {
        const int rows = static_cast<int>(table.Rows.size());
        const int columns = static_cast<int>(table.ColumnCount());
        if (rows == 0 || columns == 0) {
            return;
        }
        if (!EmptyBlock_) {
            Cursor_.insertBlock();
        }
        // The table goes before the empty block, which stays after it for what follows.
        QTextTable* qtable = Cursor_.insertTable(rows, columns, TableFormat(table, columns));
        for (int r = 0; r < rows; ++r) {
            const auto& cells = table.Rows[r].Cells;
            const auto& backgrounds = table.Rows[r].CellBackgrounds;
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                QTextTableCell cell = qtable->cellAt(r, c);
                TBlockWriter(cell.firstCursorPosition()).Write(cells[c].Paragraphs);
                // After the text: the cell's format is also its first block's char format.
                if (c < static_cast<int>(backgrounds.size()) && backgrounds[c]) {
                    QTextCharFormat format = cell.format();
                    format.setBackground(ToQColor(*backgrounds[c]));
                    cell.setFormat(format);
                }
            }
        }
        Cursor_ = qtable->lastCursorPosition();
        Cursor_.movePosition(QTextCursor::NextBlock);
        EmptyBlock_ = true;
    }

    QTextCursor Cursor_;
    bool EmptyBlock_ = true;
};

} // namespace

void FillTextDocumentFromRtf(QTextDocument& document, std::string_view rtf) {
    const rtf::TRtfDocument source = rtf::ReadRtf(rtf);
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    TBlockWriter(cursor).Write(source.Blocks);
    cursor.endEditBlock();
}
