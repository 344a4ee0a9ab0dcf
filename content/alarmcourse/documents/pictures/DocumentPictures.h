#pragma once
// The pictures of the theory and example documents of alarmcourse, drawn by
// code. Each picture paints the whole canvas of its size; the program
// alarm_document_pictures writes them as PNG files beside the pages.

#include <QPainter>
#include <QSize>

#include <span>
#include <string_view>

namespace docpictures {

using DrawFn = void (*)(QPainter& painter, QSize size);

struct TDocumentPicture {
    const char* Name; // file name without ".png"
    QSize Size;
    DrawFn Draw;
};

std::span<const TDocumentPicture> BitPictures();   // bip8, overhead, bytes
std::span<const TDocumentPicture> PathPictures();  // ais, rdi, transfer, rei
std::span<const TDocumentPicture> StatePictures(); // frame, pointer

} // namespace docpictures
