/*
 * Drives the in-game HUD from game events: init registers for the event list, handleEvent picks a
 * handler by event, and the handlers show, hide or refresh parts of the HUD. Three flags, for
 * replay, cut scene and game over, carry state between events and decide which later ones are
 * ignored. Apart from giving input back, events do nothing until setGlobalHud has supplied a HUD.
 * Delayed work runs as actions on the HUD itself, tagged where a later event has to cancel it.
 */
#include "util/GlobalHudHandler.h"

#include "BackgroundMap/HexMap.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/TwoPlayerMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/RessourceBar.h"
#include "ui/buttons/MenuButton.h"
#include "util/LibraryDelegate.h"

namespace {

constexpr int kGameOverPriority = -500;
constexpr float kSelfDestroyIntroDelay = 0.85f;
constexpr float kVisibleActionIntroDelay = 1.0f;

// The order the controller registers in; the dispatcher keeps it for equal priorities.
constexpr GameEvent kEvents[] = {
    EVENT_GAME_STARTED, EVENT_GAME_OVER, EVENT_MOUSE_WHEEL, EVENT_HUD_FADE_OUT_DELAYED, EVENT_REPLAY_START,
    EVENT_REPLAY_FINISHED, EVENT_POPUP_SHOWN, EVENT_POPUP_DISMISSED, EVENT_CUTSCENE_STARTED, EVENT_CUTSCENE_STOPPED,
    EVENT_TURN_STARTED, EVENT_AI_CALCULATION_FINISHED, EVENT_SELECTION_CHANGED, EVENT_GOLD_CHANGED,
    EVENT_LOCAL_GOLD_CHANGED, EVENT_PRIZE_POOL_CHANGED, EVENT_END_TURN_BUTTON_ENABLE, EVENT_END_TURN_BUTTON_DISABLE,
    EVENT_MENU_BUTTON_ENABLE, EVENT_MENU_BUTTON_DISABLE, EVENT_SKIP_CUTSCENE_BUTTON_ENABLE,
    EVENT_SKIP_CUTSCENE_BUTTON_DISABLE, EVENT_SKIP_REPLAY_BUTTON_ENABLE, EVENT_SKIP_REPLAY_BUTTON_DISABLE,
    EVENT_ZOOM_BUTTONS_ENABLE, EVENT_ZOOM_BUTTONS_DISABLE, EVENT_END_TURN_BUTTON_HIGHLIGHT_START,
    EVENT_END_TURN_BUTTON_HIGHLIGHT_STOP, EVENT_AD_RECEIVED, EVENT_AD_FAILED, EVENT_AD_DISMISSED,
    EVENT_REWARDED_AD_FINISHED, EVENT_PURCHASE_FINISHED, EVENT_GLOBAL_ABILITIES_MENU_OPENED, EVENT_POPUP_OPENED,
    EVENT_GAME_UNPAUSED, EVENT_HUD_SPARE,
    // Only to give input back: a computer turn skipped into the game's end or the exit.
    EVENT_GAME_EXIT};

LibraryDelegate* ads() { return LibraryDelegate::sharedInstance(); }

// The scene's own answer wins; the "game.tutorial" value of the application context counts only
// when there is no HUD or no scene. With neither a scene nor a context the answer is false.
bool inTutorial(GlobalHud* hud) {
  GameScene* scene = hud != nullptr ? hud->getGameScene() : nullptr;
  if (scene != nullptr) return scene->isTutorial();
  Context* root = dunefront::Utility::getApplicationContext();
  return root != nullptr && root->getInt("game.tutorial") != 0;
}

}  // namespace

// The handler has to be owned by a shared_ptr, since the ad retry takes a weak pointer to it.
// Registration waits for init, after construction is complete.
std::shared_ptr<GlobalHudHandler> GlobalHudHandler::create() {
  auto handler = std::make_shared<GlobalHudHandler>();
  if (!handler->init()) return nullptr;
  return handler;
}

GlobalHudHandler::~GlobalHudHandler() {
  // A held zoom button's per-frame step must not outlive the controller.
  cocos2d::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
  map_ = nullptr;
  if (hud_ != nullptr) hud_->release();
  hud_ = nullptr;
  // Undoes the registrations made in init, so the dispatcher is not left with a pointer to a
  // destroyed receiver.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
}

bool GlobalHudHandler::init() {
  // Takes the map that is current at this call, so the handler is best created once the map
  // exists.
  map_ = HexMap::currentMap;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : kEvents) {
    // Game over alone gets its own priority; the other events share 0 and so keep the order of the
    // list.
    dispatcher->registerEventReceiver(this, event, event == EVENT_GAME_OVER ? kGameOverPriority : 0);
  }
  return true;
}

