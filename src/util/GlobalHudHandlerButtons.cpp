// The HUD buttons' clicks, the zoom, and the shop, prize-pool and free-gold flows.
#include <string>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Transition.h"
#include "BackgroundMap/HexMap.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "cocos2dextensions/CustomLabel.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/system/CounterAttackHandler.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scenes/ShopScene.h"
#include "scripts/ScriptManager.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"
#include "ui/RessourceBar.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/ShopPopup.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonHandler.h"

#include "ui/SubtitleManager.h"
#include "util/LanguageConfig.h"
#include "util/LibraryDelegate.h"

namespace {

// Seconds that adClickBlocked_ stays set after an ad is shown. While it is set, a click that finds
// no ad ready does not ask for another one.
constexpr float kAdClickBlock = 5.0f;
constexpr int kPassAndPlay = 2;

// The instance test comes first, so without a manager the answer is simply false and
// sharedInstance() is not called.
bool notificationActive() { return NotificationManager::hasInstance() && NotificationManager::sharedInstance()->isActive(); }

// A null button counts as enabled, so a handler may also be called without a button to point at.
bool disabled(MenuButton* button) { return button != nullptr && !button->getIsEnabled(); }

// Without a HUD the lookup falls back to the application's context. The cast yields null when the
// entry is empty or not a Player, so callers must test the result.
Player* activePlayerOf(GlobalHud* hud) {
  Context* context = hud != nullptr ? hud->getContext() : dunefront::Utility::getApplicationContext();
  return context != nullptr ? dynamic_cast<Player*>(context->get("active.player")) : nullptr;
}

// Without a HUD or a scene the mode reads 0, which differs from kPassAndPlay and therefore does
// not bar the shop.
int gameModeOf(GlobalHud* hud) {
  GameScene* scene = hud != nullptr ? hud->getGameScene() : nullptr;
  return scene != nullptr ? scene->getGameMode() : 0;
}

}  // namespace

// Does not end the turn itself: it sends a request carrying the active player. The HUD is locked
// before the message goes out, not after it.
void GlobalHudHandler::onEndTurnClicked(MenuButton* button) {
  if (hud_ == nullptr || disabled(button) || notificationActive()) return;
  hud_->disableButtons();
  if (Player* player = activePlayerOf(hud_)) {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, player));
  }
}

void GlobalHudHandler::onPauseClicked(MenuButton* button) {
  if (hud_ == nullptr || disabled(button) || notificationActive() || dunefront::Utility::isUIBlocked()) return;
  hud_->disableButtons();
  if (PausePopup* popup = PausePopup::create(false)) popup->show(false);
}

// Outside a replay the click does nothing. During one, the recorder's skip is handed to the skip
// layer as its callback instead of being called here, so the cover and the jump in the replay
// belong together.
void GlobalHudHandler::onSkipReplayClicked(MenuButton* button) {
  if (hud_ == nullptr || disabled(button) || notificationActive() || !replay_) return;
  hud_->disableButtons();
  hud_->showAndHideSkipLayer(0.2f, [] { ActionRecorder::sharedInstance()->skip(); }, 0.6f, nullptr);
}

// Unlike the replay skip, this one goes on when cutScene_ is false and merely leaves the buttons
// as they are. The script manager is looked up inside the callback and may be null by then.
void GlobalHudHandler::onSkipCutsceneClicked(MenuButton* button) {
  if (hud_ == nullptr || disabled(button)) return;
  if (cutScene_) hud_->disableButtons();
  hud_->showAndHideSkipLayer(
      0.2f,
      [] {
        if (ScriptManager* scripts = ScriptManager::sharedInstance()) scripts->skipCutscene();
      },
      0.2f, nullptr);
}

