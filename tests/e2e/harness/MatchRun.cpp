#include "MatchRun.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <regex>

#include "AppDelegate.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "MatchStateHash.h"
#include "TempDir.h"
#include "WritableDir.h"
#include "TreePaths.h"
#include "WatchingAiPlayer.h"
#include "2d/Transition.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/GLView.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "core/DataInputStream.h"
#include "gamedata/PlayerProfile.h"
#include "qzinternal/ManagerConfiguration.h"
#include "gamedata/Utility.h"
#include "gameevents/AiCallbackMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "record/ActionRecorder.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptPopup.h"
#include "ui/popups/Popup.h"
#include "scenes/GameScene.h"
#include "scenes/MatchData.h"
#include "ui/NotificationManager.h"

namespace e2e {

namespace {

std::string resourceDir() { return dftest::resourceDir(); }

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The opponent's headquarters while it stands, else one of its leaders, else any of its units.
Unit* attackTarget(Player* opponent) {
  if (opponent == nullptr) return nullptr;
  Unit* fallback = nullptr;
  for (Unit* unit : opponent->getActiveUnits()) {
    if (unit == nullptr || unit->isDead() || unit->getCurrentTile() == nullptr) continue;
    if (unit->isBase()) return unit;
    if (fallback == nullptr || unit->getLeaderUnitComp() != nullptr) fallback = unit;
  }
  return fallback;
}

AiPlayer* activeComputer() {
  auto* active = dynamic_cast<AiPlayer*>(dunefront::Utility::getApplicationContext()->get("active.player"));
  return active;
}

const GameEvent kWatched[] = {
    EVENT_AI_ORDERS_START, EVENT_AI_CALCULATION_START, EVENT_AI_CALCULATION_FINISHED, EVENT_TURN_STARTED,
    EVENT_TURN_ENDED,      EVENT_REPLAY_START,         EVENT_REPLAY_FINISHED,         EVENT_GAME_OVER,
    EVENT_ATTACK_STARTED,  EVENT_AOE_ATTACK_STARTED,   EVENT_UNIT_DESTROYED,          EVENT_MOVEMENT_FINISHED,
    EVENT_CAPTURE_FINISHED};

// The recorder takes a replay at -100. The run skips it only once every other receiver has taken
// the start too, as the game scene does: a skip runs the whole replay, to its finished event,
// within the call, and a receiver reached after that would see the start after the end (the touch
// input would raise the UI block for good) and set up for the replay (suppression and
// undiscovered units) too late.
constexpr int kReplayStartPriority = 10000;
// Hashes are taken before any other receiver moves on from the turn.
constexpr int kFirstPriority = -1000;
constexpr float kComputerStartDelay = 1.0f;

}  // namespace

std::string TurnLine::text() const {
  char buffer[96];
  if (replayed) {
    std::snprintf(buffer, sizeof buffer, "%d %d %016" PRIx64 " %016" PRIx64, turnCount, side, liveHash, replayedHash);
  } else {
    std::snprintf(buffer, sizeof buffer, "%d %d %016" PRIx64 " -", turnCount, side, liveHash);
  }
  return buffer;
}

MatchRun::MatchRun(const MatchOptions& options) : options_(options) {}

MatchRun::~MatchRun() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  // Nobody closes the end-of-match popup here, as a person would: it holds the game-end handler
  // and with it the players, who would still hear the next match's events.
  if (NotificationManager::hasInstance()) NotificationManager::purgeInstance();
  if (match_ != nullptr) {
    // The engine lets the scene go at the next frame; the scene takes its match down when the
    // last hold on it goes, with the engine still there.
    // A transition replaced before its end never takes its incoming scene off the stage (the end
    // screen would stay registered with the dialog manager), so a running one is let finish.
    for (int frame = 0; frame < 600; ++frame) {
      if (dynamic_cast<cocos2d::TransitionScene*>(cocos2d::Director::getInstance()->getRunningScene()) == nullptr) break;
      driver_->step();
    }
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    driver_->step();
    match_->release();
    match_ = nullptr;
  }
  if (levelScriptChanged_) {
    if (dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(options_.levelId)) {
      level->scriptFilename = levelScript_;
    }
  }
  OrderEventHandler::purgeInstance();
  OrderScheduler::purgeInstance();
  SwitchManager::sharedInstance()->clear();
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  if (scratch_) {
    cocos2d::FileUtils::getInstance()->setWritablePath(savedWritablePath_);
    scratch_.reset();
  }
  if (driver_) {
    if (options_.hd) cocos2d::Director::getInstance()->setContentScaleFactor(1.0f);
    velmora::FONT_SIZE_FACTOR_NUMBER = savedNumberFactor_;
    cocos2d::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    dunefront::PlayerProfile::sharedInstance()->setAnimationSpeed(savedAnimationSpeed_);
  }
  driver_.reset();
  AiPlayer::setSeedSource(nullptr);
}