// The handler owns one reference to its HUD. Passing null drops it, and handleEvent then stops
// short of the HUD handlers.
void GlobalHudHandler::setGlobalHud(GlobalHud* hud) {
  if (hud == hud_) return;
  // The new HUD is retained before the old one is released, so a release that tears down other
  // objects cannot take the new one with it.
  if (hud != nullptr) hud->retain();
  if (hud_ != nullptr) hud_->release();
  hud_ = hud;
}

bool GlobalHudHandler::isGameOver() { return gameOver_; }
// Game over masks a replay or cut scene that is still flagged: with replay_ and gameOver_ both
// true this gives false. The flags themselves are left as they are, and the handlers below test
// them directly.
bool GlobalHudHandler::isReplay() { return replay_ && !gameOver_; }
bool GlobalHudHandler::isCutScene() { return cutScene_ && !gameOver_; }

// Looks in the HUD's context when there is a HUD and in the application context otherwise. A
// missing entry, or one that is not a Player, gives null, so callers must check.
Player* GlobalHudHandler::activePlayer() const {
  Context* context = hud_ != nullptr ? hud_->getContext() : dunefront::Utility::getApplicationContext();
  return context != nullptr ? dynamic_cast<Player*>(context->get("active.player")) : nullptr;
}

// Switches on the director's event dispatcher as a whole, not just the HUD's listeners. Being
// static, it can also run from a callback that outlives the handler.
void GlobalHudHandler::enableInput() { cocos2d::Director::getInstance()->getEventDispatcher()->setEnabled(true); }

void GlobalHudHandler::handleEvent(const Message& message) {
  const GameEvent event = message.getEventID();
  // The end of the match and the exit give back input a skipped computer turn switched off.
  if (event == EVENT_GAME_EXIT || event == EVENT_GAME_OVER) enableInput();
  // Stands after the input reset on purpose: the end of a match must give input back even when no
  // HUD is set.
  if (hud_ == nullptr) return;
  switch (event) {
    case EVENT_GAME_STARTED:
      onGameStarted();
      return;
    case EVENT_REPLAY_START:
      onReplayStart(message);
      return;
    case EVENT_REPLAY_FINISHED:
      onReplayFinished();
      return;
    case EVENT_CUTSCENE_STARTED:
      onCutsceneStarted(message);
      return;
    case EVENT_CUTSCENE_STOPPED:
      onCutsceneStopped(message);
      return;
    case EVENT_TURN_STARTED:
      onTurnStarted();
      return;
    case EVENT_AI_CALCULATION_FINISHED:
      onAiCalculationFinished();
      return;
    case EVENT_POPUP_SHOWN:
      onPopupShown();
      return;
    case EVENT_POPUP_DISMISSED:
      onPopupDismissed();
      return;
    case EVENT_SELECTION_CHANGED:
      onSelectionChanged(message);
      return;
    case EVENT_HUD_FADE_OUT_DELAYED:
      // The first argument is the delay in whole seconds before the fade.
      fadeOutVisualizationsAfter(static_cast<float>(message.getArg1()));
      return;
    case EVENT_GAME_OVER:
      onGameOver();
      return;
    case EVENT_GAME_EXIT:
      // The input was already given back above, and the HUD needs no change on exit.
      return;
    case EVENT_GOLD_CHANGED:
      onGold(message, false);
      return;
    case EVENT_LOCAL_GOLD_CHANGED:
      onGold(message, true);
      return;
    case EVENT_PRIZE_POOL_CHANGED:
      // The prize pool travels in the second argument, unlike the gold events, whose new value is
      // in the first.
      if (RessourceBar* bar = hud_->getResourceBar()) bar->setPrizePool(message.getArg2(), true);
      return;
    case EVENT_END_TURN_BUTTON_HIGHLIGHT_START:
      // The wish to highlight is recorded even while the button is missing or disabled; only the
      // visible highlight depends on an enabled button.
      hud_->setEndTurnHighlighted(true);
      if (hud_->getEndTurnButton() != nullptr && hud_->getEndTurnButton()->getIsEnabled()) {
        hud_->highlightEndTurnButton();
      }
      return;
    case EVENT_END_TURN_BUTTON_HIGHLIGHT_STOP:
      hud_->setEndTurnHighlighted(false);
      hud_->unhighlightEndTurnButton(true);
      return;
    case EVENT_AD_RECEIVED:
      // An ad has arrived, so a retry still waiting from an earlier failure is dropped before it
      // can request another.
      hud_->stopAllActionsByTag(kAdRetryTag);
      if (RessourceBar* bar = hud_->getResourceBar(); bar != nullptr && bar->getAdColonyIncluded()) {
        bar->setAdColonyEnabled(true);
      }
      return;
    case EVENT_AD_DISMISSED:
      onAdDismissed();
      return;
    case EVENT_AD_FAILED:
      onAdFailed();
      return;
    case EVENT_PURCHASE_FINISHED:
      hud_->showResourceBar();
      return;
    case EVENT_REWARDED_AD_FINISHED:
      onRewardedAdFinished();
      return;
    case EVENT_GLOBAL_ABILITIES_MENU_OPENED:
      adjustAbilityPrices();
      return;
    case EVENT_MOUSE_WHEEL:
      onMouseWheel(message);
      return;
    default:
      // Relies on the enum order: the button events must lie together from the end-turn enable to
      // the zoom disable. An event added inside that range reaches onButtonEvent and is ignored
      // there until it gets a case; one added outside never gets there.
      if (event >= EVENT_END_TURN_BUTTON_ENABLE && event <= EVENT_ZOOM_BUTTONS_DISABLE) onButtonEvent(event);
      return;
  }
}

