/*
 * Assembles the match HUD from its bars, buttons, ability menu, mission boxes and replay layer,
 * and moves the parts when the window is resized. There are two ways to build it: a full one with
 * a handler, and a small one with only subtitles and mission boxes, so many members can be null
 * and the shared methods test for that. The setup order matters, because the interaction bar takes
 * its height from the info bar and the mission boxes hang below the menu button. Taps reach the
 * handler through weak pointers and do nothing once it is gone.
 */
#include "ui/GlobalHud.h"

#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "platform/GLView.h"
#include "platforms/mobile/ui/InfoBar.h"
#include "platforms/mobile/util/GlobalHudPositions.h"
#include "qzutil/Framework.h"
#include "record/ActionRecorder.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "scenes/GameScene.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/InteractionBar.h"
#include "ui/MissionNode.h"
#include "ui/ReplayCutsceneLayer.h"
#include "ui/RessourceBar.h"
#include "ui/SubtitleManager.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "util/AdBannerManager.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonFactory.h"
#include "util/InteractionButtonHandler.h"
#include "qzutil/InterstitialManager.h"

namespace {

const char* const kOrientationChanged = "orientation_changed";

// Drops one reference and clears the caller's pointer, so a second call does nothing. Use it only
// on members that were retained when they were set.
template <typename T>
void releaseHeld(T*& held) {
  if (held == nullptr) return;
  held->release();
  held = nullptr;
}

cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

}  // namespace

// The inset is read once, here; setupInteractionBar adds it to the bar's height.
GlobalHud::GlobalHud() : bottomInset_(qzutil::Framework::getSafeAreaInsetBottom()) {}

GlobalHud* GlobalHud::createWithContext(GameScene* scene, Context* hudContext,
                                        const std::shared_ptr<GlobalHudHandler>& handler) {
  auto* hud = new GlobalHud();
  if (!hud->initWithContext(scene, hudContext, handler)) {
    delete hud;
    return nullptr;
  }
  hud->autorelease();
  return hud;
}

// The small HUD: it has no handler, bars, buttons or window listeners, so isCutScene and isReplay
// answer from the global state. It calls the base class init directly to bypass the full setup.
GlobalHud* GlobalHud::createWithScene(Context* parent, GameScene* scene) {
  auto* hud = new GlobalHud();
  if (!hud->GameObject::initWithContext(parent)) {
    delete hud;
    return nullptr;
  }
  hud->gameScene_ = scene;
  hud->subtitleManager_ = SubtitleManager::create(hud);
  hud->subtitleManager_->retain();
  // Below the menu button: its frame at the top left, under the 31-point banner allowance.
  if (MissionNode* missions = MissionNode::create()) {
    cocos2d::SpriteFrame* button = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ButtonLeft1");
    // A missing frame counts as height 0. In a window 600 high with a button 60 high, the boxes
    // sit at 600 - 31 - 60 = 509.
    const float buttonHeight = button ? button->getOriginalSize().height : 0.0f;
    missions->setPosition(0.0f, window().height - 31.0f - buttonHeight);
    missions->setTag(kMissionNodeSlotTag);
    missions->retain();
    hud->missionNodeSlot_ = missions;
    hud->addChild(missions);
  }
  hud->autorelease();
  return hud;
}

GlobalHud::~GlobalHud() {
  cocos2d::EventDispatcher* events = cocos2d::Director::getInstance()->getEventDispatcher();
  // The listeners capture this HUD by plain pointer, so they go first, before the members they
  // would touch are released.
  if (resizeListener_ != nullptr) events->removeEventListener(resizeListener_);
  if (orientationListener_ != nullptr) events->removeEventListener(orientationListener_);
  resizeListener_ = nullptr;
  orientationListener_ = nullptr;
  releaseHeld(menuButton_);
  releaseHeld(endTurnButton_);
  releaseHeld(zoomInButton_);
  releaseHeld(zoomOutButton_);
  releaseHeld(skipReplayButton_);
  releaseHeld(skipCutsceneButton_);
  releaseHeld(skipAiTurnButton_);
  releaseHeld(interactionBar_);
  releaseHeld(missionNodeSlot_);
  releaseHeld(globalAbilityManager_);
  // The setter releases the old menu. The info bar and resource bar need no release here, because
  // their setup takes no extra reference and the child list owns them.
  setGlobalAbilityMenu(nullptr);
  releaseHeld(subtitleManager_);
  releaseHeld(replayLayer_);
  releaseHeld(skipLayer_);
  handler_.reset();
}