bool MatchRun::start() {
  driver_ =
      options_.view != nullptr
          ? std::make_unique<cocos2d::HeadlessDriver>(options_.view, cocos2d::HeadlessDriver::DEFAULT_DT, true)
          : std::make_unique<cocos2d::HeadlessDriver>(options_.hd ? 960.0f : 480.0f, options_.hd ? 640.0f : 320.0f,
                                                      cocos2d::HeadlessDriver::DEFAULT_DT, true);
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  savedSearchPaths_ = files->getSearchPaths();
  savedNumberFactor_ = velmora::FONT_SIZE_FACTOR_NUMBER;
  const std::string root = resourceDir() + "/";
  cocos2d::Director* director = cocos2d::Director::getInstance();
  std::vector<std::string> paths =
      options_.hd ? std::vector<std::string>{root + "shared/", root + "shared/gfx-hd/", root + "gfx-hd/", root}
                  : std::vector<std::string>{root, root + "shared/"};
  const size_t scriptFolder = options_.missionScript.rfind("/lua/");
  if (options_.mission && !options_.missionScript.empty()) {
    if (scriptFolder == std::string::npos) return false;
    paths.insert(paths.begin(), options_.missionScript.substr(0, scriptFolder + 1));
  }
  // As the game sets up its screen: the HD art at content scale 2, and the digit labels' factor
  // that keeps one atlas cell a glyph at either scale.
  velmora::FONT_SIZE_FACTOR_NUMBER = options_.hd ? 1.0f : 2.0f;
  if (options_.hd) director->setContentScaleFactor(2.0f);
  files->setSearchPaths(paths);
  if (options_.view != nullptr || options_.hd) {
    driver_->view()->setDesignResolutionSize(480.0f, 320.0f, cocos2d::ResolutionPolicy::FIXED_HEIGHT);
    director->setProjection(cocos2d::Director::Projection::_2D);
  }
  // Matches save at every turn end and save the profile: a test that chose a scratch folder
  // keeps it, any other run gets one of its own, so no run writes into the user's data and no
  // run finds what an earlier test of the process left in the shared data root.
  if (!dftest::WritableDir::isChosen()) {
    scratch_ = std::make_unique<dftest::TempDir>();
    savedWritablePath_ = "";
    files->setWritablePath(scratch_->path() + "/");
  }
  // Instant mode: the computer's turns and the time between them play without animation.
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  savedAnimationSpeed_ = profile->getAnimationSpeed();
  profile->setAnimationSpeed(1.0f);

  // The service managers read the shipped configuration and the menus know the game's frames,
  // as after the game's start-up.
  qzinternal::installConfigurationReaders();
  AppDelegate::fillSharedMenuData();
  dunefront::Utility::setRandomSeed(options_.seed);
  auto next = std::make_shared<unsigned long>(options_.seed);
  AiPlayer::setSeedSource([next] { return (*next)++; });
  SwitchManager::sharedInstance()->clear();

  if (!dunefront::MatchData::loadLevel(options_.levelId)) return false;
  dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(options_.levelId);
  if (level != nullptr && !options_.mission && !level->scriptFilename.empty()) {
    levelScript_ = level->scriptFilename;
    levelScriptChanged_ = true;
    level->scriptFilename.clear();
  } else if (level != nullptr && options_.mission && !options_.missionScript.empty()) {
    levelScript_ = level->scriptFilename;
    levelScriptChanged_ = true;
    level->scriptFilename = options_.missionScript.substr(scriptFolder + 5);
  }
  StartSettings settings;
  settings.mode = options_.gameMode;
  settings.faction = options_.faction;
  settings.startGold = options_.startGold;
  GameScene::BuildOptions build;
  build.sides = options_.sides;
  build.makeComputer = options_.makeComputer;
  if (!build.makeComputer) {
    build.makeComputer = [](int faction, int index, int gold, int x, int y, bool active) -> Player* {
      return Player::createWithFraction<WatchingAiPlayer>(faction, index, gold, x, y, active);
    };
  }
  if (!options_.resume) {
    match_ = GameScene::createWithLevelId(options_.levelId, settings, options_.match, false, nullptr, build);
  } else {
    build.readComputer = [](DataInputStream& in, int version) -> Player* {
      return Player::createFromSavegame<WatchingAiPlayer>(in, version);
    };
    match_ = options_.gameMode == dunefront::GAME_MODE_ONLINE_TURN_BASED
                 ? GameScene::createWithTBMPSavegame(options_.match, build)
                 : GameScene::createWithSavegame(options_.levelId, 0, false, build);
  }
  if (match_ == nullptr) return false;
  match_->retain();
  registerEvents();
  cocos2d::Director::getInstance()->runWithScene(match_);
  return true;
}

