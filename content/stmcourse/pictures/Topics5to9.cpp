#include "content/stmcourse/pictures/Pictures.h"

namespace pictures {

std::span<const TPictureAsset> TopicPictures5to9() {
    return {};
}

} // namespace pictures