bool GlobalHud::initWithContext(GameScene* scene, Context* hudContext,
                                const std::shared_ptr<GlobalHudHandler>& handler) {
  if (!GameObject::initWithContext(hudContext)) return false;
  gameScene_ = scene;
  if (handler != nullptr) handler->setGlobalHud(this);
  // Stored before the setup calls below, since the interaction bar and the buttons read it. It
  // does not keep the handler alive, so the caller must.
  handler_ = handler;
  const cocos2d::Size size = window();
  setAnchorPoint(cocos2d::Vec2::ZERO);
  setContentSize(size);

  setupInfoBar();
  setupInteractionBar();
  setupResourceBar(handler);
  setupButtons();

  GlobalAbilitiesMenu* menu = GlobalAbilitiesMenu::create(scene);
  // The HUD can do without this menu, whereas a failed mission node or replay layer further down
  // fails the whole init.
  if (menu != nullptr) {
    setGlobalAbilityMenu(menu);
    menu->setAnchorPoint(cocos2d::Vec2::ZERO);
    menu->setPosition(GlobalHudPositions::getPositionGAMenu(menu));
    addChild(menu);
    globalAbilityManager_ = menu->getGlobalAbilityManager();
    // A reference of its own, so the manager stays valid here even if the menu is replaced later.
    if (globalAbilityManager_ != nullptr) globalAbilityManager_->retain();
  }

  // Only held here, not added as a child; resizeScreen keeps it as large as the window.
  skipLayer_ = cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 255), size.width, size.height);
  skipLayer_->retain();
  subtitleManager_ = SubtitleManager::create(this);
  subtitleManager_->retain();
  InteractionButtonHandler::create(this);

  // The mission boxes slide in below the menu button.
  MissionNode* missions = MissionNode::create();
  // On failure the creating function deletes the HUD, and the destructor releases whatever was
  // made up to this point.
  if (missions == nullptr) return false;
  missionNodeSlot_ = missions;
  missionNodeSlot_->retain();
  missionNodeSlot_->setTag(kMissionNodeSlotTag);
  // Needs setupButtons to have run. The button is anchored at half its height, so with its middle
  // at 500 and a height of 60 its lower edge is at 470 and the boxes start at 440.
  missionNodeSlot_->setPosition(0.0f, menuButton_->getPositionY() - menuButton_->getContentSize().height);
  addChild(missionNodeSlot_);

  replayLayer_ = ReplayCutsceneLayer::create();
  if (replayLayer_ == nullptr) return false;
  replayLayer_->retain();
  addChild(replayLayer_, kReplayLayerZOrder);
  addListeners();
  return true;
}

void GlobalHud::addListeners() {
  cocos2d::EventDispatcher* events = cocos2d::Director::getInstance()->getEventDispatcher();
  resizeListener_ =
      events->addCustomEventListener(cocos2d::GLView::EVENT_WINDOW_RESIZED, [this](cocos2d::EventCustom*) { resizeScreen(); });
  orientationListener_ = events->addCustomEventListener(
      kOrientationChanged, [this](cocos2d::EventCustom* event) { orientationChange(event); });
}

// Returns the button with a reference already taken for the caller, who must store it in a member
// that the destructor releases. The click is a pointer to a handler method and gets the tapped
// button.
MenuButton* GlobalHud::makeButton(const char* normal, const char* pressed, const char* selected, const char* icon,
                                  const char* iconPressed, float iconShift,
                                  void (GlobalHudHandler::*click)(MenuButton*)) {
  // The lambda copies this weak pointer, so a button never keeps the handler alive; the lock
  // inside holds it just for the length of the call.
  std::weak_ptr<GlobalHudHandler> weak = handler_;
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(normal, pressed, selected, [weak, click](MenuButton* b) {
    if (std::shared_ptr<GlobalHudHandler> handler = weak.lock()) ((*handler).*click)(b);
  });
  SpriteFrameComponent* iconComponent = SpriteFrameComponent::createFromSpriteFrameName(button, 0, icon, iconPressed, icon);
  if (iconComponent != nullptr) {
    // Moves the icon off its default place along x: 11 shifts it right on the right-hand buttons,
    // -5 shifts it left on the menu button.
    if (cocos2d::Sprite* sprite = iconComponent->getSprite()) sprite->setPositionX(sprite->getPositionX() + iconShift);
    button->addButtonComponent(iconComponent);
  }
  button->retain();
  return button;
}