void GlobalHudHandler::onGameStarted() {
  // Lets a new match use the same handler; without it onGameOver would return at once the second
  // time.
  gameOver_ = false;
  GameScene* scene = hud_->getGameScene();
  if (scene != nullptr && scene->getGameMode() == 3) hud_->hideSkipCutsceneButton(false);
  RessourceBar* bar = hud_->getResourceBar();
  if (bar == nullptr) return;
  // The ad button is enabled only with an ad ready to play. Otherwise it is switched off and an ad
  // requested, and EVENT_AD_RECEIVED can switch it on later.
  if (ads()->isAdColonyRewardInterstitialReady()) {
    bar->setAdColonyEnabled(true);
  } else {
    bar->setAdColonyEnabled(false);
    ads()->requestAdColonyRewardInterstitial();
  }
}

void GlobalHudHandler::onReplayStart(const Message& message) {
  replay_ = true;
  const auto* players = dynamic_cast<const TwoPlayerMessage*>(&message);
  // The bar is filled with the message's second player, or with none when the message is of
  // another type, and is then hidden until something shows it again.
  hud_->updateInfoBar(players != nullptr ? players->getPlayer2() : nullptr, nullptr, true);
  hud_->hideInfoBar(false);
  showAbilitiesMenu(false);
  hud_->hideResourceBar(false);
  hud_->hideMenuButton(false);
  hud_->hideEndTurnButton(false);
  hud_->hideZoomButtons(false);
  hud_->showSkipReplayButton(true);
  Player* active = activePlayer();
  // Both checks below need a player, so without one the replay runs with its skip button but no
  // delayed intro.
  if (active == nullptr) return;
  GlobalHud* hud = hud_;
  // The callback captures the HUD and not the handler. The action belongs to the HUD, so it does
  // not depend on the handler's lifetime.
  auto intro = [hud](float delay) {
    cocos2d::Action* action = cocos2d::Sequence::create(cocos2d::DelayTime::create(delay), cocos2d::CallFunc::create([hud] {
                                                          hud->fadeInVisualizations();
                                                          hud->showSkipReplayButton(true);
                                                        }),
                                                        nullptr);
    action->setTag(kReplayIntroTag);
    hud->runAction(action);
  };
  // The two checks are independent. When both hold, two actions run under one tag, firing after
  // 0.85 and 1.0 seconds, and the second repeats the calls of the first.
  if (active->checkForAtleastOneSelfDestroy()) intro(kSelfDestroyIntroDelay);
  if (ActionRecorder::sharedInstance()->checkForAtLeastOneVisibleAction(active)) intro(kVisibleActionIntroDelay);
}

void GlobalHudHandler::onReplayFinished() {
  // A short replay can end before its intro fires. Left running, the intro would fade the
  // visualizations in and bring the skip button back after this method has removed them.
  if (replay_) hud_->stopAllActionsByTag(kReplayIntroTag);
  replay_ = false;
  hud_->fadeOutVisualizations();
  hud_->showResourceBar();
  hud_->hideSkipReplayButton(true);
  hud_->showMenuButton(true);
  hud_->showEndTurnButton(true);
  hud_->showZoomButtons(true);
}

