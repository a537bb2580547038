// A game controller plays a match of First Contact through the real program in this process: an
// SDL virtual joystick (no hardware), plugged in once the match runs, its events pumped into the
// window's queue as the window's own pump does. Held back during the opening as keys are, Start
// skips the opening; then the stick moves the camera and stops with it, a pad pulled out mid-move
// leaves no drift and a new one works, X selects the next unit with an attack, B opens and closes
// the pause menu, Start ends the turn, and during the computer's turn X does nothing. The run's
// recording then replays in the executable to the same savegame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "LaunchedRun.h"
#include "TempDir.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "gamedata/Utility.h"
#include "headless/HeadlessDriver.h"
#include "platform/GLView.h"
#include "platform/sdl/SdlInput.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/Popup.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "util/ControllerKeys.h"

namespace {

constexpr int kFirstContact = 90001;
constexpr uint64_t kSeed = 31;

cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
GameScene* match() { return dynamic_cast<GameScene*>(running()); }
GlobalHud* hud() { return GameScene::getGlobalHud(); }
Popup* topPopup() { return NotificationManager::sharedInstance()->getTopPopup(); }
Unit* selection() {
  return dynamic_cast<Unit*>(dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
}
bool myTurn() {
  GameScene* scene = match();
  return scene != nullptr && scene->getTurnHandler() != nullptr &&
         scene->getTurnHandler()->getCurrentPlayer() == scene->getProfilePlayer();
}
bool cutScene() { return hud() != nullptr && hud()->isCutScene(); }
cocos2d::Vec2 camera() { return HexMap::currentMap != nullptr ? HexMap::currentMap->getPosition() : cocos2d::Vec2(); }
bool mayAct() {
  return match() != nullptr && hud() != nullptr && hud()->getPopupFinishedDisplaying() &&
         !dunefront::Utility::isUIBlocked() && topPopup() == nullptr && !cutScene() &&
         !ActionRecorder::sharedInstance()->isReplaying();
}
Popup* answerablePopup() {
  Popup* popup = topPopup();
  if (popup == nullptr || popup->getLeftButtons().empty() || !popup->getLeftButtons().front()->isVisible()) return nullptr;
  return popup;
}

// One SDL virtual game controller, plugged in for as long as it lives.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc;
    std::memset(&desc, 0, sizeof desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual Pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() { unplug(); }
  bool plugged() const { return joystick_ != nullptr; }
  void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
  void axis(SDL_GameControllerAxis a, int value) {
    SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value));
  }
  void unplug() {
    if (joystick_ == nullptr) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

class ControllerPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    e2e::LaunchOptions options;
    options.seed = kSeed;
    options.level = kFirstContact;
    options.dataDir = dir_.file("data");
    options.recordPath = dir_.file("pad.rec");
    run_ = std::make_unique<e2e::LaunchedRun>(options);
    ASSERT_TRUE(run_->launched());
    view_ = run_->driver().view();
  }
  void TearDown() override {
    pad_.reset();
    run_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // A frame with the controller's events in the window's queue, as the window's pump puts them.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      SDL_PumpEvents();
      SDL_Event events[64];
      const int count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED);
      cocos2d::SdlInput::Geometry geometry;
      for (int e = 0; e < count; ++e) {
        std::vector<cocos2d::InputEvent> out;
        if (input_.translate(events[e], geometry, &out)) {
          for (const cocos2d::InputEvent& event : out) view_->queueDeviceEvent(event);
        }
      }
      run_->step(1);
    }
  }
  bool stepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }
  // A button pressed and let go, with time for the match to answer.
  void tapButton(SDL_GameControllerButton b) {
    pad_->button(b, true);
    step(2);
    pad_->button(b, false);
    step(10);
  }
  void answerPopups() {
    for (int i = 0; i < 12 && !mayAct(); ++i) {
      if (!stepUntil([] { return mayAct() || answerablePopup() != nullptr; }, 900)) return;
      if (Popup* popup = answerablePopup()) {
        run_->seconds(0.5f);
        run_->tap(popup->getLeftButtons().front());
        stepUntil([popup] { return topPopup() != popup; }, 300);
      }
    }
  }

  dftest::TempDir dir_;
  std::unique_ptr<e2e::LaunchedRun> run_;
  std::unique_ptr<VirtualPad> pad_;
  cocos2d::GLView* view_ = nullptr;
  cocos2d::SdlInput input_;
};

