#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "NameList.h"
#include "PngFile.h"
#include "RgbaImage.h"
#include "TempDir.h"

namespace {

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A content step that fails must leave what was there before and no stray temporary file, or the
// next build would take a torn output for a finished one.
TEST(AtomicWrite, FailedWritesLeaveTheOldOutputAndNoTemporary) {
  dftest::TempDir dir;
  const std::string text = dir.file("out/keys.strings");
  ASSERT_TRUE(content::writeWholeFile(text, "first"));
  EXPECT_EQ(contents(text), "first");
  EXPECT_FALSE(std::filesystem::exists(text + ".tmp"));

  // A folder where the output should go: the rename cannot replace it.
  const std::string blocked = dir.file("out/blocked.png");
  std::filesystem::create_directories(blocked + "/inside");
  content::RgbaImage image(2, 2);
  EXPECT_FALSE(content::writePng(blocked, image));
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));
  EXPECT_FALSE(std::filesystem::exists(blocked + ".tmp"));

  // An image that cannot be encoded leaves the previous picture in place.
  const std::string picture = dir.file("out/picture.png");
  ASSERT_TRUE(content::writePng(picture, image));
  const std::string before = contents(picture);
  EXPECT_FALSE(content::writePng(picture, content::RgbaImage()));
  EXPECT_EQ(contents(picture), before);
  EXPECT_FALSE(std::filesystem::exists(picture + ".tmp"));
}

}  // namespace
