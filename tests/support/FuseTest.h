#pragma once
// A GoogleTest suite run once per classroom file system (FAT16, FAT32, exFAT), each
// mounted with FUSE for the test; where it cannot be mounted the test is skipped.
//   class MyTest : public course::testing::TFuseTest {};
//   TEST_P(MyTest, Writes) { ... Root() ... }
//   COURSE_FUSE_FILE_SYSTEMS(MyTest);

#include "tests/support/FuseImage.h"

#include <gtest/gtest.h>

#include <ostream>

namespace course::testing {

class TFuseTest : public ::testing::TestWithParam<TFuseImage::TKind> {
protected:
    void SetUp() override {
        std::string whyNot;
        Image_ = TFuseImage::Mount(GetParam(), whyNot);
        if (!Image_) {
            GTEST_SKIP() << whyNot;
        }
    }
    void TearDown() override { Image_.reset(); }

    // The root folder of the mounted file system.
    std::filesystem::path Root() const { return Image_->Root(); }
    // fusefat takes only ASCII names (a FAT stick in the classroom takes any).
    bool AsciiNamesOnly() const { return GetParam() != TFuseImage::TKind::Exfat; }

private:
    std::unique_ptr<TFuseImage> Image_;
};

// How GoogleTest names the file system in a test's description.
inline void PrintTo(TFuseImage::TKind kind, std::ostream* out) {
    *out << TFuseImage::Name(kind);
}

inline std::string FuseTestName(const ::testing::TestParamInfo<TFuseImage::TKind>& info) {
    return TFuseImage::Name(info.param);
}

} // namespace course::testing

#define COURSE_FUSE_FILE_SYSTEMS(suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(FileSystems, suite,                                                   \
                             ::testing::Values(course::testing::TFuseImage::TKind::Fat16,          \
                                               course::testing::TFuseImage::TKind::Fat32,          \
                                               course::testing::TFuseImage::TKind::Exfat),         \
                             course::testing::FuseTestName)