void GlobalHudHandler::onCutsceneStarted(const Message& message) {
  // A second start during a cut scene changes nothing, so one stop is enough to end it.
  if (cutScene_) return;
  cutScene_ = true;
  hud_->hideMenuButton(false);
  hud_->hideEndTurnButton(false);
  hud_->hideSkipReplayButton(false);
  hud_->hideZoomButtons(false);
  // A first argument of 0 marks a cut scene with a skip button. The stop event tests the same
  // argument, so both events of a cut scene should carry the same value.
  if (message.getArg1() == 0) hud_->showSkipCutsceneButton(false, true);
  hud_->hideInfoBar(false);
  showAbilitiesMenu(false);
  hud_->hideResourceBar(true);
  hud_->fadeInVisualizations();
}

void GlobalHudHandler::onCutsceneStopped(const Message& message) {
  // A stop without a start must not bring the HUD back, since something else may have hidden it.
  if (!cutScene_) return;
  cutScene_ = false;
  Context* root = dunefront::Utility::getApplicationContext();
  auto* player = root != nullptr ? dynamic_cast<Player*>(root->get("active.player")) : nullptr;
  // Gold may have changed during the cut scene, so the bar gets current values, without counting
  // up, before it is shown again.
  refreshBarFrom(player);
  hud_->showMenuButton(true);
  hud_->showEndTurnButton(true);
  hud_->showZoomButtons(true);
  if (message.getArg1() == 0) hud_->hideSkipCutsceneButton(true);
  hud_->fadeOutVisualizations();
  showAbilitiesMenu(true);
  hud_->showResourceBar();
  hud_->showInfoBar();
  auto* selected = root != nullptr ? dynamic_cast<Unit*>(root->get("active.selection")) : nullptr;
  // The selection is read afresh from the context; with nothing selected the bar is given the
  // player alone.
  hud_->updateInfoBar(player, selected, false);
}

// Sets both gold values at once instead of counting towards them. Does nothing without a player or
// a bar, so callers may pass null.
void GlobalHudHandler::refreshBarFrom(Player* player) {
  RessourceBar* bar = hud_->getResourceBar();
  if (player == nullptr || bar == nullptr) return;
  bar->setGold(player->getGold(), false);
  bar->setLocalGold(player->getLocalGold(), false);
  bar->updateRessourceBar();
}

void GlobalHudHandler::onTurnStarted() {
  Player* player = activePlayer();
  if (player == nullptr) return;
  refreshBarFrom(player);
  hud_->updateInfoBar(player, nullptr, true);
  // A cut scene or a watching profile player keeps the info bar and abilities menu as they are at
  // the start of a turn.
  if (!cutScene_ && !dunefront::Utility::profilePlayerWatching()) {
    hud_->showInfoBar();
    showAbilitiesMenu(true);
  }
  // A computer turn hides what was just shown above and returns early, so the controls for a human
  // turn further down are not reached.
  if (player->getIsAI()) {
    hud_->hideInfoBar(false);
    hud_->hideResourceBar(false);
    showAbilitiesMenu(false);
    hud_->hideMenuButton(false);
    hud_->hideEndTurnButton(false);
    if (hud_->getContext()->getInt("ai.show") == 1) {
      hud_->fadeInVisualizations();
      // The flag keeps the skip button from being shown twice; onAiCalculationFinished clears it
      // for the next computer turn. Tutorials never offer the skip here.
      if (!hud_->getSkipAiTurnButtonEnabled() && !inTutorial(hud_)) {
        hud_->setSkipAiTurnButtonEnabled(true);
        hud_->showSkipAiTurnButton(true);
      }
    }
    return;
  }
  hud_->enableVisibleButtons();
  hud_->showEndTurnButton(true);
  hud_->showMenuButton(true);
  hud_->showResourceBar();
}

void GlobalHudHandler::onAiCalculationFinished() {
  // Undone only if the button was offered, so a computer turn without it causes no fade-out.
  if (hud_->getSkipAiTurnButtonEnabled()) {
    hud_->fadeOutVisualizations();
    hud_->hideSkipAiTurnButton(true);
    hud_->setSkipAiTurnButtonEnabled(false);
  }
  // At once as well as after the cover: a skip layer that this skip never attached has no
  // completion to wait for.
  enableInput();
  hud_->hideSkipLayer(0.3f, [] { enableInput(); });
}

