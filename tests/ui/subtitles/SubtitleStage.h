#pragma once

#include <gtest/gtest.h>

#include <string>

#include "UiStage.h"
#include "ui/Subtitle.h"

class GameScene;
class GlobalHud;
class SubtitleManager;

namespace subtitletest {

// A HUD of a scene that builds no match, on a 480x320 stage, with bubble and warning frames of
// known sizes so that layouts can be checked by number.
class SubtitleStage : public testing::Test {
 public:
  static constexpr float kBubbleWidth = 60.0f;
  static constexpr float kBubbleHeight = 30.0f;

  void SetUp() override;
  void TearDown() override;

  SubtitleManager* manager() const;
  GlobalHud* hud() const { return hud_; }
  GameScene* gameScene() const { return scene_; }
  void seconds(float s);
  // A subtitle held by the test, so its state can be read after the manager let it go.
  Subtitle* held(const std::string& text, SubtitleType type);
  void send(int event, int arg1 = 0, int arg2 = 0);

  dftest::UiStage stage_{480.0f, 320.0f};

 private:
  GameScene* scene_ = nullptr;
  GlobalHud* hud_ = nullptr;
  std::vector<Subtitle*> held_;
};

}  // namespace subtitletest
