// The HUD's show, hide, enable and highlight operations and its skip cover.
#include "2d/LayerColor.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "platforms/mobile/ui/InfoBar.h"
#include "platforms/mobile/util/GlobalHudPositions.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/ReplayCutsceneLayer.h"
#include "ui/RessourceBar.h"
#include "ui/buttons/MenuButton.h"
#include "util/AdBannerManager.h"
#include "util/GlobalHudHandler.h"

namespace {

// Read afresh by each caller rather than stored, so a bar shown or hidden after a resize aims at
// the current screen edges.
cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

// Takes kSlide (half a second) whatever the distance, so widgets started together also arrive
// together. The action is autoreleased: run it or put it into a sequence at once, don't keep it.
cocos2d::FiniteTimeAction* slideTo(const cocos2d::Vec2& target) {
  return cocos2d::EaseSineOut::create(cocos2d::MoveTo::create(GlobalHud::kSlide, target));
}

// Accepts null because a HUD made without its widgets has no buttons.
void setEnabled(MenuButton* button, bool enabled) {
  if (button != nullptr) button->setIsEnabled(enabled);
}

}  // namespace

// Callers check for null and decide whether showing is allowed; nothing is tested here. The button
// accepts clicks from the start of the slide, not from its end.
void GlobalHud::showButton(MenuButton* button, const cocos2d::Vec2& shown, bool animated) {
  button->setIsEnabled(true);
  button->setVisible(true);
  // Cancels a hide still in progress; otherwise its closing Hide action would make the button
  // vanish again after it was shown. This also stops a running pulse, which is why
  // showEndTurnButton restores the highlight afterwards.
  button->stopAllActions();
  if (animated) {
    button->runAction(slideTo(shown));
  } else {
    button->setPosition(shown);
  }
}

// Counterpart of showButton, with the same non-null precondition. Clicks are refused at once, but
// an animated hide keeps the button visible until the slide has ended.
void GlobalHud::hideButton(MenuButton* button, const cocos2d::Vec2& hidden, bool animated) {
  button->setIsEnabled(false);
  button->stopAllActions();
  if (animated) {
    button->runAction(cocos2d::Sequence::create(slideTo(hidden), cocos2d::Hide::create(), nullptr));
  } else {
    button->setPosition(hidden);
    button->setVisible(false);
  }
}

void GlobalHud::showEndTurnButton(bool animated) {
  // endTurnEnabled_ is the permission to show the button and is separate from the button's own
  // enabled state, which the show and hide helpers switch.
  if (endTurnButton_ == nullptr || !endTurnEnabled_ || popupDisplayed_ || !controllerAllowsShow()) return;
  showButton(endTurnButton_, GlobalHudPositions::getShowPositionEndTurnButton(endTurnButton_), animated);
  // Must follow showButton, which stops every action on the button. The else branch also matters:
  // a pulse cut off midway leaves a scale between 0.9 and 1.1, and this eases it back to 1.
  if (endTurnHighlighted_) {
    highlightEndTurnButton();
  } else {
    unhighlightEndTurnButton(true);
  }
}

// Does the work of hideButton itself because the scale has to be reset as well.
// endTurnHighlighted_ is left alone, so a highlighted button starts pulsing again at the next
// show.
void GlobalHud::hideEndTurnButton(bool animated) {
  if (endTurnButton_ == nullptr) return;
  endTurnButton_->setIsEnabled(false);
  endTurnButton_->stopAllActions();
  unhighlightEndTurnButton(false);
  const cocos2d::Vec2 hidden = GlobalHudPositions::getHidePositionEndTurnButton(endTurnButton_);
  if (animated) {
    // Slide and rescale run side by side: the scale is back at 1 after 0.1 s, while the slide goes
    // on to 0.5 s and only then hides the button.
    endTurnButton_->runAction(cocos2d::Spawn::create(
        cocos2d::Sequence::create(slideTo(hidden), cocos2d::Hide::create(), nullptr), cocos2d::ScaleTo::create(0.1f, 1.0f),
        nullptr));
  } else {
    endTurnButton_->setVisible(false);
    endTurnButton_->setPosition(hidden);
    endTurnButton_->setScale(1.0f);
  }
}

void GlobalHud::showMenuButton(bool animated) {
  if (menuButton_ == nullptr || !menuEnabled_ || popupDisplayed_ || !controllerAllowsShow()) return;
  showButton(menuButton_, GlobalHudPositions::getShowPositionMenuButton(menuButton_), animated);
}

