/*
 * Sets up the surroundings of the online result screen, builds the screen from a small description
 * and steps its clock. A test fills in a Show and hands it to a Stage, which scripts the bridge's
 * answers, makes the players, describes the match through native callbacks and then creates the
 * scene. Building alone leaves the scene off the director, while showing also runs it until its
 * intro starts. The stage works on process-wide singletons, so its destructor undoes the setup in
 * a fixed order and only one stage should live at a time.
 */
#pragma once

// The online result screen on the headless stage with the shipped sheets, the profile in a
// fresh data directory, sounds journaled, and the multiplayer manager's one module of the local
// match service's type over the recording bridge, so the tests choose what the service answers
// (participant states, rematch) and see what the screen asks of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "RecordingBridge.h"
#include "ScriptedSoundBackend.h"
#include "WritableDir.h"
#include "TestPlayer.h"
#include "UiStage.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "platform/FileUtils.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/MultiplayerBridge.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/SocialGamingBridge.h"
#include "qzutil/Framework.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SocialGamingManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/MultiplayerEndScene.h"
#include "sound/SoundSystem.h"
#include "ui/buttons/MenuButton.h"

namespace mpend {

// Used both to declare the manager's module and to send its callbacks, so the two have to agree.
constexpr const char* kModule = "MultiplayerPlugin";
constexpr const char* kMatchId = "match-7";
constexpr int kLevel = 301;
constexpr int kStartGold = 500;

// The defaults describe a plain win: unclaimed prize, opponent present, nothing spent and no
// rematch. A test changes only what it is about.
struct Show {
  bool won = true;
  // Deliberately not a whole number, so the payout has to turn it into whole gold: the tests
  // expect 100.
  float prizePool = 99.5f;
  bool claimed = false;
  // What the service says of every participant; 1 and 2 are seats of a running match.
  int participantState = 1;
  bool canRematch = false;
  bool withOpponent = true;
  // Booked as negative local gold on the local player; 0 books nothing.
  int localSpent = 0;
};

class Stage {
 public:
  explicit Stage(dftest::FrameSize frame = {480, 320}, bool offscreenGL = false)
      : ui_(frame.width, frame.height, offscreenGL) {
    // The director lets go of this scene when the result screen replaces it, but the destructor
    // needs it again.
    ui_.scene()->retain();
    // Non-fatal, since gtest's fatal assertions can't be used in a constructor.
    for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu"}) EXPECT_TRUE(ui_.loadSheet(sheet)) << sheet;
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    // The bridges stand before the managers are initialised, so whatever those ask already reaches
    // the recording.
    bridge.install<qzinternal::MultiplayerBridge>();
    bridge.install<qzinternal::SocialGamingBridge>();
    qzinternal::installConfigurationReaders();
    qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations());
    // Set after the standard readers, which would otherwise replace it, and before init, so the
    // manager has just this one module.
    qzutil::MultiplayerManager::setConfigurationReader(
        [](qzutil::MultiplayerManager* m) { qzinternal::applyDeclarations(m, {{kModule, "localmatch", {}}}); });
    qzutil::MultiplayerManager::sharedInstance()->init();
    qzutil::SocialGamingManager::setConfigurationReader([](qzutil::SocialGamingManager* m) {
      qzinternal::applyDeclarations(m, {{"SocialGamingPlugin", "gamecenter", {}}});
    });
    qzutil::SocialGamingManager::sharedInstance()->init();
    // The backend has to be in place before the sounds are loaded, and the journal is emptied
    // afterwards so that tests start without the loading entries.
    dftest::ScriptedSoundBackend::install();
    // A match has just ended: its sounds and the global ones are loaded.
    velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
    velmora::SoundSystem::sharedInstance()->allocateGameSounds();
    dftest::ScriptedSoundBackend::journal().clear();
    // A full copy of the shared profile, put back by the destructor, so gold and login don't leak
    // into other tests.
    savedProfile_ = std::make_unique<dunefront::PlayerProfile>(*dunefront::PlayerProfile::sharedInstance());
    *dunefront::PlayerProfile::sharedInstance() =
        dunefront::PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
    dunefront::PlayerProfile::sharedInstance()->setGold(kStartGold);
    // The same identifier as the local player's participant and the first seat of the match, which
    // ties the profile to its side.
    dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("seat-0");
  }
  ~Stage() {
    // Moves the director off the result screen first, so that the screen goes while the players,
    // managers and sounds it uses still exist.
    cocos2d::Director::getInstance()->replaceScene(ui_.scene());
    // A replaced scene changes over only when frames run, hence the steps before the stage's own
    // reference is dropped.
    ui_.step(2);
    ui_.scene()->release();
    // Cleared before the list is released, so the application context never keeps a dangling
    // pointer.
    context()->set(Context::CONTEXT_KEY_PLAYER_LIST, nullptr);
    if (players_) players_->release();
    qzutil::MultiplayerManager::purgeInstance();
    qzutil::SocialGamingManager::purgeInstance();
    ui_.step();
    *dunefront::PlayerProfile::sharedInstance() = *savedProfile_;
    // The sound system goes before the backend it plays through.
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    qzinternal::installConfigurationReaders();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  }
  // A copy would release the player list twice and undo the global setup twice.
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  static Context* context() { return dunefront::Utility::getApplicationContext(); }
  dftest::UiStage& ui() { return ui_; }
  cocos2d::Size window() const { return cocos2d::Director::getInstance()->getWinSize(); }