void MatchRun::registerEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : kWatched) {
    dispatcher->registerEventReceiver(this, event, event == EVENT_REPLAY_START ? kReplayStartPriority : kFirstPriority);
  }
}

void MatchRun::step() {
  TurnHandler* turns = match_->getTurnHandler();
  // The between-turns play button of pass-and-play, pressed as soon as it takes taps.
  if (turns->isPlayButtonActive()) turns->onSwitchPlayerButtonClicked();
  if (options_.answerPopups) answerPopup();
  driver_->step();
  if (turnRunning_) ++current_.frames;
  if (options_.watchReplays && !lines_.empty() && ActionRecorder::sharedInstance()->isReplaying()) {
    ++lines_.back().replayFrames;
  }
}

bool MatchRun::playTurn() {
  if (!match_ || gameOver_ || stalled_) return false;
  const size_t before = lines_.size();
  int frames = 0;
  while (!gameOver_) {
    step();
    ++frames;
    if (lines_.size() > before) return true;
    // A turn's frames and the switch after it, with its replay, stay well inside the limit.
    if (frames > options_.framesPerTurn * 2) {
      stalled_ = true;
      return false;
    }
    if (turnRunning_ && current_.frames > options_.framesPerTurn) {
      stalled_ = true;
      return false;
    }
  }
  return lines_.size() > before;
}

bool MatchRun::playUntilTurnOf(int side) {
  if (!match_) return false;
  // The switch away, the other sides' turns with their replays, and the switch back.
  for (int frames = 0; frames <= options_.framesPerTurn * 3; ++frames) {
    if (gameOver_ || stalled_) return false;
    if (turnRunning_ && current_.side == side) return true;
    step();
  }
  stalled_ = true;
  return false;
}

void MatchRun::playToEnd() {
  while (!gameOver_ && !stalled_ && static_cast<int>(lines_.size()) < options_.turnLimit) {
    if (!playTurn()) break;
  }
  // The game-over event follows the deciding turn by a few seconds of rule presentation.
  for (int i = 0; i < options_.framesPerTurn && !gameOver_ && !stalled_; ++i) {
    if (static_cast<int>(lines_.size()) >= options_.turnLimit) break;
    step();
  }
}