TEST_F(ControllerPlayTest, AVirtualControllerPlaysFirstContactAndItsRecordingReplays) {
  // The loading screen waits for its play button; the controller has no pointer to press it.
  ASSERT_TRUE(stepUntil([] { return dynamic_cast<LoadingSceneGame*>(running()) != nullptr; }, 900)) << "no loading";
  auto* loading = dynamic_cast<LoadingSceneGame*>(running());
  ASSERT_TRUE(stepUntil(
      [&] { return loading->getState() == LoadingSceneGame::kStateWaitForPlay && loading->isButtonActive(); }, 900));
  run_->seconds(0.5f);
  run_->tap(loading->getMainButton());
  ASSERT_TRUE(stepUntil([] { return match() != nullptr && hud() != nullptr; }, 600)) << "no match";
  ASSERT_TRUE(dunefront::ControllerKeys::shared().isListening());
  pad_ = std::make_unique<VirtualPad>();
  ASSERT_TRUE(pad_->plugged()) << SDL_GetError();
  step(5);

  // The opening holds the controller back as it holds keys back; Start skips it.
  ASSERT_TRUE(stepUntil(cutScene, 600)) << "no opening";
  const Unit* before = selection();
  tapButton(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(selection(), before) << "X during the opening";
  tapButton(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(stepUntil([] { return !cutScene(); }, 600)) << "Start did not skip the opening";
  answerPopups();
  ASSERT_TRUE(mayAct()) << "the first turn does not let the player act";
  ASSERT_TRUE(myTurn());

  // The stick moves the camera by the key rule, and stops with it.
  const cocos2d::Vec2 start = camera();
  pad_->axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  step(20);
  const cocos2d::Vec2 moved = camera();
  EXPECT_GT(start.distance(moved), 20.0f) << "the stick moved nothing";
  pad_->axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  step(3);
  const cocos2d::Vec2 stopped = camera();
  step(20);
  EXPECT_LT(stopped.distance(camera()), 0.5f) << "the camera drifts with the stick let go";

  // Pulled out mid-move: no drift; a new pad works at once.
  pad_->axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  step(10);
  pad_->unplug();
  step(3);
  const cocos2d::Vec2 pulled = camera();
  step(20);
  EXPECT_LT(pulled.distance(camera()), 0.5f) << "the camera drifts after the pad is gone";
  EXPECT_EQ(dunefront::ControllerKeys::shared().heldCount(), 0u);
  pad_ = std::make_unique<VirtualPad>();
  ASSERT_TRUE(pad_->plugged());
  step(5);

  // X: the next unit with an attack.
  tapButton(SDL_CONTROLLER_BUTTON_X);
  ASSERT_NE(selection(), nullptr) << "X selected nothing";
  const AttackHandlerComponent* attack = selection()->getAttackHandlerComp();
  ASSERT_NE(attack, nullptr);
  EXPECT_GE(attack->getCurrentNumAttacks(), 1);

  // B opens the pause menu and closes it.
  tapButton(SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(stepUntil([] { return dynamic_cast<PausePopup*>(topPopup()) != nullptr; }, 120)) << "B: no pause menu";
  step(30);
  tapButton(SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(stepUntil([] { return topPopup() == nullptr; }, 300)) << "B again: the pause menu stays";
  ASSERT_TRUE(stepUntil(mayAct, 300));

  // Start ends the turn; during the computer's turn X does nothing.
  const int turn = match()->getTurnHandler()->getTurnCount();
  tapButton(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(stepUntil([] { return !myTurn(); }, 600)) << "Start did not end the turn";
  EXPECT_GT(match()->getTurnHandler()->getTurnCount(), turn);
  const Unit* during = selection();
  tapButton(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(selection(), during) << "X in the computer's turn";
  ASSERT_TRUE(stepUntil(myTurn, 3600)) << "the computer's turn did not end";
  step(60);

  const uint64_t frames = run_->frames();
  run_->finish();
  const std::string savegame = dftest::readFile(dir_.file("data/level90001-0.sav"));
  ASSERT_FALSE(savegame.empty()) << "the match kept no savegame";

  // The recording holds the keys the controller played, and replays to the same match.
  const char* res = std::getenv("DF_RES_DIR");
  const std::string command = std::string("'") + DUNEFRONT_EXE + "' --no-gl --level " + std::to_string(kFirstContact) +
                              " --frames " + std::to_string(frames) + " --replay '" + dir_.file("pad.rec") +
                              "' --data-dir '" + dir_.file("replay") + "' --resources '" + (res ? res : "res") +
                              "' > '" + dir_.file("replay.log") + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << dftest::readFile(dir_.file("replay.log"));
  EXPECT_TRUE(dftest::readFile(dir_.file("replay/level90001-0.sav")) == savegame)
      << "the replay ended another match";
}

}  // namespace