void GlobalHud::hideMenuButton(bool animated) {
  if (menuButton_ == nullptr) return;
  hideButton(menuButton_, GlobalHudPositions::getHidePositionMenuButton(menuButton_), animated);
}

void GlobalHud::showZoomButtons(bool animated) {
  // The two buttons are handled as a pair; if either is absent, neither is touched.
  if (zoomInButton_ == nullptr || zoomOutButton_ == nullptr) return;
  if (!zoomEnabled_ || popupDisplayed_ || !controllerAllowsShow()) return;
  showButton(zoomInButton_, GlobalHudPositions::getShowPositionZoomInButton(zoomInButton_), animated);
  showButton(zoomOutButton_, GlobalHudPositions::getShowPositionZoomOutButton(zoomOutButton_), animated);
}

void GlobalHud::hideZoomButtons(bool animated) {
  if (zoomInButton_ == nullptr || zoomOutButton_ == nullptr) return;
  hideButton(zoomInButton_, GlobalHudPositions::getHidePositionZoomInButton(zoomInButton_), animated);
  hideButton(zoomOutButton_, GlobalHudPositions::getHidePositionZoomOutButton(zoomOutButton_), animated);
}

// Does not ask controllerAllowsShow, since that refuses during a cut scene, which is when this
// button is needed.
void GlobalHud::showSkipCutsceneButton(bool force, bool animated) {
  if (skipCutsceneButton_ == nullptr) return;
  std::shared_ptr<GlobalHudHandler> handler = handler_.lock();
  // The conditional binds more loosely than &&, so this reads (handler and flag) ? (force or cut
  // scene) : force. With force false, the button needs a live controller, the flag and a running
  // cut scene; with force true it is shown in every case.
  const bool wanted = handler != nullptr && skipCutsceneEnabled_ ? force || handler->isCutScene() : force;
  if (!wanted) return;
  // A forced show may arrive with the flag off. It is switched on because
  // performSkipCutsceneButtonClick ignores clicks while it is off.
  skipCutsceneEnabled_ = true;
  showButton(skipCutsceneButton_, GlobalHudPositions::getShowPositionSkipCutsceneButton(skipCutsceneButton_), animated);
}

void GlobalHud::hideSkipCutsceneButton(bool animated) {
  if (skipCutsceneButton_ == nullptr) return;
  hideButton(skipCutsceneButton_, GlobalHudPositions::getHidePositionSkipCutsceneButton(skipCutsceneButton_), animated);
}

void GlobalHud::showSkipReplayButton(bool animated) {
  std::shared_ptr<GlobalHudHandler> handler = handler_.lock();
  if (skipReplayButton_ == nullptr || handler == nullptr || !skipReplayEnabled_) return;
  // Needs a replay that is still running its match: once the controller reports game over, the
  // button stays away.
  if (!handler->isReplay() || handler->isGameOver()) return;
  showButton(skipReplayButton_, GlobalHudPositions::getShowPositionSkipReplayButton(skipReplayButton_), animated);
}

void GlobalHud::hideSkipReplayButton(bool animated) {
  if (skipReplayButton_ == nullptr) return;
  hideButton(skipReplayButton_, GlobalHudPositions::getHidePositionSkipReplayButton(skipReplayButton_), animated);
}

// Depends on the flag alone, not on the controller. The flag starts as false, so nothing appears
// until setSkipAiTurnButtonEnabled(true) has been called.
void GlobalHud::showSkipAiTurnButton(bool animated) {
  if (skipAiTurnButton_ == nullptr || !skipAiTurnEnabled_) return;
  showButton(skipAiTurnButton_, GlobalHudPositions::getShowPositionSkipAiTurnButton(skipAiTurnButton_), animated);
}

void GlobalHud::hideSkipAiTurnButton(bool animated) {
  if (skipAiTurnButton_ == nullptr) return;
  hideButton(skipAiTurnButton_, GlobalHudPositions::getHidePositionSkipAiTurnButton(skipAiTurnButton_), animated);
}

void GlobalHud::showInfoBar() {
  if (infoBar_ == nullptr) return;
  infoBar_->stopAllActions();
  // Only the height changes; x is taken from the bar's present position, so a placement made by
  // updateInfoBar is kept.
  infoBar_->runAction(slideTo(cocos2d::Vec2(infoBar_->getPositionX(), bottomInset_)));
}