int MatchRun::replays() const {
  int count = 0;
  for (const TurnLine& line : lines_) count += line.replayed ? 1 : 0;
  return count;
}

const std::vector<std::string>& MatchRun::logLines() const {
  static const std::vector<std::string> none;
  return driver_ ? driver_->logLines() : none;
}

std::vector<std::string> MatchRun::errorLines() const {
  static const std::regex trace("^[A-Za-z]+ : [A-Za-z_]+$");
  // A finished match takes its savegame with it, and says so.
  static const std::regex savegameGone("^Utility::removeSavegame\\(.*\\)$");
  // A mission's savegame section counts its dictionary entries as it is written.
  static const std::regex scriptSection("^elements: [0-9]+$");
  std::vector<std::string> errors;
  for (const std::string& line : logLines()) {
    if (std::regex_match(line, trace) || std::regex_match(line, savegameGone) || std::regex_match(line, scriptSection)) {
      continue;
    }
    errors.push_back(line);
  }
  return errors;
}

void MatchRun::handleEvent(const Message& message) {
  const bool replaying = ActionRecorder::sharedInstance()->isReplaying();
  switch (message.getEventID()) {
    case EVENT_AI_ORDERS_START:
      if (const auto* m = dynamic_cast<const AiCallbackMessage*>(&message)) giveOrders(m->getSquadId());
      return;
    case EVENT_AI_CALCULATION_START:
      computing_ = true;
      computeStartedAt_ = processSeconds();
      return;
    case EVENT_AI_CALCULATION_FINISHED: {
      if (!computing_) return;
      computing_ = false;
      const double seconds = processSeconds() - computeStartedAt_;
      computerSeconds_ += seconds;
      ++computerTurns_;
      if (turnRunning_) {
        current_.computeSeconds += seconds;
      } else if (!lines_.empty()) {
        lines_.back().computeSeconds += seconds;
      }
      return;
    }
    case EVENT_TURN_STARTED:
      if (const auto* m = dynamic_cast<const PlayerMessage*>(&message)) onTurnStarted(m->getPlayer());
      return;
    case EVENT_TURN_ENDED:
      onTurnEnded();
      return;
    case EVENT_REPLAY_START:
      onReplayStart();
      return;
    case EVENT_REPLAY_FINISHED:
      onReplayFinished();
      return;
    case EVENT_GAME_OVER: {
      const auto* m = dynamic_cast<const PlayerMessage*>(&message);
      gameOver_ = true;
      winnerSide_ = m != nullptr && m->getPlayer() != nullptr ? m->getPlayer()->getPlayerIndex() : -1;
      return;
    }
    case EVENT_ATTACK_STARTED:
    case EVENT_AOE_ATTACK_STARTED:
      if (replaying) return;
      ++attacks_;
      ++current_.actions;
      ++current_.attacks;
      if (message.getEventID() == EVENT_AOE_ATTACK_STARTED) ++current_.areaAttacks;
      return;
    case EVENT_UNIT_DESTROYED:
      if (replaying) return;
      ++deaths_;
      if (turnRunning_) ++current_.unitsDestroyed;
      return;
    case EVENT_MOVEMENT_FINISHED:
      if (replaying || !turnRunning_) return;
      ++current_.actions;
      if (const auto* m = dynamic_cast<const UnitMessage*>(&message); m != nullptr && m->getUnit() != nullptr) {
        movedUnits_.insert(m->getUnit()->getID());
      }
      return;
    case EVENT_CAPTURE_FINISHED:
      if (!replaying && turnRunning_) ++current_.actions;
      return;
    default:
      return;
  }
}

