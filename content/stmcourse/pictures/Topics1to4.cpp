#include "content/stmcourse/pictures/Pictures.h"

namespace pictures {

std::span<const TPictureAsset> TopicPictures1to4() { return {}; }

} // namespace pictures