void GlobalHud::hideInfoBar(bool animated) {
  if (infoBar_ == nullptr) return;
  infoBar_->stopAllActions();
  // The bar drops by its own height below zero: one 80 units tall goes to y = -80. It is moved but
  // never made invisible, so showInfoBar only has to slide it back.
  const cocos2d::Vec2 hidden(infoBar_->getPositionX(), -infoBar_->getContentSize().height);
  if (animated) {
    infoBar_->runAction(slideTo(hidden));
  } else {
    infoBar_->setPosition(hidden);
  }
}

void GlobalHud::updateInfoBar(Player* player, Unit* unit, bool reposition) {
  if (infoBar_ == nullptr) return;
  if (reposition) infoBar_->setPosition(GlobalHudPositions::getInfoBarPosition());
  // Without a scene, the mode comes from the context instead, so the bar can also be updated in a
  // HUD that has none.
  const int mode = gameScene_ != nullptr ? gameScene_->getGameMode() : getContext()->getInt("game.mode");
  infoBar_->updateInfoBar(player, unit, static_cast<dunefront::GameMode>(mode));
}

void GlobalHud::showResourceBar() {
  if (resourceBar_ == nullptr) return;
  const cocos2d::Size size = window();
  resourceBar_->stopAllActions();
  // Centred, 5 units below the ad banner. In a 1280 x 720 window with a banner 50 high, the target
  // is (640, 665).
  resourceBar_->runAction(
      slideTo(cocos2d::Vec2(size.width / 2, size.height - AdBannerManager::getBannerSize().height - 5.0f)));
  resourceBar_->fadeInPrizePool(kSlide);
}

void GlobalHud::hideResourceBar(bool animated) {
  if (resourceBar_ == nullptr) return;
  const cocos2d::Size size = window();
  resourceBar_->stopAllActions();
  // Above the top edge by the bar's full height: 720 plus a bar of 60 gives y = 780.
  const cocos2d::Vec2 hidden(size.width / 2, size.height + resourceBar_->getContentSize().height);
  if (animated) {
    resourceBar_->runAction(slideTo(hidden));
  } else {
    resourceBar_->setPosition(hidden);
  }
  // The prize pool fades separately from the bar, over the same time as the slide, or in zero
  // seconds when the bar jumps.
  resourceBar_->fadeOutPrizePool(animated ? kSlide : 0.0f);
}

// Changes neither visibility nor the show flags, which lets enableVisibleButtons undo it.
void GlobalHud::disableButtons() {
  for (MenuButton* button : {menuButton_, endTurnButton_, skipReplayButton_, skipCutsceneButton_, skipAiTurnButton_,
                             zoomInButton_, zoomOutButton_}) {
    setEnabled(button, false);
  }
}

void GlobalHud::enableVisibleButtons() {
  for (MenuButton* button : {menuButton_, endTurnButton_, skipReplayButton_, skipCutsceneButton_, skipAiTurnButton_,
                             zoomInButton_, zoomOutButton_}) {
    // Visibility is the only test. Which buttons were enabled before disableButtons is not
    // remembered, and hidden ones stay disabled.
    if (button != nullptr && button->isVisible()) button->setIsEnabled(true);
  }
}

// Starts the pulse without recording it: endTurnHighlighted_ has its own setter, and
// showEndTurnButton goes by that flag.
void GlobalHud::highlightEndTurnButton() {
  if (endTurnButton_ == nullptr) return;
  // Both scale actions are stopped first, since two of them running together would fight over the
  // scale. Stopping by tag leaves a slide in progress untouched.
  endTurnButton_->stopActionByTag(kUnpulseTag);
  endTurnButton_->stopActionByTag(kPulseTag);
  // One round lasts 0.3 + 0.6 + 0.3 = 1.2 s and goes to 1.1, 0.9 and back to 1.0. Ending at 1.0
  // lets the next round begin without a jump.
  cocos2d::Action* pulse = cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      cocos2d::EaseSineOut::create(cocos2d::ScaleTo::create(0.3f, 1.1f)),
      cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(0.6f, 0.9f)),
      cocos2d::EaseSineIn::create(cocos2d::ScaleTo::create(0.3f, 1.0f)), nullptr));
  pulse->setTag(kPulseTag);
  endTurnButton_->runAction(pulse);
}