void MatchRun::answerPopup() {
  ScriptManager* host = ScriptManager::sharedInstance();
  ScriptPopup* open = host != nullptr ? host->getCurrentPopup() : nullptr;
  if (open != nullptr && open->getPopup() != nullptr) open->getPopup()->onOkClicked(nullptr);
}

void MatchRun::giveOrders(int squadId) {
  // Every squad of a side the run plays attacks the opponent's headquarters, the whole map in
  // reach, as a mission script's order would; an open order is left to run on.
  AiPlayer* side = activeComputer();
  SquadData* squad = side != nullptr && side->getAiData() ? side->getAiData()->getSquadData(squadId) : nullptr;
  if (side == nullptr || options_.scriptOrderSides.count(side->getPlayerIndex()) != 0) return;
  if (squad == nullptr || !squad->getMainOrders().empty()) return;
  Unit* target = attackTarget(side->getOpponent());
  if (target == nullptr) return;
  const HexMap* map = match_->getMap();
  const int radius = map->getMapWidth() + map->getMapHeight();
  Order* order = Order::createOrder(target->getCurrentTile(), target->getID(), radius, false, Order::ORDER_TYPE_ATTACK);
  if (order != nullptr) squad->addMainOrder(order);
}

void MatchRun::onTurnStarted(Player* player) {
  current_ = TurnLine();
  current_.side = player != nullptr ? player->getPlayerIndex() : -1;
  current_.blockCountAtStart = dunefront::Utility::getUIBlockCount();
  movedUnits_.clear();
  if (CCPlayerList* players = MatchPlayers::playerList()) {
    for (int i = 0; i < players->count(); ++i) {
      Player* side = players->getPlayer(i);
      current_.unitsPerSide.push_back(side != nullptr ? static_cast<int>(side->getActiveUnits().size()) : 0);
    }
  }
  turnRunning_ = true;
  // The turn cycle starts the computer only on the later sides.
  if (player != nullptr && player->getPlayerIndex() == 0 && player->getIsAI()) {
    cocos2d::Director::getInstance()->getScheduler()->schedule(CC_SCHEDULE_SELECTOR(Player::startAICalculation), player,
                                                               kComputerStartDelay, false);
  }
}

void MatchRun::onTurnEnded() {
  if (!turnRunning_) return;
  turnRunning_ = false;
  current_.turnCount = match_->getTurnHandler()->getTurnCount();
  turnEndState_ = captureMatchState(match_->getMap());
  current_.liveHash = matchStateHash(turnEndState_);
  current_.blockCountAtEnd = dunefront::Utility::getUIBlockCount();
  current_.unitsMoved = static_cast<int>(movedUnits_.size());
  current_.recordedActions = static_cast<int>(ActionRecorder::sharedInstance()->getActions().size());
  // Whether the turn is replayed shows at the switch; the replay then completes this line.
  lines_.push_back(current_);
}

void MatchRun::onReplayStart() {
  ActionRecorder* recorder = ActionRecorder::sharedInstance();
  // A resumed match opens with the replay of the turn its file ended, which this run did not
  // play: it is skipped all the same, as the uninterrupted match skipped it.
  if (!recorder->isReplaying()) return;
  if (!lines_.empty() && lines_.back().turnCount == options_.disturbedReplay) {
    dunefront::Utility::getRandom()->nextNumber();
  }
  if (options_.watchReplays) return;
  const auto begin = std::chrono::steady_clock::now();
  recorder->skip();
  replaySeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void MatchRun::onReplayFinished() {
  if (lines_.empty()) return;
  TurnLine& line = lines_.back();
  line.replayed = true;
  const MatchState replayed = captureMatchState(match_->getMap());
  line.replayedHash = matchStateHash(replayed);
  if (line.replayedHash != line.liveHash) {
    line.replayDifferences = describeDifferences(turnEndState_, replayed, match_->getMap()->getMapWidth());
  }
}

}  // namespace e2e
