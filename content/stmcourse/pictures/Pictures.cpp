#include "content/stmcourse/pictures/Pictures.h"

namespace pictures {

const TPictureAsset* FindPicture(std::string_view id) {
    for (auto assets : {TopicPictures1to4(), TopicPictures5to9()}) {
        for (const TPictureAsset& asset : assets) {
            if (id == asset.Id) {
                return &asset;
            }
        }
    }
    return nullptr;
}

} // namespace pictures