void GlobalHudHandler::onSkipAiTurnClicked(MenuButton*) {
  if (hud_ == nullptr) return;
  auto* computer = dynamic_cast<AiPlayer*>(activePlayerOf(hud_));
  // Leaves the click without effect in a human player's turn and when this computer player is
  // skipping already.
  if (computer == nullptr || computer->IsSkipping()) return;
  hud_->disableButtons();
  // A cover another skip already holds has its own completion: switching input off here would
  // leave it off with nothing to switch it back on before the computer's turn ends.
  if (hud_->getSkipLayer() == nullptr || hud_->getSkipLayer()->getParent() != nullptr) return;
  // Touches are cut off for the whole application, not just the HUD, until enableInput() restores
  // them.
  cocos2d::Director::getInstance()->getEventDispatcher()->setEnabled(false);
  GlobalHud* hud = hud_;
  hud_->showSkipLayer(0.25f, [hud] {
    // Looked up again: the turn may have moved on while the screen went black.
    auto* skipping = dynamic_cast<AiPlayer*>(activePlayerOf(hud));
    if (skipping == nullptr) return;
    // The acting unit is fetched before the skip flag goes up. After that, the counter-attack
    // handler and this unit are each told to skip; with no unit acting, the flag and the
    // counter-attacks are all there is to do.
    Unit* executor = skipping->getCurrentExecutor();
    skipping->setSkipping(true);
    GameScene* scene = hud->getGameScene();
    if (scene != nullptr && scene->getCounterHandler() != nullptr) scene->getCounterHandler()->skip();
    if (executor != nullptr) executor->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  });
}

// An interval of 0 runs the callback every frame for as long as the button is held. The frame time
// is the zoom step, so the speed hardly depends on the frame rate: a frame of 1/60 s multiplies
// the scale by about 1.017. The weak pointer makes a late tick harmless once the handler is gone.
void GlobalHudHandler::onZoomInPressed(MenuButton*) {
  std::weak_ptr<GlobalHudHandler> weak = weak_from_this();
  cocos2d::Director::getInstance()->getScheduler()->schedule(
      [weak](float dt) {
        if (auto handler = weak.lock()) handler->zoomIn(dt);
      },
      this, 0.0f, false, "onZoomIn");
}

// The key and the target must be the same pair as in onZoomInPressed(), or the zoom would keep
// running after the release.
void GlobalHudHandler::onZoomInReleased(MenuButton*) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule("onZoomIn", this);
}

// Has a key of its own, so releasing one zoom button does not stop the other.
void GlobalHudHandler::onZoomOutPressed(MenuButton*) {
  std::weak_ptr<GlobalHudHandler> weak = weak_from_this();
  cocos2d::Director::getInstance()->getScheduler()->schedule(
      [weak](float dt) {
        if (auto handler = weak.lock()) handler->zoomOut(dt);
      },
      this, 0.0f, false, "onZoomOut");
}

void GlobalHudHandler::onZoomOutReleased(MenuButton*) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule("onZoomOut", this);
}

// The step is a fraction of the present scale: 0.05 turns 1.0 into 1.05 and 2.0 into 2.1. The
// middle of the window is passed as the point to zoom about.
void GlobalHudHandler::zoomIn(float step) {
  if (map_ == nullptr) return;
  const cocos2d::Size size = cocos2d::Director::getInstance()->getWinSize();
  map_->zoom((1.0f + step) * map_->getScale(), size.width / 2, size.height / 2);
}

// Not the exact inverse of zoomIn(): a step of 0.05 in and then out leaves 1.05 * 0.95 = 0.9975 of
// the former scale.
void GlobalHudHandler::zoomOut(float step) {
  if (map_ == nullptr) return;
  const cocos2d::Size size = cocos2d::Director::getInstance()->getWinSize();
  map_->zoom((1.0f - step) * map_->getScale(), size.width / 2, size.height / 2);
}

// A command of -1 means that no tooltip belongs to a button. The highlight is stopped before the
// tooltip is dismissed, because the command that identifies the button is read from the tooltip's
// manager.
void GlobalHudHandler::resetInteractionButtonStates() {
  SubtitleManager* subtitles = hud_ != nullptr ? hud_->getSubtitleManager() : nullptr;
  if (subtitles == nullptr || subtitles->getTooltipCommand() == -1) return;
  if (InteractionButtonHandler* buttons = InteractionButtonHandler::sharedInstance()) {
    buttons->stopHighlightingInteractionButton(subtitles->getTooltipCommand());
  }
  subtitles->dismissTooltip();
}