  // The two sides of the match: seat 0 on this device, seat 1 the opponent (unless there is none).
  Player* makePlayers(const Show& show) {
    // A second build on the same stage drops the previous list. The new one is created
    // autoreleased and needs the retain to outlast the frame.
    if (players_) players_->release();
    players_ = CCPlayerList::create();
    players_->retain();
    auto* local = battlefield::TestPlayer::create(1, 0);
    local->setName("Ayla");
    local->setTBMPParticipantId("seat-0");
    // The two sides get different figures, 7 kills against 3 and a bought unit against two
    // captured buildings, so mixed-up columns would show.
    local->setKills(7);
    local->increaseBoughtUnits();
    if (show.localSpent > 0) local->addLocalGold(-show.localSpent);
    players_->addPlayer(local);
    if (show.withOpponent) {
      auto* opponent = battlefield::TestPlayer::create(2, 1);
      opponent->setName("Borek");
      opponent->setTBMPParticipantId("seat-1");
      opponent->setKills(3);
      opponent->increaseCapturedBuildings();
      opponent->increaseCapturedBuildings();
      players_->addPlayer(opponent);
    }
    context()->set(Context::CONTEXT_KEY_PLAYER_LIST, players_);
    return local;
  }

  // Feeds the manager as the service would: both participants first, then the match that names
  // them. The returned match belongs to the manager.
  qzutil::TurnbasedMatch* describeMatch() {
    qzutil::MultiplayerManager* manager = qzutil::MultiplayerManager::sharedInstance();
    for (const char* seat : {"seat-0", "seat-1"}) {
      manager->onNativeCallback(qzutil::MultiplayerManager::kCreateMultiplayerParticipant, kModule,
                                {kMatchId, seat, seat, std::string("Name of ") + seat, ""}, 0, nullptr);
    }
    manager->onNativeCallback(qzutil::MultiplayerManager::kCreateTurnbasedMatch, kModule,
                              {kMatchId, "1", "1", "0", "seat-0", "seat-1"}, 0, nullptr);
    return manager->getMatch(kMatchId);
  }

  // Builds the screen (paying out as it does) without running it.
  MultiplayerEndScene* build(const Show& show) {
    // Both answers must be set before the scene is created, since it may ask during construction.
    bridge.answer("MultiplayerManager_getParticipantStatus", show.participantState);
    bridge.answer("MultiplayerManager_canRematch", show.canRematch ? 1 : 0);
    Player* local = makePlayers(show);
    StartSettings settings;
    settings.mode = 3;
    settings.faction = 1;
    settings.startGold = 200;
    return MultiplayerEndScene::create(nullptr, describeMatch(), show.won, local, kLevel, settings, show.prizePool,
                                       show.claimed);
  }
  // Builds it and runs it until the panels have closed and the intro has begun.
  MultiplayerEndScene* show(const Show& show) {
    MultiplayerEndScene* scene = build(show);
    cocos2d::Director::getInstance()->replaceScene(scene);
    // Gives up after 120 frames with a non-fatal failure, so the scene is returned in either case.
    EXPECT_TRUE(ui_.driver().runUntil([scene] { return scene->isIntroStarted(); }, 120));
    return scene;
  }
  // Rounds to the nearest whole frame: at 60 frames a second 0.15 s gives 9. Without the 0.5, a
  // quotient of 8.999 would lose a frame.
  void seconds(float time) { ui_.step(static_cast<int>(time / ui_.driver().getDeltaTime() + 0.5f)); }
  cocos2d::Scene* running() const { return cocos2d::Director::getInstance()->getRunningScene(); }
  bool profileWritten() const { return cocos2d::FileUtils::getInstance()->isFileExist(dir_.path() + "/user.sav"); }
  static int gold() { return dunefront::PlayerProfile::sharedInstance()->getGold(); }
  static int played(const std::string& sound) {
    int count = 0;
    // Compares the whole line, so a sound whose name merely begins the same isn't counted.
    for (const std::string& line : dftest::ScriptedSoundBackend::journal()) count += line == "play " + sound;
    return count;
  }
  void tap(cocos2d::Node* button) {
    const cocos2d::Size size = button->getContentSize();
    ui_.tap(button, cocos2d::Vec2(size.width / 2, size.height / 2));
  }

  // Public so that tests can change answers and read the requests. Declared first, it is destroyed
  // last, after the stage members below.
  dftest::RecordingBridge bridge;

 private:
  dftest::UiStage ui_;
  dftest::WritableDir dir_;
  std::unique_ptr<dunefront::PlayerProfile> savedProfile_;
  // Null until the first build, then held by one reference of the stage's own.
  CCPlayerList* players_ = nullptr;
};

}  // namespace mpend
