// Reads arbitrary bytes as a sprite sheet's description in each of its three layouts: the atlas
// text, the XML sheet and the property-list frames. The first byte picks the layout.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "platform/Plist.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/TextureCache.h"

namespace {

// Creates a fresh temporary folder holding one generated picture and adds it to the search paths,
// so the target can open both the texture and the sheet it writes by bare file name.
std::string prepareDirectory() {
  cocos2d::setLogSink([](const std::string&) {});
  std::string dir = (std::filesystem::temp_directory_path() / "fuzz-sheets-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so from here on dir holds the real folder
  // name.
  if (!::mkdtemp(dir.data())) std::abort();
  std::vector<unsigned char> pixels(16 * 16 * 4, 200);
  auto* image = new cocos2d::Image();
  image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 16, 16, 8, false);
  image->saveToFile(dir + "/sheet.png", false);
  image->release();
  cocos2d::FileUtils::getInstance()->addSearchPath(dir, true);
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static local, so the folder and picture are made on the first call and reused by later ones.
  static const std::string dir = prepareDirectory();
  // Must come before data[0] is read and before size - 1, which would wrap around for an empty
  // input.
  if (size == 0) return 0;
  cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage("sheet.png");
  if (!texture) std::abort();
  cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
  // Byte 5 gives layout 2; byte 4 gives layout 1 with flags 1, and byte 6 layout 0 with flags 0.
  const unsigned layout = data[0] % 3u;
  const unsigned flags = (data[0] / 3u) & 1u;
  const char* body = reinterpret_cast<const char*>(data + 1);
  const size_t length = size - 1;
  if (layout == 2) {
    cocos2d::Value root;
    if (cocos2d::Plist::read(body, length, &root, "fuzz") && root.getType() == cocos2d::Value::Type::MAP)
      cache->addSpriteFramesWithDictionary(root.asValueMap(), texture);
  } else {
    const std::string name = layout == 0 ? "fuzz.atlas" : "fuzz.xml";
    // The two text loaders take a file name rather than bytes, so the body goes through the folder
    // on the search path, replacing the previous input's file.
    if (!cocos2d::AtomicFile::write(dir + "/" + name, body, length)) std::abort();
    if (layout == 0)
      qzutil::SpriteSheetParser::loadSpriteSheet_LibGDX(name, texture, cache, flags);
    else
      qzutil::SpriteSheetParser::loadSpriteSheet_SimpleXml(name, texture, cache, flags);
  }
  // The frame cache is shared by the whole process; emptying it keeps one input's frames out of
  // the next run.
  cache->removeSpriteFrames();
  return 0;
}
