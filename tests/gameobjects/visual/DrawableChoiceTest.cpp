// Which drawable a template gets and which frame it shows: direction frames, fallbacks, missing
// frames, and every unit of the shipped level from the shipped sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "LogCapture.h"
#include "VisualWorld.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/visual/RotationSpriteComponent.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/units/Unit.h"
#include "sprite/HighlightShaderSprite.h"

namespace visualtest {
namespace {

// Builds units from altered templates and checks which kind of drawable they get and which cached
// frame it shows. Templates that can be rotated get a drawable that picks a frame by face
// direction; others, or those without direction frames, get a plain single one, and a missing
// named frame gives none. The helpers register frames, turn a unit and compare the shown frame by
// pointer. The last test does the same with the units and sheets of the shipped level.
class DrawableChoiceTest : public VisualWorld {
 protected:
  // A rotatable copy of the tank naming the frame, with the given frames in the cache.
  int rotatable(const std::string& frameName, const std::vector<std::string>& frames, bool canRotate = true) {
    for (const std::string& name : frames) addFrame(name);
    return addTemplate(kTankCruiser, [&](dunefront::UnitData& data) {
      data.spriteFrame = frameName;
      // The tank's own decoy is cleared, as its wreck frames have nothing to do with the made-up
      // frame names.
      data.decoySpriteFrame.clear();
      data.canBeRotatedEditor = canRotate;
    });
  }

  // Setting the direction alone is not what changes the picture here; the refresh task makes the
  // drawable choose its frame again.
  void face(Unit* unit, int direction) {
    unit->setCurrentFaceDirection(direction);
    unit->scheduleTask(TaskData(TASK_REFRESH_SPRITE_DIRECTION, 0, 0));
  }