void GlobalHudHandler::onPopupShown() {
  hud_->hideResourceBar(true);
  hud_->hideMenuButton(true);
  showAbilitiesMenu(false);
  hud_->hideEndTurnButton(true);
  hud_->hideZoomButtons(true);
  hud_->hideInfoBar(true);
  hud_->setPopupDisplayed(true);
}

void GlobalHudHandler::onPopupDismissed() {
  // Cleared before the show calls, so that they run with no popup marked as displayed.
  hud_->setPopupDisplayed(false);
  hud_->showResourceBar();
  hud_->showMenuButton(true);
  showAbilitiesMenu(true);
  hud_->showEndTurnButton(true);
  hud_->showZoomButtons(true);
  hud_->showInfoBar();
  adjustAbilityPrices();
}

void GlobalHudHandler::onSelectionChanged(const Message& message) {
  // Selection changes during a replay come from the replayed moves and must not bring up the info
  // bar's contents.
  if (replay_) return;
  resetInteractionButtonStates();
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  // A message without a unit, such as a deselection, passes null and leaves the bar with the
  // active player.
  hud_->updateInfoBar(activePlayer(), unitMessage != nullptr ? unitMessage->getUnit() : nullptr, true);
}

void GlobalHudHandler::onGameOver() {
  // The block count goes up once per match however often the event arrives, because gameOver_
  // stays set until the next game start.
  if (gameOver_) return;
  dunefront::Utility::incrementBlockCount();
  hud_->hideMenuButton(true);
  hud_->hideEndTurnButton(true);
  showAbilitiesMenu(false);
  hud_->hideZoomButtons(true);
  gameOver_ = true;
}

void GlobalHudHandler::onGold(const Message& message, bool local) {
  const auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
  Player* player = playerMessage != nullptr ? playerMessage->getPlayer() : nullptr;
  const int value = message.getArg1();
  // The second argument is compared with the new value. With 120 and 100 the bar counts towards
  // 120; with 120 and 120 it is set directly and refreshed at once.
  const bool counting = value != message.getArg2();
  RessourceBar* bar = hud_->getResourceBar();
  // The bar belongs to the active player, so another player's gold must not appear in it.
  if (player != nullptr && player == activePlayer() && bar != nullptr) {
    if (local) {
      bar->setLocalGold(value, counting);
    } else {
      bar->setGold(value, counting);
    }
    if (!counting) bar->updateRessourceBar();
  }
  // Stored for whichever player the message names, active or not. Local gold is only displayed
  // here and not written back.
  if (!local && player != nullptr) player->setGoldSilent(value);
  adjustAbilityPrices();
}

void GlobalHudHandler::onAdDismissed() {
  RessourceBar* bar = hud_->getResourceBar();
  if (bar == nullptr || !bar->getAdColonyIncluded()) return;
  if (ads()->isAdColonyRewardInterstitialReady()) {
    bar->setAdColonyEnabled(true);
  } else {
    bar->setAdColonyEnabled(false);
    ads()->requestAdColonyRewardInterstitial();
  }
}

void GlobalHudHandler::onAdFailed() {
  RessourceBar* bar = hud_->getResourceBar();
  if (bar != nullptr && bar->getAdColonyIncluded()) bar->setAdColonyEnabled(false);
  // Several failures in a row share one waiting retry instead of each queuing its own.
  if (hud_->getNumberOfRunningActionsByTag(kAdRetryTag) > 0) return;
  // The HUD can outlive the handler while the retry waits. The weak pointer then fails to lock and
  // the retry does nothing.
  std::weak_ptr<GlobalHudHandler> weak = weak_from_this();
  cocos2d::Action* retry = cocos2d::Sequence::create(cocos2d::DelayTime::create(kAdRetryDelay),
                                                     cocos2d::CallFunc::create([weak] {
                                                       if (auto handler = weak.lock()) handler->requestRewardInterstitial();
                                                     }),
                                                     nullptr);
  // The tag serves both the check for a waiting retry above and the cancel when an ad arrives.
  retry->setTag(kAdRetryTag);
  hud_->runAction(retry);
}

void GlobalHudHandler::onRewardedAdFinished() {
  RessourceBar* bar = hud_->getResourceBar();
  if (bar != nullptr && bar->getAdColonyIncluded()) {
    if (ads()->isAdColonyRewardInterstitialReady()) {
      ads()->showAdColonyRewardInterstitial();
    } else {
      bar->setAdColonyEnabled(false);
      ads()->requestAdColonyRewardInterstitial();
    }
  }
  // Reached on every path, also without a bar or a ready ad, so the resource bar comes back in
  // each case.
  hud_->showResourceBar();
}

