// The frames the order buttons, the unit shop and the stars line take from the compiled unit
// templates and their own names are drawn in the built sheets, at 1x and in HD.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AtlasFile.h"
#include "DataSkeletons.h"
#include "TempDir.h"
#include "gamedata/UnitData.h"
#include "util/InteractionButtonFactory.h"

namespace {

const char* const kSheets[] = {"hud_Global", "hud_Game", "X_Units", "L_Units", "barriers", "Destroyed"};

// The frame names of the match sheets in one resolution's folder, empty with a failure when a sheet
// cannot be read.
std::set<std::string> builtFrames(const std::string& folder) {
  std::set<std::string> names;
  for (const char* sheet : kSheets) {
    content::AtlasFile atlas;
    std::string error;
    const std::string path = folder + "/" + sheet + ".atlas";
    EXPECT_TRUE(atlas.parse(dftest::readFile(path), error)) << path << ": " << error;
    for (const content::AtlasFrame& frame : atlas.frames) names.insert(frame.name);
  }
  return names;
}

// Every frame a template names for the bar and the shop, as "template:frame".
std::vector<std::string> templateFrames() {
  std::vector<std::string> wanted;
  auto want = [&](size_t id, const std::string& name) {
    if (!name.empty()) wanted.push_back(std::to_string(id) + ":" + name);
  };
  for (size_t id = 0; id < dunefront::sUnitData.size(); ++id) {
    const dunefront::UnitData& data = dunefront::sUnitData[id];
    want(id, data.spriteFrame);
    want(id, data.unloadSprite);
    want(id, InteractionButtonFactory::inactiveIconName(data.unloadSprite));
    for (const auto& entry : data.switchData) {
      for (const std::string* name : {&entry.switchName, &entry.buttonIconKey, &entry.backName, &entry.backIconKey}) {
        want(id, *name);
      }
    }
    for (const auto& entry : data.detectMineData) {
      want(id, entry.buttonText1);
      want(id, entry.buttonText2);
    }
    for (const auto& entry : data.minelayerData) {
      want(id, entry.frameSet);
      want(id, InteractionButtonFactory::inactiveIconName(entry.frameSet));
    }
  }
  return wanted;
}

class OrderIconNames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    loaded_ = contentlint::DataSkeletons::loadCompiled(DF_CONTENT_RES_DIR "/shared/data", error);
    EXPECT_TRUE(loaded_) << error;
  }
  static bool loaded_;
};

bool OrderIconNames::loaded_ = false;

TEST_F(OrderIconNames, EveryBarIconOfATemplateHasItsInactiveTwin) {
  ASSERT_TRUE(loaded_);
  std::vector<std::string> lone;
  for (size_t id = 0; id < dunefront::sUnitData.size(); ++id) {
    const std::string& icon = dunefront::sUnitData[id].unloadSprite;
    if (!icon.empty() && InteractionButtonFactory::inactiveIconName(icon) == icon) {
      lone.push_back(std::to_string(id) + ":" + icon);
    }
  }
  EXPECT_TRUE(lone.empty()) << ::testing::PrintToString(lone);
}

TEST_F(OrderIconNames, TemplateAndShopFramesAreInTheBuiltSheetsAtBothSizes) {
  ASSERT_TRUE(loaded_);
  std::vector<std::string> wanted = templateFrames();
  ASSERT_FALSE(wanted.empty());
  // The shop card, its stars and the stars line's bubble.
  for (const char* frame : {"Purchase", "statStar", "deathStar", "iconMobility", "iconArmor", "iconDamage",
                            "PopupComment"}) {
    wanted.push_back(std::string("shop:") + frame);
  }
  for (const char* folder : {DF_CONTENT_RES_DIR "/gfx", DF_CONTENT_RES_DIR "/gfx-hd/gfx"}) {
    const std::set<std::string> built = builtFrames(folder);
    std::vector<std::string> missing;
    for (const std::string& entry : wanted) {
      if (built.count(entry.substr(entry.find(':') + 1)) == 0) missing.push_back(entry);
    }
    EXPECT_TRUE(missing.empty()) << folder << ": " << ::testing::PrintToString(missing);
  }
}

}  // namespace
