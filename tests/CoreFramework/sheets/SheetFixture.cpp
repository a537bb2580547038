/*
 * Sets up and clears the files and shared caches that the sheet tests work on; SetUp() puts the
 * private directory on the search path and writes the picture that texture() later loads by its
 * bare name.
 */
#include "SheetFixture.h"

#include <vector>

#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "renderer/TextureCache.h"

namespace sheettest {

void SheetTest::SetUp() {
  // true puts the directory at the front, so its files win over others of the same name.
  cocos2d::FileUtils::getInstance()->addSearchPath(dir.path(), true);
  writeImage("sheet.png");
}

void SheetTest::TearDown() {
  cocos2d::SpriteFrameCache::destroyInstance();
  cocos2d::Director::getInstance()->getTextureCache()->removeAllTextures();
  // Destroying the instance also drops the search path added in SetUp().
  cocos2d::FileUtils::destroyInstance();
}

void SheetTest::writeImage(const std::string& name) const {
  // Four bytes of 255 for each of 64 x 32 pixels: 8192 bytes of opaque white.
  std::vector<unsigned char> pixels(64 * 32 * 4, 255);
  auto* image = new cocos2d::Image();
  image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 64, 32, 8, false);
  image->saveToFile(dir.file(name), false);
  image->release();
}

cocos2d::Texture2D* SheetTest::texture() const {
  return cocos2d::Director::getInstance()->getTextureCache()->addImage("sheet.png");
}

cocos2d::SpriteFrame* SheetTest::frame(const std::string& name) const {
  return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

}  // namespace sheettest