void GlobalHudHandler::showShopPopup(const std::string& text) {
  if (hud_ == nullptr || gameModeOf(hud_) == kPassAndPlay) return;
  // One popup at a time: with another on top, neither the save nor the shop offer happens.
  if (NotificationManager::hasInstance() && NotificationManager::sharedInstance()->getTopPopup() != nullptr) return;
  // Stats and game are stored before the player can leave for the shop.
  if (GameScene* scene = hud_->getGameScene()) {
    scene->savePlayerStats();
    scene->saveGame();
  }
  ShopPopup* content = ShopPopup::create(text, cocos2d::Size(230.0f, 0.0f));
  Popup* popup = content != nullptr ? Popup::createWithNode(content) : nullptr;
  if (popup == nullptr) return;
  popup->addCancelButton(nullptr, nullptr, true);
  popup->show(false);
}

void GlobalHudHandler::openShopFromGoldBar(TouchNode*) {
  if (dunefront::Utility::isUIBlocked()) return;
  // The tutorial is barred here and not in showShopPopup(), so this test covers clicks on the gold
  // bar only.
  if (hud_ != nullptr && hud_->getGameScene() != nullptr && hud_->getGameScene()->isTutorial()) return;
  showShopPopup(qzutil::Language::getString("T_POPUP_VISIT_SHOP"));
}

void GlobalHudHandler::onPrizePoolItemClicked(TouchNode*) {
  if (dunefront::Utility::isUIBlocked()) return;
  showPrizePoolPopup();
}

void GlobalHudHandler::showPrizePoolPopup() {
  RessourceBar* bar = hud_ != nullptr ? hud_->getResourceBar() : nullptr;
  if (bar == nullptr || !bar->getPrizePoolIncluded()) return;
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      qzutil::Language::getString("T_MULTIPLAYER_GOLDPOT_EXPLANATION"), LanguageConfig::getFontName(FONT_TYPE_BOLD),
      static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_2)), cocos2d::Size(220.0f, 0.0f),
      cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);
  if (Popup* popup = Popup::createWithNode(label)) popup->show(false);
}

void GlobalHudHandler::OnAdColonyBarClicked(TouchNode*) {
  if (hud_ == nullptr) return;
  // The click takes the place of a pending retry, which would otherwise still fire later.
  hud_->stopAllActionsByTag(kAdRetryTag);
  RessourceBar* bar = hud_->getResourceBar();
  // Stays off after the consent dialog too; the next ad event decides again.
  if (bar != nullptr) bar->setAdColonyEnabled(false);
  if (!qzutil::Framework::getGDPRGeneralConsent()) {
    qzutil::Framework::displayTripletGDPRDialog();
    return;
  }
  LibraryDelegate* ads = LibraryDelegate::sharedInstance();
  if (!ads->isAdColonyRewardInterstitialReady()) {
    // During the block the click ends here without a new request.
    if (!adClickBlocked_) ads->requestAdColonyRewardInterstitial();
    return;
  }
  if (GameScene* scene = hud_->getGameScene()) {
    scene->saveGame();
    if (scene->isSingleplayerMode()) scene->savePlayerStats();
  }
  adClickBlocked_ = true;
  ads->showAdColonyRewardInterstitial();
  // Restarts the block instead of stacking timers. With ads shown at 0 s and 3 s, the first timer
  // would otherwise lift the block at 5 s, although the second one should hold it until 8 s.
  hud_->stopAllActionsByTag(kAdClickBlockTag);
  std::weak_ptr<GlobalHudHandler> weak = weak_from_this();
  cocos2d::Action* unblock = cocos2d::Sequence::create(cocos2d::DelayTime::create(kAdClickBlock),
                                                       cocos2d::CallFunc::create([weak] {
                                                         if (auto handler = weak.lock()) handler->unblockAdColonyBarClick();
                                                       }),
                                                       nullptr);
  unblock->setTag(kAdClickBlockTag);
  hud_->runAction(unblock);
}

void GlobalHudHandler::requestRewardInterstitial() { LibraryDelegate::sharedInstance()->requestAdColonyRewardInterstitial(); }

// The shop is pushed, so the match's scene stays on the director's stack and is there to return
// to. The popup that led to the purchase is dismissed after the push.
void GlobalHudHandler::onGoldPurchased() {
  ShopScene* shop = ShopScene::create(gameModeOf(hud_), true);
  if (shop != nullptr) cocos2d::Director::getInstance()->pushScene(cocos2d::TransitionFade::create(0.3f, shop));
  if (notificationActive()) {
    if (Popup* top = NotificationManager::sharedInstance()->getTopPopup()) top->dismiss();
  }
}