  // True if the sprite and its highlight both show the named frame from the cache. Checking both
  // catches a highlight that was left on the old direction. A unit without a single-sprite
  // drawable gives false.
  static bool shows(Unit* unit, const std::string& name) {
    auto* drawable = dynamic_cast<SingleSpriteComponent*>(unit->getPrimaryDrawable());
    return drawable && drawable->getSprite()->getSpriteFrame() == frame(name) &&
           drawable->getHighlightSprite()->getSpriteFrame() == frame(name);
  }
};

TEST_F(DrawableChoiceTest, ARotatableTemplateShowsTheFrameOfEachFaceThatHasOne) {
  // The number in a frame name is the face direction plus one, so these frames serve faces 0, 2
  // and 4 and leave gaps at 1 and 3.
  Unit* bunker = assemble(rotatable("bunker_1", {"bunker_1", "bunker_3", "bunker_5"}), 0, 3, 3);
  auto* drawable = dynamic_cast<RotationSpriteComponent*>(bunker->getPrimaryDrawable());
  ASSERT_NE(drawable, nullptr);
  EXPECT_EQ(drawable->getCurrentDirection(), 0);
  EXPECT_TRUE(shows(bunker, "bunker_1"));

  struct Step {
    int face;
    const char* shown;
  };
  // Face 1 would need bunker_2, which does not exist, so bunker_1 stays; face 3 would need
  // bunker_4, so bunker_3 stays. The last step goes back to face 0.
  const Step steps[] = {{1, "bunker_1"}, {2, "bunker_3"}, {3, "bunker_3"}, {4, "bunker_5"}, {0, "bunker_1"}};
  for (const Step& step : steps) {
    face(bunker, step.face);
    EXPECT_TRUE(shows(bunker, step.shown)) << "face " << step.face;
  }
  // A change of values refreshes the direction too.
  bunker->setCurrentFaceDirection(2);
  bunker->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
  EXPECT_TRUE(shows(bunker, "bunker_3"));
}

TEST_F(DrawableChoiceTest, OnlyTheFirstDirectionFrameStillGivesARotationDrawable) {
  Unit* bunker = assemble(rotatable("bunker_1", {"bunker_1"}), 0, 3, 3);
  ASSERT_NE(dynamic_cast<RotationSpriteComponent*>(bunker->getPrimaryDrawable()), nullptr);
  // Directions 1 to 5 would need bunker_2 to bunker_6. None of them is in the cache, so the first
  // frame has to stay through every turn.
  for (int direction = 1; direction < 6; ++direction) {
    face(bunker, direction);
    EXPECT_TRUE(shows(bunker, "bunker_1")) << "face " << direction;
  }
}

TEST_F(DrawableChoiceTest, FallsBackToASingleDrawableOrToNothing) {
  // One row: the frame the template names, the frames put into the cache, the rotation flag, and
  // whether a plain drawable is expected. In the gate row the direction frames exist, but the
  // named gate_9 does not, and that alone is enough to get no drawable.
  struct Case {
    const char* what;
    std::string frameName;
    std::vector<std::string> frames;
    bool canRotate;
    bool single;  // false: no drawable at all
  };
  const Case cases[] = {
      {"named frame without direction frames", "tower", {"tower"}, true, true},
      {"direction frames but the named frame itself missing", "gate_9", {"gate_1", "gate_2"}, true, false},
      {"not rotatable", "bunker_1", {"bunker_1", "bunker_2"}, false, true},
      {"a frame in no sheet", "nowhere_1", {}, true, false},
      {"an empty frame name", "", {}, true, false},
  };
  int column = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int id = rotatable(c.frameName, c.frames, c.canRotate);
    // Capturing starts before the creation, since the message about the missing frame is written
    // during it.
    dftest::LogCapture logs;
    // The factory function is called directly on a unit from makeUnit(), so the returned drawable,
    // or null, can be checked without the assembly around it.
    SingleSpriteComponent* drawable =
        SingleSpriteComponent::createForTemplate(makeUnit(id, 0, column++, 2), *dunefront::UnitData::get(id), 0, 0, 0);
    if (!c.single) {
      EXPECT_EQ(drawable, nullptr);
      // The quotes belong to the searched text. For the row with the empty name the log must
      // therefore contain two quotes next to each other.
      EXPECT_TRUE(logs.contains("'" + c.frameName + "'"));
      continue;
    }
    ASSERT_NE(drawable, nullptr);
    // The cast tells the two kinds apart: the result must not be the rotating kind, even where the
    // template allows rotation.
    EXPECT_EQ(dynamic_cast<RotationSpriteComponent*>(drawable), nullptr);
    EXPECT_EQ(drawable->getSprite()->getSpriteFrame(), frame(c.frameName));
  }
}

TEST_F(DrawableChoiceTest, TheDecoyFollowsTheDirectionAndAMissingDecoyIsNoError) {
  Unit* tank = assemble(kTankCruiser, 0, 3, 3);
  auto* drawable = dynamic_cast<SingleSpriteComponent*>(tank->getPrimaryDrawable());
  ASSERT_NE(drawable->getDecoySprite(), nullptr);
  EXPECT_EQ(drawable->getDecoySprite()->getSpriteFrame(), frame("L_TankCruiser_Wreck_1"));
  // Face 3 leads to wreck frame 4, the same direction plus one as for the sprite itself.
  face(tank, 3);
  EXPECT_EQ(drawable->getDecoySprite()->getSpriteFrame(), frame("L_TankCruiser_Wreck_4"));

  // The template names a wreck that is in no sheet. Only the decoy is left out; the drawable and
  // its highlight are still made.
  const int bare = addTemplate(kInfantry, [](dunefront::UnitData& data) { data.decoySpriteFrame = "NoSuchWreck"; });
  Unit* infantry = assemble(bare, 0, 4, 4);
  ASSERT_NE(infantry->getPrimaryDrawable(), nullptr);
  EXPECT_EQ(infantry->getPrimaryDrawable()->getDecoySprite(), nullptr);
  EXPECT_NE(infantry->getPrimaryDrawable()->getHighlightDrawable(), nullptr);
}

TEST_F(DrawableChoiceTest, SettingTheDefaultFrameKeepsTheFlipAndIgnoresNull) {
  Unit* infantry = assemble(kInfantry, 0, 3, 3);
  auto* drawable = dynamic_cast<SingleSpriteComponent*>(infantry->getPrimaryDrawable());
  // The flip is set before the frame changes, to show that the change does not reset it.
  drawable->getSprite()->setFlippedX(true);
  drawable->setDefaultSpriteFrame(frame("L_InfantryAT"));
  EXPECT_EQ(drawable->getSprite()->getSpriteFrame(), frame("L_InfantryAT"));
  EXPECT_EQ(drawable->getDefaultSpriteFrame(), frame("L_InfantryAT"));
  EXPECT_TRUE(drawable->getSprite()->isFlippedX());
  // Null is ignored, so the default set just before remains.
  drawable->setDefaultSpriteFrame(nullptr);
  EXPECT_EQ(drawable->getDefaultSpriteFrame(), frame("L_InfantryAT"));
}

TEST_F(DrawableChoiceTest, EveryUnitOfTheShippedLevelGetsItsDrawableFromTheShippedSheets) {
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kLevelId);
  ASSERT_NE(level, nullptr);
  dftest::LogCapture logs;
  int rotated = 0;
  for (const dunefront::LevelDataUnit& placed : level->getUnitData()) {
    const dunefront::UnitData* data = dunefront::UnitData::get(placed.templateId);
    SCOPED_TRACE(data->spriteFrame);
    Unit* unit = assemble(placed.templateId, placed.playerIndex, placed.x, placed.y);
    auto* drawable = dynamic_cast<SingleSpriteComponent*>(unit->getPrimaryDrawable());
    ASSERT_NE(drawable, nullptr);
    EXPECT_NE(drawable->getSprite(), nullptr);
    EXPECT_NE(drawable->getHighlightSprite(), nullptr);
    EXPECT_EQ(drawable->getSprite()->getParent(), unit);
    // A decoy exists exactly when the template names one. A named wreck missing from the shipped
    // sheets would fail here.
    EXPECT_EQ(drawable->getDecoySprite() != nullptr, !data->decoySpriteFrame.empty());
    // A template that cannot be rotated shows its named frame as it is, so the direction part
    // below does not apply to it.
    if (!data->canBeRotatedEditor) {
      EXPECT_EQ(drawable->getSprite()->getSpriteFrame(), frame(data->spriteFrame));
      continue;
    }
    ASSERT_NE(dynamic_cast<RotationSpriteComponent*>(drawable), nullptr);
    // As the game scene does for each placed unit.
    face(unit, placed.faceDirection);
    const std::string& base = data->spriteFrame;
    // The last character of the base name is replaced by the direction plus one: a base ending in
    // _1 with face 3 becomes _4. The direction is read back from the unit, not from the level
    // record.
    const std::string expected = base.substr(0, base.size() - 1) + std::to_string(unit->getCurrentFaceDirection() + 1);
    EXPECT_EQ(drawable->getSprite()->getSpriteFrame(), frame(expected)) << expected;
    rotated += unit->getCurrentFaceDirection() != 0 ? 1 : 0;
  }
  // With all units at face 0 the checks above would pass without a single turn, so the level has
  // to contain at least two turned ones.
  EXPECT_GE(rotated, 2) << "the level turns some of its tanks";
  // The capture spans the whole loop, so one missing frame of one unit is enough to fail.
  EXPECT_FALSE(logs.contains("not in the sprite-frame cache"));
  EXPECT_FALSE(logs.contains("no drawable"));
}

}  // namespace
}  // namespace visualtest
