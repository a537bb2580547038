#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "HudWorld.h"
#include "cocos2dextensions/CCColoredProgressTimer.h"
#include "gameobjects/components/HUDComponent.h"
#include "platform/Image.h"
#include "platform/WholeFile.h"
#include "renderer/ImageRegions.h"
#include "renderer/Texture2D.h"

namespace hudtest {
namespace {

class HudTextureTest : public HudWorld {};

// Each texture switch inside a HUD costs a draw call per unit on the map, so everything a HUD draws must
// come from the HUD sheet's page.
TEST_F(HudTextureTest, EveryPartOfAHudDrawsFromTheHudSheetsPage) {
  cocos2d::SpriteFrame* triangle = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("triangle");
  ASSERT_NE(triangle, nullptr);
  cocos2d::Texture2D* page = triangle->getTexture();
  // A tank shows health, fuel, ammunition and its action points; a supply truck the supplies bar.
  for (int templateId : {kTank, kSupplyTruck}) {
    Unit* unit = makeHudUnit(templateId, 0, templateId == kTank ? 5 : 6, 5);
    HUDComponent* hud = hudOf(unit);
    ASSERT_NE(hud, nullptr);
    struct Part {
      const char* name;
      cocos2d::Texture2D* texture;
    };
    auto ofBar = [](CCColoredProgressTimer* bar) { return bar ? bar->getSprite()->getTexture() : nullptr; };
    std::vector<Part> parts = {
        {"badge", hud->getBadge()->getTexture()},
        {"big health bar", ofBar(hud->getBigHealthBar())},
        {"small health preview", ofBar(hud->getSmallHealthPreviewBar())},
        {"action points", hud->getActionPointsLabel()->getTexture()},
        {"countdown", hud->getCountdownLabel() ? hud->getCountdownLabel()->getTexture() : page},
    };
    if (templateId == kTank) {
      parts.push_back({"fuel bar", ofBar(hud->getFuelBar())});
      parts.push_back({"fuel background", ofBar(hud->getFuelBackground())});
      parts.push_back({"ammunition bar", ofBar(hud->getAmmoBar())});
    } else {
      parts.push_back({"supplies bar", ofBar(hud->getSuppliesBar())});
    }
    for (const Part& part : parts) EXPECT_EQ(part.texture, page) << templateId << ": " << part.name;
  }
}

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

bool loadPixels(const std::string& path, Pixels& out) {
  auto* image = new cocos2d::Image();
  const bool ok = image->initWithImageFile(path) && image->getBitPerPixel() == 32;
  if (ok) {
    out.width = image->getWidth();
    out.height = image->getHeight();
    out.rgba.assign(image->getData(), image->getData() + image->getDataLen());
  }
  image->release();
  return ok;
}

const unsigned char* at(const Pixels& p, int x, int y) {
  return &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4];
}

// The packed images must be the images' own files pixel for pixel (the bars are drawn per graphics set,
// the digit map is one file for both), with a ring of repeated edge pixels so filtering at the region's
// border reads the image and not its neighbours on the page.
TEST_F(HudTextureTest, ThePackedImagesAreTheirFilesWithARepeatedEdge) {
  const std::string res = resourceDir();
  struct Set {
    const char* dir;
    const char* barDir;
  };
  for (const Set& set : {Set{"/gfx/", "/"}, Set{"/gfx-hd/gfx/", "/gfx-hd/"}}) {
    Pixels page;
    ASSERT_TRUE(loadPixels(res + set.dir + "hud_Game.png", page)) << set.dir;
    std::string list;
    ASSERT_EQ(cocos2d::WholeFile::read(res + set.dir + "hud_Game.regions", &list), cocos2d::WholeFile::Result::Read);
    const std::vector<cocos2d::ImageRegion> regions =
        cocos2d::parseImageRegions(list, page.width, page.height, "hud_Game.regions");
    std::vector<std::string> names;
    for (const cocos2d::ImageRegion& r : regions) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"gfx/greenBar.PNG", "gfx/neutralBar.PNG", "gfx/numbers.PNG"}))
        << set.dir;
    for (const cocos2d::ImageRegion& region : regions) {
      const std::string file = res + (region.name == "gfx/numbers.PNG" ? "/" : set.barDir) + region.name;
      Pixels own;
      ASSERT_TRUE(loadPixels(file, own)) << file;
      ASSERT_EQ(own.width, region.width) << file;
      ASSERT_EQ(own.height, region.height) << file;
      ASSERT_GE(region.x, 1);
      ASSERT_GE(region.y, 1);
      ASSERT_LE(region.x + region.width + 1, page.width);
      ASSERT_LE(region.y + region.height + 1, page.height);
      int mismatches = 0;
      for (int y = -1; y <= own.height; ++y) {
        for (int x = -1; x <= own.width; ++x) {
          const int ox = std::min(std::max(x, 0), own.width - 1);
          const int oy = std::min(std::max(y, 0), own.height - 1);
          if (std::memcmp(at(page, region.x + x, region.y + y), at(own, ox, oy), 4) != 0) ++mismatches;
        }
      }
      EXPECT_EQ(mismatches, 0) << file << " in " << set.dir << "hud_Game.png";
    }
  }
}

}  // namespace
}  // namespace hudtest
