#include "ui/NotificationManager.h"

#include "ui/popups/AchievementPopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/StoreQuestionPopup.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "ui/FullscreenOverlay.h"
#include "ui/PauseOverlay.h"
#include "ui/Subtitle.h"

namespace {

NotificationManager* instance = nullptr;

// Popups live in a library below the game; this is where they learn to show themselves. Made
// at start-up, so a popup shown before anything asked for the manager still finds it.
void installPopupPresenter() {
  Popup::setPresenter({[](Popup* popup) { NotificationManager::sharedInstance()->displayPopup(popup); },
                       [] {
                         if (NotificationManager::hasInstance())
                           NotificationManager::sharedInstance()->onDismissedPopup();
                       }});
  // The store stand-in asks about a payment in the same popups.
  StoreQuestionPopup::install();
}
const bool popupPresenterInstalled = (installPopupPresenter(), true);

}  // namespace

NotificationManager* NotificationManager::sharedInstance() {
  if (instance == nullptr) {
    instance = new NotificationManager();
    instance->init();
  } else if (cocos2d::Director::hasInstance()) {
    // A torn-down director let go of the manager; the one that replaced it must draw it too.
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (director->getNotificationNode() == nullptr) director->setNotificationNode(instance);
  }
  return instance;
}

bool NotificationManager::hasInstance() { return instance != nullptr; }

void NotificationManager::purgeInstance() {
  if (instance == nullptr) return;
  NotificationManager* manager = instance;
  // The children go first, each leaving the screen once, with their schedules and actions
  // stopped so none runs on a freed node; the manager's own exits then touch no child twice.
  manager->removeAllChildrenWithCleanup(true);
  manager->onExit();
  if (cocos2d::Director::hasInstance()) {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (director->getNotificationNode() == manager) director->setNotificationNode(nullptr);
  }
  instance = nullptr;
  manager->release();
}

bool NotificationManager::init() {
  if (!Node::init()) return false;
  (void)popupPresenterInstalled;
  installPopupPresenter();
  cocos2d::Director::getInstance()->setNotificationNode(this);
  // A second entry: harmless while there are no children, and a child added later enters once.
  // Entering clears the finished transition, which children added later need to hear of too.
  onEnter();
  onEnterTransitionDidFinish();
  scheduleUpdate();
  return true;
}

NotificationManager::~NotificationManager() {
  if (pauseOverlay_) pauseOverlay_->release();
  if (overlay_) overlay_->release();
  if (subtitle_) subtitle_->release();
  for (Popup* popup : queue_) {
    if (popup) popup->release();
  }
}

void NotificationManager::update(float) {}

template <typename T>
void NotificationManager::replaceSlot(T*& slot, T* node, int zOrder, int tag, bool cleanup) {
  // Taken first, so setting the node the slot already holds keeps it alive.
  if (node) node->retain();
  if (T* old = slot) {
    slot = nullptr;
    if (old->getParent() == this) removeChild(old, cleanup);
    old->release();
  }
  if (!node) return;
  slot = node;
  addChild(node, zOrder, tag);
}

void NotificationManager::setPauseOverlayNode(PauseOverlay* overlay) {
  replaceSlot(pauseOverlay_, overlay, Z_PAUSE_OVERLAY, TAG_PAUSE_OVERLAY, false);
}

void NotificationManager::closePauseOverlayNode() {
  if (pauseOverlay_) pauseOverlay_->hide();
}

void NotificationManager::setOverlayNode(FullscreenOverlay* overlay) {
  replaceSlot(overlay_, overlay, Z_OVERLAY, TAG_OVERLAY, false);
}

void NotificationManager::fadeOutAndRemoveOverlayNode(float seconds) {
  if (!overlay_ || overlay_->getParent() != this) return;
  overlay_->runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(seconds, 0),
                                                cocos2d::CallFunc::create([this] { removeOverlayNode(); }), nullptr));
}

void NotificationManager::setSubtitle(Subtitle* subtitle) {
  replaceSlot(subtitle_, subtitle, Z_SUBTITLE, TAG_SUBTITLE, true);
}

void NotificationManager::displayPopup(Popup* popup) {
  if (popup) addChild(popup, Z_POPUP, TAG_POPUP);
}

bool NotificationManager::hasPopupOnScreen() const { return getChildByTag(TAG_POPUP) != nullptr; }

void NotificationManager::queuePopup(Popup* popup) {
  if (!popup) return;
  if (!hasPopupOnScreen()) {
    displayPopup(popup);
    return;
  }
  popup->retain();
  queue_.push_back(popup);
}

void NotificationManager::onDismissedPopup() {
  if (queue_.empty() || hasPopupOnScreen()) return;
  Popup* next = queue_.front();
  queue_.pop_front();
  if (!next) return;
  displayPopup(next);
  next->release();
}

void NotificationManager::displayCloudSync(cocos2d::Node* node) {
  if (node) addChild(node, Z_CLOUD_SYNC, TAG_CLOUD_SYNC);
}

Popup* NotificationManager::getTopPopup() const {
  const auto& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->getTag() == TAG_POPUP) return dynamic_cast<Popup*>(*it);
  }
  return nullptr;
}

bool NotificationManager::isActive() const {
  for (cocos2d::Node* child : getChildren()) {
    if (!dynamic_cast<AchievementPopup*>(child)) return true;
  }
  return false;
}

bool NotificationManager::hasActivePopups() const { return hasPopupOnScreen() || !queue_.empty(); }

bool NotificationManager::handleConfirmKey(cocos2d::EventKeyboard::KeyCode key) {
  using Key = cocos2d::EventKeyboard::KeyCode;
  if (key != Key::KEY_ENTER && key != Key::KEY_KP_ENTER) return false;
  if (!isActive() || pauseOverlay_) return false;
  Popup* popup = getTopPopup();
  return popup != nullptr && popup->handleConfirmKey();
}

bool NotificationManager::handleBackKey() {
  if (!isActive()) return false;
  if (pauseOverlay_) {
    pauseOverlay_->hide();
    return true;
  }
  if (Popup* popup = getTopPopup()) {
    if (popup->handleBackKey()) return true;
  }
  if (overlay_) return overlay_->handleBackKey();
  return true;
}
