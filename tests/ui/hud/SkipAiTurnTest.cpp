#include <functional>
#include <string>
#include <vector>

#include "2d/LayerColor.h"
#include "HudStage.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "gameobjects/player/AiPlayer.h"

using hudtest::HudStage;

namespace {

class Computer : public AiPlayer {
 public:
  static Computer* create() {
    auto* computer = new Computer();
    if (!computer->initWithFraction(1, 1, 0, 0, 0, true)) {
      delete computer;
      return nullptr;
    }
    computer->autorelease();
    return computer;
  }
};

bool inputOn() { return cocos2d::Director::getInstance()->getEventDispatcher()->isEnabled(); }

class SkipAiTurnTest : public HudStage {
 protected:
  void SetUp() override {
    HudStage::SetUp();
    computer_ = Computer::create();
    ASSERT_NE(computer_, nullptr);
    computer_->retain();
    dunefront::Utility::getApplicationContext()->set("active.player", computer_);
  }
  void TearDown() override {
    HudStage::TearDown();
    if (computer_ != nullptr) computer_->release();
  }
  Computer* computer_ = nullptr;
};

}  // namespace

// Whatever state the skip is in when the computer's turn ends or the match stops, input
// comes back.
TEST_F(SkipAiTurnTest, InputIsOnAgainAfterEveryPath) {
  struct Case {
    const char* name;
    std::function<void(GlobalHud*)> before;  // before the skip is pressed
    bool coveredByThisSkip;
    GameEvent end;
    bool skipping;
  };
  const std::vector<Case> cases = {
      {"plain", [](GlobalHud*) {}, true, EVENT_AI_CALCULATION_FINISHED, true},
      {"cover already held by a replay skip",
       [](GlobalHud* hud) { hud->showAndHideSkipLayer(0.5f, nullptr, 0.5f, nullptr); }, false,
       EVENT_AI_CALCULATION_FINISHED, false},
      {"end with no cover", [](GlobalHud*) {}, true, EVENT_AI_CALCULATION_FINISHED, true},
      {"game over during the turn", [](GlobalHud*) {}, true, EVENT_GAME_OVER, true},
      {"exit during the turn", [](GlobalHud*) {}, true, EVENT_GAME_EXIT, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.before(hud_);
    handler_->onSkipAiTurnClicked(nullptr);
    EXPECT_EQ(inputOn(), !c.coveredByThisSkip);
    seconds(0.3f);
    EXPECT_EQ(computer_->IsSkipping(), c.skipping);
    if (std::string(c.name) == "end with no cover") {
      hud_->hideSkipLayer(0.0f, nullptr);
      seconds(0.1f);
      ASSERT_EQ(hud_->getSkipLayer()->getParent(), nullptr);
    }
    send(c.end, 1, 0);
    EXPECT_TRUE(inputOn());
    seconds(1.2f);
    EXPECT_TRUE(inputOn());
  }
}

TEST_F(SkipAiTurnTest, OnlyAComputerThatIsNotSkippingYetCanBeSkipped) {
  computer_->setSkipping(true);
  handler_->onSkipAiTurnClicked(nullptr);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(hud_->getSkipLayer()->getParent(), nullptr);
  dunefront::Utility::getApplicationContext()->set("active.player", nullptr);
  computer_->setSkipping(false);
  handler_->onSkipAiTurnClicked(nullptr);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(hud_->getSkipLayer()->getParent(), nullptr);
}

TEST_F(SkipAiTurnTest, ShownComputerTurnOffersTheSkipOnce) {
  dunefront::Utility::getApplicationContext()->setInt("ai.show", 1);
  send(EVENT_TURN_STARTED);
  EXPECT_TRUE(hud_->getSkipAiTurnButtonEnabled());
  seconds(0.6f);
  EXPECT_TRUE(shownAndEnabled(hud_->getSkipAiTurnButton()));
  EXPECT_FALSE(hud_->getEndTurnButton()->isVisible());
  send(EVENT_AI_CALCULATION_FINISHED);
  EXPECT_FALSE(hud_->getSkipAiTurnButtonEnabled());
  seconds(0.6f);
  EXPECT_FALSE(hud_->getSkipAiTurnButton()->isVisible());
  dunefront::Utility::getApplicationContext()->setInt("ai.show", 0);
}
