/*
 * Runs the HUD with its mobile handler and checks the tooltip that a pressed dealer button brings
 * up. The fixture supplies that handler to HudStage, loads the shipped tables and keeps one unit
 * to send along with the messages. The test sends selections and deselections through the
 * dispatcher and reads the outcome from the subtitle manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudStage.h"
#include "LevelTestSupport.h"
#include "gamedata/UnitData.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"
#include "platforms/mobile/ui/GlobalHudHandlerMobile.h"
#include "qzutil/Language.h"
#include "ui/SubtitleManager.h"
#include "util/InteractionButtonTooltip.h"

namespace {

using hudtest::HudStage;

class HudHandlerMobileTest : public HudStage {
 protected:
  std::shared_ptr<GlobalHudHandler> makeHandler() override { return GlobalHudHandlerMobile::create(); }

  void SetUp() override {
    HudStage::SetUp();
    // The test takes its id range and the expected names from these tables, so they must be filled
    // before it runs.
    battlefield::loadShippedTables();
    unit_ = Unit::create();
    ASSERT_NE(unit_, nullptr);
    unit_->retain();
  }
  void TearDown() override {
    // Null if SetUp stopped early.
    if (unit_ != nullptr) unit_->release();
    HudStage::TearDown();
  }

  static void sendUnit(GameEvent event, int buttonId, Unit* unit) {
    GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(event, buttonId, 0, unit));
  }
  SubtitleManager* subtitles() const { return hud_->getSubtitleManager(); }

  Unit* unit_ = nullptr;
};

// Holding a dealer's buy button names the unit it would buy; nothing else does.
TEST_F(HudHandlerMobileTest, ADealerBuyButtonShowsTheTemplatesNameAsATooltip) {
  const int dealerBase = 1000;
  const int templates = static_cast<int>(dunefront::sUnitData.size());
  ASSERT_GT(templates, 0);
  struct Case {
    int buttonId;
    bool withUnit;
    int expectedCommand;
  };
  // Both ends of the id range and the ids just outside it. With 20 templates, 1000 and 1019 show a
  // tooltip, while 999 and 1020 do not. The last case has a valid id but no unit.
  for (const Case& c : {Case{dealerBase, true, dealerBase}, Case{dealerBase + templates - 1, true, dealerBase + templates - 1},
                        Case{dealerBase - 1, true, -1}, Case{dealerBase + templates, true, -1},
                        Case{dealerBase, false, -1}}) {
    SCOPED_TRACE(std::to_string(c.buttonId) + (c.withUnit ? " with a unit" : " without a unit"));
    sendUnit(EVENT_INTERACTION_BUTTON_SELECTED, c.buttonId, c.withUnit ? unit_ : nullptr);
    stage_->step();
    // The value -1 means that no tooltip is up.
    EXPECT_EQ(subtitles()->getTooltipCommand(), c.expectedCommand);
    if (c.expectedCommand != -1) {
      auto* tooltip = dynamic_cast<InteractionButtonTooltip*>(subtitles()->getCurrentSubtitle());
      ASSERT_NE(tooltip, nullptr);
      EXPECT_EQ(tooltip->getUnitId(), unit_->getID());
      // The id minus 1000 is the row in the unit table: 1003 names the fourth template.
      const std::string& key = dunefront::sUnitData[static_cast<size_t>(c.buttonId - dealerBase)].nameKey;
      EXPECT_EQ(tooltip->getString(), qzutil::Language::getString(key));
    }
    // Letting go dismisses it, even when the deselection names no unit.
    sendUnit(EVENT_INTERACTION_BUTTON_DESELECTED, c.buttonId, nullptr);
    seconds(1.0f);
    EXPECT_EQ(subtitles()->getTooltipCommand(), -1);
  }
}

}  // namespace
