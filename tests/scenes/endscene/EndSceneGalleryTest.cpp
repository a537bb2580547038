// The debriefing drawn at the two phone sizes, saved to the gallery beside the built resource
// tree for review: the opening, a star burst, a rank-up and the final screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "LevelTestSupport.h"
#include "UiStage.h"
#include "WritableDir.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "platforms/mobile/scenes/EndScene.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "scripts/ScriptMission.h"

namespace {

// Puts the gallery next to the resource directory: "build/res" leads to "build/gallery". Without
// the variable the path is the relative "res", whose parent is empty, so the gallery lands in the
// working directory. Creating a directory that exists already does nothing.
std::string galleryFile(const std::string& name) {
  const char* res = std::getenv("DF_RES_DIR");
  const std::filesystem::path dir = std::filesystem::path(res != nullptr ? res : "res").parent_path() / "gallery";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

class EndSceneGalleryTest : public ::testing::TestWithParam<dftest::FrameSize> {};

TEST_P(EndSceneGalleryTest, TheDebriefingIsDrawnAtEveryStage) {
  dftest::UiStage stage(GetParam().width, GetParam().height, true);
  if (!stage.hasGL()) GTEST_SKIP() << "no offscreen GL here";
  // replaceScene below makes the director let go of the stage's scene; this reference keeps it
  // alive until it is put back at the end.
  stage.scene()->retain();
  for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu", "gfx/LoadingScreen"}) ASSERT_TRUE(stage.loadSheet(sheet));
  // The plates' texts in English, as after the game's start-up.
  qzutil::LanguageParserOSXStrings parser;
  // The parser is a local of this test, so the language setup is cleared again before the test
  // returns.
  qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  dftest::WritableDir scratch;
  const std::string size =
      std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));

  ScriptMission* objective = ScriptMission::createByFactory(1, true, "T_M90001_OBJ_1", {}, -1);
  // Both cases share this objective. The factory's result is autoreleased, and the frames stepped
  // below would drain the pool, hence the reference of its own.
  objective->retain();
  objective->setXp(300);
  struct Case {
    const char* name;
    int status;
    bool surrendered;
    int startXp;
    int matchXp;
  } cases[] = {{"victory", ScriptMission::kCompleted, false, 900, 400},
               {"defeat", ScriptMission::kFailed, true, 90, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
    *profile = dunefront::PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
    // With the reward marked as received, the like prompt does not come up over the final picture.
    profile->setReceivedFacebookLikeReward();
    // Has to be set before the scene is created, as the match's result depends on it.
    objective->setStatus(c.status);
    EndSceneMatch match;
    match.levelId = 1;
    match.surrendered = c.surrendered;
    match.startXp = c.startXp;
    match.startGold = 500;
    match.matchXp = c.matchXp;
    match.localGold = 150;
    match.kills = 6;
    match.missions[1] = objective;
    EndScene* scene = EndScene::createWithMatch(match, StartSettings(), 0);
    ASSERT_NE(scene, nullptr);
    cocos2d::Director::getInstance()->replaceScene(scene);
    const int startRank = scene->getRank();
    const int startStars = scene->getStars();
    stage.step(30);
    EXPECT_TRUE(stage.saveLastFrame(galleryFile(std::string("endscene-") + c.name + "-opening-" + size + ".png")));
    bool burst = false;
    bool rankUp = false;
    // At most 2400 rounds of one frame or more, so a debriefing that never finishes fails the
    // check below instead of hanging.
    for (int frame = 0; frame < 60 * 40 && !scene->isFinishShown(); ++frame) {
      stage.step(1);
      // The rank is tested first because a new rank changes the stars too. The star branch asks
      // for an unchanged rank, so a rank-up is not saved as a star burst.
      if (!rankUp && scene->getRank() != startRank) {
        rankUp = true;
        // The picture is taken some frames into the effect rather than at its first frame.
        stage.step(25);
        EXPECT_TRUE(stage.saveLastFrame(galleryFile(std::string("endscene-") + c.name + "-rankup-" + size + ".png")));
      } else if (!burst && scene->getRank() == startRank && scene->getStars() != startStars) {
        burst = true;
        stage.step(20);
        EXPECT_TRUE(stage.saveLastFrame(galleryFile(std::string("endscene-") + c.name + "-star-" + size + ".png")));
      }
    }
    // The finish can show while gold is still being counted; four more seconds let the shown gold
    // reach the saved amount.
    stage.step(60 * 4);
    EXPECT_TRUE(scene->isFinishShown());
    EXPECT_EQ(scene->getShownGold(), profile->getGold()) << "the final screen shows the saved gold";
    EXPECT_TRUE(stage.saveLastFrame(galleryFile(std::string("endscene-") + c.name + "-final-" + size + ".png")));
  }
  cocos2d::Director::getInstance()->replaceScene(stage.scene());
  // The director swaps scenes on a following frame, so the extra references are dropped after
  // stepping.
  stage.step(2);
  stage.scene()->release();
  objective->release();
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
}

// The size is part of each file name, as in "endscene-victory-final-480x320.png", so the two runs
// do not overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Frames, EndSceneGalleryTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