void GlobalHud::unhighlightEndTurnButton(bool animated) {
  if (endTurnButton_ == nullptr) return;
  endTurnButton_->stopActionByTag(kPulseTag);
  // The scale stays wherever the pulse stopped, so a caller passing false has to reset it, as
  // hideEndTurnButton does.
  if (!animated) return;
  cocos2d::Action* back = cocos2d::ScaleTo::create(0.1f, 1.0f);
  back->setTag(kUnpulseTag);
  endTurnButton_->runAction(back);
}

bool GlobalHud::isEndTurnButtonEnabled() {
  return endTurnButton_ != nullptr && endTurnButton_->isVisible() && endTurnButton_->getIsEnabled();
}

bool GlobalHud::isSkipCutsceneButtonEnabled() {
  return skipCutsceneButton_ != nullptr && skipCutsceneButton_->isVisible() && skipCutsceneButton_->getIsEnabled();
}

void GlobalHud::performSkipCutsceneButtonClick() {
  // Tests the show flag, not whether the button is visible or enabled; isSkipCutsceneButtonEnabled
  // answers that question.
  if (skipCutsceneButton_ != nullptr && skipCutsceneEnabled_) skipCutsceneButton_->onClicked();
}

void GlobalHud::performSkipReplayButtonClick() {
  if (skipReplayButton_ != nullptr && skipReplayEnabled_) skipReplayButton_->onClicked();
}

void GlobalHud::fadeInVisualizations() {
  if (replayLayer_ != nullptr) replayLayer_->fadeInVisualizations();
}

void GlobalHud::fadeOutVisualizations() {
  if (replayLayer_ != nullptr) replayLayer_->fadeOutVisualizations();
}

void GlobalHud::showSkipLayer(float fadeIn, std::function<void()> onCovered) {
  // Having a parent is the sign that a cover is in use. A refused call drops onCovered without
  // running it, so callers can't count on the callback.
  if (skipLayer_ == nullptr || skipLayer_->getParent() != nullptr) return;
  skipLayer_->stopAllActions();
  // Has to be transparent before it is attached, because FadeTo starts from the current opacity
  // and the last cover may have been stopped partway.
  skipLayer_->setOpacity(0);
  addChild(skipLayer_, kSkipLayerZOrder);
  disableButtons();
  skipLayer_->runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(fadeIn, 255),
                                                  cocos2d::CallFunc::create([onCovered] {
                                                    // Calling an empty std::function throws, so callers
                                                    // may pass none only because of this test.
                                                    if (onCovered) onCovered();
                                                  }),
                                                  nullptr));
}

// Does nothing, not even onUncovered, when no cover is attached. Called during the fade-in, it
// cancels the pending onCovered and fades out from the opacity reached so far.
void GlobalHud::hideSkipLayer(float fadeOut, std::function<void()> onUncovered) {
  if (skipLayer_ == nullptr || skipLayer_->getParent() == nullptr) return;
  skipLayer_->stopAllActions();
  // Buttons work again as the fade-out begins, not when it ends.
  enableVisibleButtons();
  cocos2d::LayerColor* layer = skipLayer_;
  skipLayer_->runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(fadeOut, 0),
                                                  cocos2d::CallFunc::create([layer, onUncovered] {
                                                    // Removed without cleanup, because this runs inside
                                                    // one of the layer's own actions and cleanup would
                                                    // stop them. The layer is used again for the next
                                                    // skip, so it needs an owner besides its parent.
                                                    // Detaching before the callback lets onUncovered
                                                    // start a new cover, which would otherwise be
                                                    // refused.
                                                    layer->removeFromParentAndCleanup(false);
                                                    if (onUncovered) onUncovered();
                                                  }),
                                                  nullptr));
}

void GlobalHud::showAndHideSkipLayer(float fadeIn, std::function<void()> onCovered, float fadeOut,
                                     std::function<void()> onUncovered) {
  if (skipLayer_ == nullptr || skipLayer_->getParent() != nullptr) return;
  skipLayer_->stopAllActions();
  skipLayer_->setOpacity(0);
  addChild(skipLayer_, kSkipLayerZOrder);
  disableButtons();
  cocos2d::LayerColor* layer = skipLayer_;
  skipLayer_->runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(fadeIn, 255),
                                                  cocos2d::CallFunc::create([onCovered] {
                                                    if (onCovered) onCovered();
                                                  }),
                                                  cocos2d::FadeTo::create(fadeOut, 0),
                                                  cocos2d::CallFunc::create([layer, onUncovered] {
                                                    layer->removeFromParentAndCleanup(false);
                                                    if (onUncovered) onUncovered();
                                                  }),
                                                  nullptr));
}
