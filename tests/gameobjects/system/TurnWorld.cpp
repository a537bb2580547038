/*
 * Builds and clears away the stage for the turn tests: a headless driver, a recording scene, a
 * tiny map, context keys and an event log. Time moves only when the driver is stepped, and turns
 * are ended by sending messages to the shared dispatcher. The fixture holds its own references to
 * scene, handler and players and gives them back in TearDown, the handler first and the driver
 * last. Some tests call TearDown and SetUp again in their body, so the pair must leave nothing
 * behind.
 */
#include "TurnWorld.h"

#include <cmath>

#include "BackgroundMap/HexMap.h"
#include "GroundUnit.h"
#include "TestPlayer.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/TwoPlayerMessage.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/SpriteSheetParser.h"
#include "record/ActionRecorder.h"
#include "ui/FullscreenOverlay.h"
#include "ui/NotificationManager.h"

namespace turntest {

namespace {

// SetUp zeroes these keys and TearDown removes them, so a further key that tests change belongs in
// this list.
const char* const kCycleKeys[] = {"game.mode", "ai.vs", "ai.show"};

std::string nameOf(const Player* player) { return player ? "p" + std::to_string(player->getPlayerIndex()) : "p-"; }

}  // namespace

RecordingGameScene* RecordingGameScene::create() {
  auto* scene = new RecordingGameScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  // The caller gets no reference of its own and has to retain the scene to keep it, as SetUp does.
  scene->autorelease();
  return scene;
}

// The dispatcher is shared and outlives the log, so it must not keep a pointer to it.
TurnEventLog::~TurnEventLog() { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }

void TurnEventLog::listen(const std::vector<GameEvent>& events) {
  // Ahead of every game receiver, so the log holds what was sent before anyone reacted.
  for (GameEvent event : events) GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, -10000);
}

void TurnEventLog::handleEvent(const Message& message) {
  std::string text = std::to_string(message.getEventID()) + " " + std::to_string(message.getArg1()) + " " +
                     std::to_string(message.getArg2());
  // Checked before the one-player type, so a message that matched both would be logged with both
  // names.
  if (const auto* two = dynamic_cast<const TwoPlayerMessage*>(&message)) {
    text += " " + nameOf(two->getPlayer1()) + " " + nameOf(two->getPlayer2());
  } else if (const auto* one = dynamic_cast<const PlayerMessage*>(&message)) {
    text += " " + nameOf(one->getPlayer());
  }
  entries.push_back({text, cocos2d::Director::getInstance()->getScheduler()->getStepCount()});
}

std::vector<std::string> TurnEventLog::starting(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const Entry& entry : entries) {
    // Only a match at position 0 counts. The space that callers put at the end matters: "33 " does
    // not match "330 0 0".
    if (entry.text.rfind(prefix, 0) == 0) found.push_back(entry.text);
  }
  return found;
}

void TurnWorld::SetUp() {
  log.entries.clear();
  log.listen({EVENT_TURN_STARTED, EVENT_REPLAY_START, EVENT_ACTIVE_PLAYER_CHANGED, EVENT_AI_CALCULATION_START,
              EVENT_TURN_ENDED, EVENT_INTERSTITIAL_DONE});
  driver_ = std::make_unique<cocos2d::HeadlessDriver>();
  scene_ = RecordingGameScene::create();
  scene_->retain();
  cocos2d::Director::getInstance()->runWithScene(scene_);
  // The director takes up a new scene during a frame, so one step is needed before it is really
  // running.
  driver_->step();
  MapFixture::SetUp();
  // A fatal failure in the base SetUp only leaves that function, so it has to be checked here
  // before the map is used.
  if (HasFatalFailure()) return;
  // The play button's frames.
  qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Global", 0);
  ASSERT_NE(buildTinyMap(4, 3), nullptr);
  scene_->addChild(map());
  for (const char* key : kCycleKeys) context()->setInt(key, 0);
  // Comes after the keys are zeroed because it sets "ai.vs" to 1 for mode 0.
  setMode(0);
}

void TurnWorld::TearDown() {
  releaseHandler();
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->unregisterEventReceiver(&log);
  // Delivering a message may queue another, so this repeats until the queue is empty, with a limit
  // of 1000 rounds against an endless chain. It runs while players and scene still exist, since
  // messages can point to players.
  for (int guard = 0; guard < 1000 && dispatcher->queuedMessageCount() > 0; ++guard) dispatcher->update(0);
  // The map holds the units; they go with it.
  Unit::resetUnitList();
  // The context lets go of the player list before the fixture gives up its own references.
  setPlayers(nullptr, nullptr, nullptr);
  for (battlefield::TestPlayer* p : players_) p->release();
  players_.clear();
  for (const char* key : kCycleKeys) context()->set(key, nullptr);
  ActionRecorder::purgeInstance();
  NotificationManager::purgeInstance();
  dunefront::Utility::resetBlockCount();
  releaseScene();
  // Objects waiting in the autorelease pool are freed now, while the driver still exists.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  MapFixture::TearDown();
  driver_.reset();
}

