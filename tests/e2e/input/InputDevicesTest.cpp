// The first campaign turn as a new player gives it, once with the mouse and once with the
// keyboard alone: the loading screen's button, the briefing and the guide's first step turned
// down, the turn ended; the computer's turn follows. Both runs start from a machine the game
// never ran on and must leave the match in the same state when the player's second turn
// begins. The keys are the ones the profile's key bindings give, not fixed codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "MatchStateHash.h"
#include "RealGameTest.h"
#include "gamedata/KeyBindings.h"
#include "headless/HeadlessDriver.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptPopup.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"

namespace {

constexpr int kFirstContact = 90001;

class InputDevicesTest : public e2e::RealGameTest {
 protected:
  // The person's hands: the loading screen's button, turning down the popup on screen, and
  // ending the turn.
  struct Hands {
    std::function<void(LoadingSceneGame*)> startMatch;
    std::function<void(Popup*)> decline;
    std::function<void()> endTurn;
  };

  Hands mouse() {
    return {[this](LoadingSceneGame* loading) { tap(loading->getMainButton()); },
            [this](Popup* popup) {
              ASSERT_FALSE(popup->getRightButtons().empty());
              tap(popup->getRightButtons().front());
            },
            [this] { tap(GameScene::getGlobalHud()->getEndTurnButton()); }};
  }
  Hands keys() {
    const auto key = [this](cocos2d::EventKeyboard::KeyCode code) {
      stage_->driver().keyPress(code);
      stage_->step();
    };
    return {[key](LoadingSceneGame*) { key(cocos2d::EventKeyboard::KeyCode::KEY_ENTER); },
            [key](Popup*) { key(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE); },
            [key] { key(boundKey(dunefront::KEY_ACTION_END_TURN)); }};
  }
  static cocos2d::EventKeyboard::KeyCode boundKey(int action) {
    const dunefront::KeyBindings& bindings = PlayerProfile::sharedInstance()->getKeyBindings();
    for (int code = 0; code < 512; ++code) {
      if (bindings.getActionFor(code) == action) return static_cast<cocos2d::EventKeyboard::KeyCode>(code);
    }
    ADD_FAILURE() << "no key is bound to action " << action;
    return cocos2d::EventKeyboard::KeyCode::KEY_NONE;
  }

  static Popup* scriptPopup() {
    ScriptManager* host = ScriptManager::sharedInstance();
    if (host == nullptr || host->getCurrentPopup() == nullptr) return nullptr;
    Popup* popup = host->getCurrentPopup()->getPopup();
    return popup->getRightButtons().empty() ? nullptr : popup;
  }

  // The turn played with the given hands; the state hash as the second turn begins, 0 when the
  // way was blocked.
  uint64_t playFirstTurn(const Hands& hands) {
    if (playFirstCampaignLevel() != kFirstContact) return fail("the menus never led to the first level");
    auto* loading = waitFor<LoadingSceneGame>(600);
    if (loading == nullptr) return fail("no loading scene");
    if (!stepUntil([loading] { return loading->getState() == LoadingSceneGame::kStateWaitForPlay && loading->isButtonActive(); },
                   1200)) {
      return fail("the loading scene never took input");
    }
    seconds(0.5f);
    hands.startMatch(loading);
    if (waitFor<GameScene>(120) == nullptr) return fail("the loading scene's button did not start the match");
    // The briefing, then the guide's first step, each turned down once its buttons are in.
    for (const char* what : {"briefing", "guide"}) {
      if (!stepUntil([] { return scriptPopup() != nullptr; }, 900)) return fail(what);
      seconds(1.0f);
      Popup* shown = scriptPopup();
      hands.decline(shown);
      if (!stepUntil([shown] { return scriptPopup() != shown; }, 120)) return fail(what);
      seconds(1.0f);
    }
    if (ScriptManager::sharedInstance()->getValue("ml.guide.done") != 1) return fail("the guide is still on");
    cocos2d::Ref* me = activePlayer();
    // The HUD takes no input while the turn's opening settles; the person tries again.
    for (int tries = 0; tries < 10 && activePlayer() == me; ++tries) {
      hands.endTurn();
      seconds(1.0f);
    }
    if (activePlayer() == me) return fail("the turn never ended");
    if (!stepUntil([me] { return activePlayer() == me; }, 60 * 120)) return fail("the second turn never came");
    seconds(1.0f);
    return e2e::matchStateHash(HexMap::currentMap);
  }
  uint64_t fail(const char* where) {
    ADD_FAILURE() << where;
    return 0;
  }
};

// Each device plays in a process of its own, as on two machines: the mouse in a child forked
// before anything was played, the keyboard here.
TEST_F(InputDevicesTest, MouseAndKeyboardPlayTheSameTurnToTheSameState) {
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(channel[0]);
    const uint64_t byMouse = playFirstTurn(mouse());
    const bool clean = failureLines().empty();
    const uint64_t report[2] = {byMouse, clean ? 1u : 0u};
    const bool written = write(channel[1], report, sizeof report) == static_cast<ssize_t>(sizeof report);
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  const uint64_t byKeys = playFirstTurn(keys());
  uint64_t report[2] = {0, 0};
  const ssize_t got = read(channel[0], report, sizeof report);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof report)) << "the mouse's run gave no answer";
  ASSERT_NE(report[0], 0u) << "the mouse's run was blocked on its way";
  EXPECT_EQ(report[1], 1u) << "the mouse's run logged a failure";
  ASSERT_NE(byKeys, 0u);
  EXPECT_EQ(byKeys, report[0]) << "the keyboard's turn left another state than the mouse's";
  EXPECT_EQ(failureLines(), std::vector<std::string>{});
}

}  // namespace
