// One frame of the main menu after its intro: the desert's nine skeleton layers move, the tank
// sound takes turns, and the buttons stand still. The figure is update plus draw submission per
// frame, with the draw calls the frame submits.
//
// With DF_MENU_CAPTURES set to a folder, the run first draws the menu after its intro and with
// the veil up into "<folder>/98-menu-<w>x<h>.png" and "<folder>/98-veil-<w>x<h>.png", for the
// first size it measures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "AppDelegate.h"
#include "SceneFrames.h"
#include "WritableDir.h"
#include "UiStage.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "scenes/MainMenu.h"
#include "ui/MenuBackground.h"

namespace {

// The menu's sheets and texts, a settled profile in a scratch folder, and the menu after its intro.
class MenuSetup {
 public:
  MenuSetup(float width, float height, bool gl) : stage_(width, height, gl) {
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
    for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu"}) stage_.loadSheet(sheet);
    dunefront::PlayerProfile::purgeInstance();
    dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
    *profile = dunefront::PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
    profile->setRenameShown(true);
    profile->updateLastDailyRewardTime();
    stage_.scene()->retain();
    // The graphics set the start-up picks for this frame size.
    savedGraphicsSet_ = AppDelegate::graphicsSet_;
    AppDelegate::graphicsSet_ = stage_.isHd() ? 2 : 0;
    menu_ = MainMenu::create(false, false, true);
    cocos2d::Director::getInstance()->replaceScene(menu_);
    stage_.step(3 * 60);
  }
  ~MenuSetup() {
    cocos2d::Director::getInstance()->replaceScene(stage_.scene());
    stage_.step(2);
    stage_.scene()->release();
    AppDelegate::graphicsSet_ = savedGraphicsSet_;
    dunefront::PlayerProfile::purgeInstance();
    qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
  }

  dftest::UiStage& stage() { return stage_; }
  MainMenu* menu() const { return menu_; }

 private:
  dftest::UiStage stage_;
  dftest::WritableDir scratch_;
  MainMenu* menu_ = nullptr;
  int savedGraphicsSet_ = 0;
};

void capture(const char* folder, float width, float height) {
  MenuSetup setup(width, height, true);
  if (!setup.stage().hasGL()) return;
  const std::string size = std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height));
  setup.stage().step(1);
  setup.stage().saveLastFrame(std::string(folder) + "/98-menu-" + size + ".png");
  if (MenuBackground* background = setup.menu()->getBackground()) background->stopAnimations(0.0f);
  setup.stage().step(2);
  setup.stage().saveLastFrame(std::string(folder) + "/98-veil-" + size + ".png");
}

// Only the first size a run measures: a second drawing window in one process draws nothing, so
// each size is captured by a run filtered to it (--benchmark_filter=MainMenuFrame/960).
void captureOnce(float width, float height) {
  static bool done = false;
  const char* folder = std::getenv("DF_MENU_CAPTURES");
  if (done || folder == nullptr || *folder == '\0') return;
  done = true;
  capture(folder, width, height);
}

void BM_MainMenuFrame(benchmark::State& state) {
  const float width = static_cast<float>(state.range(0));
  const float height = static_cast<float>(state.range(1));
  captureOnce(width, height);
  // With textures, so the skeleton layers and buttons submit what a real frame submits.
  MenuSetup setup(width, height, true);
  benchsupport::measureSceneFrames(state, [&] { setup.stage().step(1); });
}

}  // namespace

BENCHMARK(BM_MainMenuFrame)->Args({480, 320})->Args({960, 640})->Unit(benchmark::kMicrosecond);