void TurnWorld::makePlayers(const std::vector<int>& factions, const std::vector<int>& computers) {
  CCPlayerList* list = CCPlayerList::create();
  for (size_t index = 0; index < factions.size(); ++index) {
    bool computer = false;
    for (int c : computers) computer = computer || c == static_cast<int>(index);
    battlefield::TestPlayer* p = battlefield::TestPlayer::create(factions[index], static_cast<int>(index), computer);
    // The member vector holds plain pointers, so each player is kept by this reference until
    // TearDown releases it.
    p->retain();
    // Gives the players sight of the keys that the fixture sets on its own context.
    p->getContext()->setParentContext(context());
    players_.push_back(p);
    list->addPlayer(p);
  }
  setPlayers(list, nullptr, nullptr);
}

void TurnWorld::setMode(int mode, int startFaction) {
  scene_->setGameMode(mode);
  StartSettings settings;
  settings.mode = mode;
  settings.faction = startFaction;
  scene_->setStartSettings(settings);
  context()->setInt("game.mode", mode);
  // Only mode 0 sets the key to 1; modes 2, 3 and 6 give 0.
  context()->setInt("ai.vs", mode == 0 ? 1 : 0);
}

void TurnWorld::setAiShow(int value) { context()->setInt("ai.show", value); }

// Needs makePlayers first, as the list is copied from the fixture's players. Call releaseHandler
// before making a second one, because the fixture keeps a single pointer and gives back only that
// reference.
TurnHandler* TurnWorld::makeHandler() {
  std::vector<Player*> list(players_.begin(), players_.end());
  handler_ = TurnHandler::createWithPlayers(scene_, list);
  handler_->retain();
  return handler_;
}

Unit* TurnWorld::makeUnit(int playerIndex, int x, int y) {
  // A negative index makes a unit without an owner.
  Player* owner = playerIndex >= 0 ? player(playerIndex) : nullptr;
  Unit* unit = battlefield::makeGroundUnit(map(), 1, owner, x, y);
  const int id = Unit::getNextUnitID();
  unit->setID(id);
  Unit::addUnitToUnitList(unit, id);
  return unit;
}

void TurnWorld::startGame(int resumed) {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, resumed, 0));
  // The frame lets the dispatcher deliver the start event before the test goes on.
  stepFrames(1);
}

bool TurnWorld::playOneSwitch() {
  // Entries from earlier turns stay in the log, so success means a count above this one: after two
  // switches, the third entry ends the loop.
  const size_t before = log.starting("33 ").size();
  endTurn();
  // The log is checked before each step, so a switch that happens at once also counts. After 240
  // frames without one the result is false.
  for (int frame = 0; frame < 240; ++frame) {
    if (log.starting("33 ").size() > before) return true;
    if (handler_->isPlayButtonActive()) tapWindow(240, 160);
    stepFrames(1);
  }
  return false;
}

void TurnWorld::endTurn() {
  // The message names the player the context holds as active, so the game must have been started
  // first.
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, activePlayer()));
}

void TurnWorld::tapWindow(float x, float y) {
  driver_->tap(x, y);
  driver_->step();
}

void TurnWorld::stepFrames(int frames) { driver_->step(frames); }

void TurnWorld::stepSeconds(float seconds) {
  driver_->setDeltaTime(kFrame);
  // Rounds up to whole frames, so the time asked for is not cut short: 0.11 s is 6.6 frames and
  // takes 7. The frame length set above stays in force for later steps.
  driver_->step(static_cast<int>(std::ceil(seconds / kFrame)));
}

// Gives null when the key is unset or holds something other than a player.
Player* TurnWorld::activePlayer() const { return dynamic_cast<Player*>(context()->get("active.player")); }

Player* TurnWorld::watchingPlayer() const { return dynamic_cast<Player*>(context()->get("watching.player")); }

void TurnWorld::releaseHandler() {
  if (!handler_) return;
  // Disabling comes first because release drops just one reference, and a handler still held
  // elsewhere would otherwise stay active. Clearing the pointer lets TearDown call this again
  // after a test has done so.
  handler_->disable();
  handler_->release();
  handler_ = nullptr;
}

void TurnWorld::releaseScene() {
  if (!scene_) return;
  scene_->release();
  scene_ = nullptr;
}

bool TurnWorld::overlayShown() const { return NotificationManager::sharedInstance()->getOverlayNode() != nullptr; }

}  // namespace turntest
