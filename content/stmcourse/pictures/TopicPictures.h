#pragma once
// The pictures of the theory topics, drawn by code. Each asset is a function
// that paints the whole picture onto a canvas of the given size (the size of
// the block that shows it); the asset id is "t<topic>.<block name>", and a
// topic's banner is "t<topic>.banner".

#include <QPainter>
#include <QSize>

#include <span>
#include <string_view>

namespace pictures {

using DrawFn = void (*)(QPainter& painter, QSize size);

struct TPictureAsset {
    const char* Id;
    DrawFn Draw;
};

// Every picture asset of the nine topics.
std::span<const TPictureAsset> TopicPictures();

// nullptr for an unknown id.
const TPictureAsset* FindPicture(std::string_view id);

} // namespace pictures
