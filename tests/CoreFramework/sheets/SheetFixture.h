#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"

namespace cocos2d {
class SpriteFrame;
class Texture2D;
}  // namespace cocos2d

namespace sheettest {

// A private resource directory on the search path holding sheet.png (64 x 32); the frame
// cache and texture cache are emptied after every test.
class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a 64 x 32 image under name.
  void writeImage(const std::string& name) const;
  cocos2d::Texture2D* texture() const;
  cocos2d::SpriteFrame* frame(const std::string& name) const;

  dftest::TempDir dir;
};

}  // namespace sheettest
