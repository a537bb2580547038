/*
 * Fixture that builds a GlobalHud with its controller on a headless stage, for tests that drive
 * the HUD and read its nodes. SetUp calls build(), which registers the frames, makes the
 * controller and then creates the HUD from it. Tests let time pass with seconds() and reach the
 * controller through send(). TearDown undoes this in reverse, the stage going last.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "2d/Scene.h"
#include "UiStage.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButton.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonHandler.h"

namespace hudtest {

// Frames of known sizes for every HUD button, so positions can be checked to the point.
constexpr float kButtonWidth = 60.0f;
constexpr float kButtonHeight = 30.0f;
constexpr float kFrame = 0.05f;

// A real HUD bound to a real controller on the headless stage, without a game scene.
class HudStage : public ::testing::Test {
 protected:
  void SetUp() override { build(480.0f, 320.0f); }

  void build(float width, float height) {
    stage_ = std::make_unique<dftest::UiStage>(width, height);
    // A fixed frame time lets seconds() turn a duration into an exact number of frames.
    stage_->driver().setDeltaTime(kFrame);
    for (const char* name : {"ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", "ButtonLeft1",
                             "ButtonLeftPressed1", "ButtonLeft1Select"}) {
      stage_->addFixtureFrame(name, cocos2d::Size(kButtonWidth, kButtonHeight));
    }
    for (const char* name : {"IconEndturn", "IconPause", "IconSkip", "GoldIcon", "AdColonyIcon"}) {
      stage_->addFixtureFrame(name, cocos2d::Size(10, 10));
    }
    stage_->addFixtureFrame("CurrencyInfoMiddle", cocos2d::Size(20, 18));
    stage_->addFixtureFrame("CurrencyInfoEdge", cocos2d::Size(4, 18));
    stage_->addFixtureFrame("CurrencyInfoEdgeInner", cocos2d::Size(4, 18));
    handler_ = makeHandler();
    hud_ = GlobalHud::createWithContext(nullptr, dunefront::Utility::getApplicationContext(), handler_);
    ASSERT_NE(hud_, nullptr);
    // The fixture's own reference keeps hud_ valid whatever happens to its parent; TearDown
    // releases it.
    hud_->retain();
    stage_->scene()->addChild(hud_);
    stage_->step();
  }

  // Override to bind the HUD to another controller. It is called from build(), after the frames
  // are added.
  virtual std::shared_ptr<GlobalHudHandler> makeHandler() { return GlobalHudHandler::create(); }

  void TearDown() override {
    dunefront::Utility::getApplicationContext()->set("active.player", nullptr);
    cocos2d::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // Null when creation failed and the assertion in build() ended it early.
    if (hud_ != nullptr) {
      hud_->removeFromParent();
      hud_->release();
    }
    handler_.reset();
    InteractionButtonHandler::purgeInstance();
    stage_.reset();
  }

  static void send(GameEvent event, int first = 0, int second = 0) {
    GameEventDispatcher::sharedInstance()->sendMessage(Message(event, first, second));
  }
  // Adding a half rounds to the nearest frame: 0.15 s gives 3 frames even if the division comes
  // out slightly under 3.
  void seconds(float time) { stage_->step(static_cast<int>(time / kFrame + 0.5f)); }
  static bool shownAndEnabled(MenuButton* button) { return button->isVisible() && button->getIsEnabled(); }

  std::unique_ptr<dftest::UiStage> stage_;
  std::shared_ptr<GlobalHudHandler> handler_;
  GlobalHud* hud_ = nullptr;
};

}  // namespace hudtest