void GlobalHudHandler::onMouseWheel(const Message& message) {
  if (cutScene_ || replay_ || dunefront::Utility::isUIBlocked()) return;
  GameScene* scene = hud_->getGameScene();
  if (scene != nullptr && scene->isPaused()) return;
  // The argument is a direction, not an amount: 0 zooms out and any other value zooms in, by the
  // same step.
  if (message.getArg1() != 0) {
    zoomIn(kWheelZoomStep);
  } else {
    zoomOut(kWheelZoomStep);
  }
}

// Enable and disable events that would not change the stored flag are mostly dropped, so repeats
// do not restart a button's show or hide. The flag is set before a show and cleared after a hide,
// which means both calls see the button as enabled; keep that order when adding a button.
void GlobalHudHandler::onButtonEvent(GameEvent event) {
  GlobalHud* hud = hud_;
  switch (event) {
    case EVENT_END_TURN_BUTTON_ENABLE:
      if (hud->getEndTurnButtonEnabled()) return;
      hud->setEndTurnButtonEnabled(true);
      hud->showEndTurnButton(true);
      return;
    case EVENT_END_TURN_BUTTON_DISABLE:
      if (!hud->getEndTurnButtonEnabled()) return;
      hud->hideEndTurnButton(true);
      hud->setEndTurnButtonEnabled(false);
      return;
    case EVENT_MENU_BUTTON_ENABLE:
      if (hud->getMenuButtonEnabled()) return;
      hud->setMenuButtonEnabled(true);
      hud->showMenuButton(true);
      return;
    case EVENT_MENU_BUTTON_DISABLE:
      if (!hud->getMenuButtonEnabled()) return;
      hud->hideMenuButton(true);
      hud->setMenuButtonEnabled(false);
      return;
    case EVENT_SKIP_CUTSCENE_BUTTON_ENABLE:
      // Unlike the other enable events, this one neither tests nor sets the flag here, so a
      // repeated event calls the HUD again.
      hud->showSkipCutsceneButton(true, true);
      return;
    case EVENT_SKIP_CUTSCENE_BUTTON_DISABLE:
      if (!hud->getSkipCutsceneButtonEnabled()) return;
      hud->hideSkipCutsceneButton(true);
      hud->setSkipCutsceneButtonEnabled(false);
      return;
    case EVENT_SKIP_REPLAY_BUTTON_ENABLE:
      if (hud->getSkipReplayButtonEnabled()) return;
      hud->setSkipReplayButtonEnabled(true);
      hud->showSkipReplayButton(true);
      return;
    case EVENT_SKIP_REPLAY_BUTTON_DISABLE:
      if (!hud->getSkipReplayButtonEnabled()) return;
      hud->hideSkipReplayButton(true);
      hud->setSkipReplayButtonEnabled(false);
      return;
    case EVENT_ZOOM_BUTTONS_ENABLE:
      if (hud->getZoomButtonsEnabled()) return;
      hud->setZoomButtonsEnabled(true);
      hud->showZoomButtons(true);
      return;
    case EVENT_ZOOM_BUTTONS_DISABLE:
      if (!hud->getZoomButtonsEnabled()) return;
      hud->hideZoomButtons(true);
      hud->setZoomButtonsEnabled(false);
      return;
    default:
      return;
  }
}

void GlobalHudHandler::showAbilitiesMenu(bool shown) {
  GlobalAbilitiesMenu* menu = hud_->getGlobalAbilityMenu();
  if (menu == nullptr) return;
  // Hiding works at any time, but showing respects a disabled menu, so callers can ask for it
  // without checking first.
  if (shown && !menu->isEnabled()) return;
  menu->setVisible(shown);
}

void GlobalHudHandler::adjustAbilityPrices() {
  GlobalAbilitiesMenu* menu = hud_->getGlobalAbilityMenu();
  // A HUD without an abilities menu, or a menu without a manager, simply has no prices to adjust.
  GlobalAbilityManager* manager = menu != nullptr ? menu->getGlobalAbilityManager() : nullptr;
  if (manager != nullptr) manager->adjustAbilityPrices();
}

void GlobalHudHandler::fadeOutVisualizationsAfter(float delay) {
  GlobalHud* hud = hud_;
  // The action has no tag, so ending a replay does not cancel it, and each event queues a fade of
  // its own.
  hud->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(delay),
                                           cocos2d::CallFunc::create([hud] { hud->fadeOutVisualizations(); }), nullptr));
}