void GlobalHud::setupButtons() {
  endTurnButton_ = makeButton("ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", "IconEndturn",
                              "IconEndturnPressed", 11.0f, &GlobalHudHandler::onEndTurnClicked);
  // Anchored at its right edge, so x equal to the window width puts it flush with the screen's
  // edge.
  endTurnButton_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  endTurnButton_->setPosition(GlobalHudPositions::getShowPositionEndTurnButton(endTurnButton_));
  // The enabled flag also tells resizeScreen whether the button belongs on screen or beyond the
  // edge.
  endTurnButton_->setIsEnabled(false);
  endTurnButton_->setVisible(false);
  addChild(endTurnButton_);

  menuButton_ = makeButton("ButtonLeft1", "ButtonLeftPressed1", "ButtonLeft1Select", "IconPause", "IconPausePressed",
                           -5.0f, &GlobalHudHandler::onPauseClicked);
  menuButton_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  menuButton_->setPosition(GlobalHudPositions::getShowPositionMenuButton(menuButton_));
  menuButton_->setIgnoresBlockedUI(true);
  addChild(menuButton_);

  // One row for each skip button: the member to fill, the handler method to call and whether it
  // starts disabled. This lets the three share the loop below.
  struct Skip {
    MenuButton** slot;
    void (GlobalHudHandler::*click)(MenuButton*);
    bool disabled;
  };
  const Skip skips[] = {{&skipReplayButton_, &GlobalHudHandler::onSkipReplayClicked, false},
                        {&skipCutsceneButton_, &GlobalHudHandler::onSkipCutsceneClicked, true},
                        {&skipAiTurnButton_, &GlobalHudHandler::onSkipAiTurnClicked, true}};
  for (const Skip& skip : skips) {
    MenuButton* button = makeButton("ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", "IconSkip",
                                    "IconSkipPressed", 11.0f, skip.click);
    button->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
    button->setPosition(GlobalHudPositions::getShowPositionSkipReplayButton(button));
    button->setPosition(GlobalHudPositions::getHidePositionSkipReplayButton(button));
    button->setIgnoresBlockedUI(true);
    button->setVisible(false);
    // Invisible buttons take no touches, so the replay skip may wait enabled.
    if (skip.disabled) button->setIsEnabled(false);
    addChild(button, kRightButtonZOrder);
    *skip.slot = button;
  }
}

void GlobalHud::setupInfoBar() {
  infoBar_ = InfoBar::create();
  // A missing info bar is tolerated; setupInteractionBar then counts its height as 0.
  if (infoBar_ == nullptr) return;
  infoBar_->setAnchorPoint(GlobalHudPositions::getInfoBarAnchor());
  infoBar_->setPosition(GlobalHudPositions::getInfoBarPosition());
  addChild(infoBar_);
}

void GlobalHud::setupInteractionBar() {
  // As high as the info bar and the safe inset.
  const float height = infoBar_ != nullptr ? infoBar_->getContentSize().height : 0.0f;
  // The cast drops the fraction: a bar of 50 and an inset of 34.5 give 84.
  interactionBar_ = InteractionBar::create(static_cast<int>(height + bottomInset_));
  if (interactionBar_ == nullptr) return;
  interactionBar_->retain();
  // Without a handler there is no one to open the shop for an order, so the bar stays empty.
  std::shared_ptr<GlobalHudHandler> handler = handler_.lock();
  interactionBar_->setupInteractionButtons(handler != nullptr ? InteractionButtonFactory::createInteractionButtons(handler)
                                                              : InteractionButtonFactory::Buttons());
  addChild(interactionBar_);
}

void GlobalHud::setupResourceBar(const std::shared_ptr<GlobalHudHandler>& handler) {
  // Without a scene the mode is 0, which matches neither the prize pool mode 3 nor the mode 2 that
  // rules out free gold.
  const int mode = gameScene_ != nullptr ? gameScene_->getGameMode() : 0;
  const bool tutorial = gameScene_ != nullptr && gameScene_->isTutorial();
  qzutil::InterstitialManager* ads = qzutil::InterstitialManager::sharedInstance();
  // The text "null" cannot equal the module type that includesFreeGold looks for, so no ad manager
  // means no free gold item.
  const std::string moduleType = ads != nullptr ? ads->getModuleType("UnityAdsRewardedInterstitial") : "null";
  const bool freeGold = includesFreeGold(moduleType, mode, tutorial);
  const bool prizePool = mode == 3;
  std::weak_ptr<GlobalHudHandler> weak = handler;
  // Turns a handler method into a tap callback. The inner lambda has its own copy of the weak
  // pointer, so it stays usable after this function returns.
  auto bind = [weak](void (GlobalHudHandler::*tap)(TouchNode*)) {
    return [weak, tap](TouchNode* node) {
      if (std::shared_ptr<GlobalHudHandler> h = weak.lock()) ((*h).*tap)(node);
    };
  };
  resourceBar_ = RessourceBar::create(freeGold, prizePool, bind(&GlobalHudHandler::openShopFromGoldBar),
                                      bind(&GlobalHudHandler::OnAdColonyBarClicked),
                                      bind(&GlobalHudHandler::onPrizePoolItemClicked));
  if (resourceBar_ == nullptr) return;
  const cocos2d::Size size = window();
  resourceBar_->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  // Anchored at the middle of its top edge: in a 1000 by 600 window with a banner 50 high it sits
  // at x 500 and y 600 - 50 - 5 = 545.
  resourceBar_->setPosition(size.width / 2, size.height - AdBannerManager::getBannerSize().height - 5.0f);
  resourceBar_->setGold(0, false);
  resourceBar_->setLocalGold(0, false);
  const float pool = gameScene_ != nullptr ? gameScene_->getPrizePool() : 0.0f;
  // Adding a half before the cast rounds to the nearest whole number for amounts from zero up:
  // 12.4 gives 12 and 12.5 gives 13.
  resourceBar_->setPrizePool(static_cast<int>(pool + 0.5f), false);
  resourceBar_->updateRessourceBar();
  addChild(resourceBar_);
}

bool GlobalHud::includesFreeGold(const std::string& moduleType, int gameMode, bool tutorial) {
  // The comparison is exact, including case, and all three conditions must hold.
  return moduleType == "unityads" && gameMode != 2 && !tutorial;
}

void GlobalHud::setGlobalAbilityMenu(GlobalAbilitiesMenu* menu) {
  if (menu == globalAbilityMenu_) return;
  // The new menu is retained before the old one is released, in case the old one was what kept it
  // alive. Passing null just drops the current menu.
  if (menu != nullptr) menu->retain();
  if (globalAbilityMenu_ != nullptr) globalAbilityMenu_->release();
  globalAbilityMenu_ = menu;
}

SubtitleManager* GlobalHud::getSubtitleManager() { return subtitleManager_; }

bool GlobalHud::isCutScene() const {
  // The handler's answer wins while it exists; otherwise the application context decides, and no
  // context means no cutscene.
  if (std::shared_ptr<GlobalHudHandler> handler = handler_.lock()) return handler->isCutScene();
  Context* context = dunefront::Utility::getApplicationContext();
  return context != nullptr && context->getInt("cutscene.mode") != 0;
}

bool GlobalHud::isReplay() const {
  if (std::shared_ptr<GlobalHudHandler> handler = handler_.lock()) return handler->isReplay();
  return ActionRecorder::sharedInstance()->isReplaying();
}

// Without a handler the answer is no, unlike in the two queries above, which fall back to global
// state.
bool GlobalHud::controllerAllowsShow() const {
  std::shared_ptr<GlobalHudHandler> handler = handler_.lock();
  return handler != nullptr && !handler->isCutScene() && !handler->isGameOver();
}

void GlobalHud::resizeScreen() {
  const cocos2d::Size size = window();
  setContentSize(size);
  if (endTurnButton_ != nullptr) {
    // Enabled means on screen. For a window 1000 wide and a button 120 wide, x becomes 1000 when
    // enabled and 1120 when not, which puts its left edge just past the border.
    if (endTurnButton_->getIsEnabled()) {
      endTurnButton_->setPositionX(size.width);
      // A slide still running would carry the button on to a place worked out for the old width.
      endTurnButton_->stopAllActions();
    } else {
      endTurnButton_->setPositionX(size.width + endTurnButton_->getContentSize().width);
    }
  }
  if (skipCutsceneButton_ != nullptr) {
    skipCutsceneButton_->setPositionX(skipCutsceneButton_->getIsEnabled()
                                          ? size.width
                                          : size.width + skipCutsceneButton_->getContentSize().width);
  }
  if (skipAiTurnButton_ != nullptr) {
    if (skipAiTurnButton_->getIsEnabled()) {
      skipAiTurnButton_->setPositionX(size.width);
      skipAiTurnButton_->stopAllActions();
    } else {
      skipAiTurnButton_->setPositionX(size.width + skipAiTurnButton_->getContentSize().width);
    }
  }
  // Only x is set again for the bars; their height on the screen stays as the setup left it.
  if (resourceBar_ != nullptr) resourceBar_->setPositionX(size.width / 2);
  if (infoBar_ != nullptr) infoBar_->setPositionX(size.width / 2);
  if (skipLayer_ != nullptr) skipLayer_->setContentSize(size);
  if (replayLayer_ != nullptr) replayLayer_->resizeScreen(size);
}

void GlobalHud::orientationChange(cocos2d::EventCustom*) {
  if (globalAbilityMenu_ == nullptr) return;
  // Both switches happen within one call, so no frame is drawn without the menu. It ends up
  // visible even if it was hidden before.
  globalAbilityMenu_->setVisible(false);
  globalAbilityMenu_->setVisible(true);
}
