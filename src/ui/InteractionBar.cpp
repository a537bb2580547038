/*
 * Chooses the order buttons for a unit, divides them between a static and a scrolling
 * IconSelectionBar and stretches a three-piece frame behind them. showForUnit does the main work
 * from scratch each time: it empties both rows, filters the candidates, sizes the frame from their
 * number, fills the rows and finally shifts them so that together they sit near the middle. If
 * nothing is left to show, it ends in hide instead. The bar retains its rows and the current unit,
 * and hidden tags persist between shows, taking effect at the next one.
 */
#include "ui/InteractionBar.h"

#include <algorithm>
#include <cmath>

#include "2d/Sprite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/ButtonMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/FrameworkConstants.h"
#include "ui/IconScrollLayer.h"
#include "ui/IconSelectionBar.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/interactionButtons/CategoryInteractionButton.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"

namespace {

// The wings hang on their inner edges and the middle piece on its centre, so all three can be
// placed from the centre and middleWidth_ alone. The negative y puts the anchor below the sprite,
// which lifts it by 15 percent of its height.
const cocos2d::Vec2 kLeftWingAnchor(1.0f, -0.15f);
const cocos2d::Vec2 kRightWingAnchor(0.0f, -0.15f);
const cocos2d::Vec2 kMiddleAnchor(0.5f, -0.15f);
constexpr float kRowHeightFactor = 1.6f;
constexpr float kStaticViewShorter = 112.0f;
const cocos2d::Vec2 kRowOffset(6.0f, -5.0f);
constexpr int kScrollingRowZ = 1;
constexpr int kStaticRowZ = 2;
// The room the wings leave on a screen: the bar never grows wider than this share of its height.
constexpr float kMaxWidthPerHeight = 1.3f;
constexpr float kSpacingShare = 0.2f;
constexpr float kSingleStaticExtra = 2.8f;

cocos2d::Size windowSize() { return cocos2d::Director::getInstance()->getWinSize(); }

cocos2d::FiniteTimeAction* eased(cocos2d::ActionInterval* action) { return cocos2d::EaseSineInOut::create(action); }

}  // namespace

InteractionBar* InteractionBar::create(int y) {
  auto* bar = new InteractionBar();
  if (!bar->initWithY(y)) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  return bar;
}

bool InteractionBar::initWithY(int y) {
  if (!Node::init()) return false;
  barY_ = static_cast<float>(y);
  leftWing_ = cocos2d::Sprite::createWithSpriteFrameName("BigWing");
  rightWing_ = cocos2d::Sprite::createWithSpriteFrameName("BigWing");
  middle_ = cocos2d::Sprite::createWithSpriteFrameName("BigWingMiddle");
  if (leftWing_ == nullptr || rightWing_ == nullptr || middle_ == nullptr) return false;
  rightWing_->setFlippedX(true);
  const float centre = 0.5f * windowSize().width;
  const std::pair<cocos2d::Sprite*, cocos2d::Vec2> pieces[] = {
      {leftWing_, kLeftWingAnchor}, {rightWing_, kRightWingAnchor}, {middle_, kMiddleAnchor}};
  for (const auto& piece : pieces) {
    piece.first->setAnchorPoint(piece.second);
    piece.first->setPosition(centre, barY_);
    piece.first->setVisible(false);
    addChild(piece.first);
  }

  rowContainer_ = cocos2d::Node::create();
  rowContainer_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  rowContainer_->setPosition(cocos2d::Vec2::ZERO);
  addChild(rowContainer_);
  // The width is a starting value, since showForUnit computes one for each row it fills. The
  // height of 1.6 middle pieces stays.
  const cocos2d::Size view(getContentSize().width, middle_->getContentSize().height * kRowHeightFactor);
  scrollingRow_ = IconSelectionBar::create(view, kCCScrollDirectionHorizontal, false, kIconSpacing, kRowOffset,
                                           cocos2d::Size::ZERO);
  staticRow_ =
      IconSelectionBar::create(cocos2d::Size(view.width - kStaticViewShorter, view.height),
                               kCCScrollDirectionHorizontal, false, kIconSpacing, kRowOffset, cocos2d::Size::ZERO);
  if (scrollingRow_ == nullptr || staticRow_ == nullptr) return false;
  const std::pair<IconSelectionBar*, int> rows[] = {{scrollingRow_, kScrollingRowZ}, {staticRow_, kStaticRowZ}};
  for (const auto& row : rows) {
    row.first->retain();
    row.first->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    row.first->setPosition(0.0f, barY_);
    rowContainer_->addChild(row.first, row.second);
  }

  resizeListener_ = _eventDispatcher->addCustomEventListener(qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT,
                                                             [this](cocos2d::EventCustom*) { resizeScreen(); });
  if (resizeListener_ != nullptr) resizeListener_->retain();
  return true;
}

InteractionBar::~InteractionBar() {
  if (resizeListener_ != nullptr) {
    _eventDispatcher->removeEventListener(resizeListener_);
    resizeListener_->release();
  }
  // The buttons are shared and may outlive the bar, so they are hidden and taken out of the rows
  // first.
  emptyRows();
  if (scrollingRow_ != nullptr) scrollingRow_->release();
  if (staticRow_ != nullptr) staticRow_->release();
  setCurrentUnit(nullptr);
}

void InteractionBar::setupInteractionButtons(const ButtonList& buttons) {
  interactionButtons_ = buttons;
  buttonWidth_ = 0;
  buttonSpacing_ = 0;
  if (interactionButtons_.empty() || interactionButtons_.front()->getButton() == nullptr) return;
  // Both values are cut to whole points: a button 54 wide gives a spacing of 10, not 10.8.
  buttonWidth_ = static_cast<int>(interactionButtons_.front()->getButton()->getContentSize().width);
  buttonSpacing_ = static_cast<int>(static_cast<float>(buttonWidth_) * kSpacingShare);
}

void InteractionBar::setCurrentUnit(Unit* unit) {
  if (unit == currentUnit_) return;
  // The new unit is retained before the old one is released, so a unit kept alive only through the
  // old one survives the change.
  if (unit != nullptr) unit->retain();
  if (currentUnit_ != nullptr) currentUnit_->release();
  currentUnit_ = unit;
}

void InteractionBar::emptyRows() {
  for (IconSelectionBar* row : {scrollingRow_, staticRow_}) {
    // The destructor also runs for a bar whose wing frames were missing, and then no row has been
    // created yet.
    if (row == nullptr) continue;
    row->removeAllNodes(true, false);
    // With no buttons left this drops the layer and hides the arrows.
    row->updateScrollLayer(0.0f, false);
  }
}

void InteractionBar::removeAllButtons() { emptyRows(); }

void InteractionBar::fillRow(IconSelectionBar* row, const ButtonList& buttons, float width, bool clip) {
  for (const std::shared_ptr<InteractionButton>& interaction : buttons) {
    MenuButton* button = interaction->getButton();
    button->setIsEnabled(true);
    // A highlighted button keeps its pulse.
    if (!button->getIsWoobbling()) button->stopAllActions();
    // Read before the next line may change it. A button scaled down to nothing starts from y 0 and
    // grows while it slides back to this position.
    const cocos2d::Vec2 remembered = button->getPosition();
    if (button->getScale() <= 0.0f) button->setPositionY(0.0f);
    row->addNode(button->getTag(), button);
    // Has to come before updateScrollLayer, which collects visible buttons only; emptyRows has
    // hidden them.
    button->setVisible(true);
    button->runAction(eased(cocos2d::MoveTo::create(kSlideSeconds, remembered)));
    button->runAction(eased(cocos2d::ScaleTo::create(kSlideSeconds, 1.0f)));
  }
  row->updateScrollLayer(width, clip);
}

void InteractionBar::showForUnit(Unit* unit) {
  emptyRows();
  setCurrentUnit(unit);

  ButtonList candidates;
  // An open category replaces the full list with its own buttons, led by the category's button if
  // getAddTo says so. The order here does not decide the places on screen, since each row sorts by
  // tag.
  if (currentCategory_) {
    if (currentCategory_->getAddTo()) candidates.push_back(currentCategory_);
    const ButtonList& own = currentCategory_->getButtons();
    candidates.insert(candidates.end(), own.begin(), own.end());
  } else {
    candidates = interactionButtons_;
  }
  ButtonList staticButtons;
  ButtonList scrollingButtons;
  for (const std::shared_ptr<InteractionButton>& candidate : candidates) {
    // The unit may be null here, and each button decides for itself whether it is offered then.
    // Only accepted buttons are adjusted to the unit.
    if (!candidate || candidate->getButton() == nullptr || !candidate->showForUnit(unit)) continue;
    candidate->adjustForUnit(unit);
    (candidate->getIsStaticButton() ? staticButtons : scrollingButtons).push_back(candidate);
  }
  // Without a unit the id is -1, so only the tags hidden for every unit apply.
  const int unitId = currentUnit_ != nullptr ? currentUnit_->getID() : -1;
  removeHiddenButtonsFromList(staticButtons, unitId);
  removeHiddenButtonsFromList(scrollingButtons, unitId);

  const int count = static_cast<int>(staticButtons.size() + scrollingButtons.size());
  Context* application = dunefront::Utility::getApplicationContext();
  const bool cutscene = application != nullptr && application->getInt("cutscene.mode") == 1;
  // A unit is foreign when its player is not the one being watched. Without an application context
  // there is nothing to compare with, and any unit counts as foreign.
  const bool foreign =
      currentUnit_ != nullptr && (application == nullptr || static_cast<cocos2d::Ref*>(currentUnit_->getPlayer()) !=
                                                                application->get(Context::CONTEXT_KEY_WATCHING_PLAYER));
  if (count < 1 || cutscene || foreign) {
    // currentUnit_ stays set, so a later checkCurrentUnitForDestroyedUnit still recognises the
    // unit and releases it.
    hide();
    return;
  }

  const cocos2d::Size window = windowSize();
  const float wingWidth = rightWing_->getContentSize().width;
  const float maxWidth = kMaxWidthPerHeight * window.height - 2.0f * wingWidth;
  const float w = static_cast<float>(buttonWidth_);
  const float s = static_cast<float>(buttonSpacing_);
  // Four buttons 54 wide with a spacing of 10 give 216 + 30 - 27 = 219. In a window 600 high with
  // wings 100 wide the limit is 780 - 200 = 580, which twelve buttons, at 731, would exceed.
  middleWidth_ = std::min(static_cast<float>(count) * w + static_cast<float>(count - 1) * s - w / 2.0f, maxWidth);

  middle_->setVisible(true);
  // A hide still in progress ends in a Hide action, which would make the piece vanish again after
  // this show.
  middle_->stopAllActions();
  const float middleContent = middle_->getContentSize().width;
  // The content size ignores the scale, so the factor comes out right even after hide has shrunk
  // the piece to 0. A middle piece 20 wide needs 10.95 to cover 219.
  middle_->runAction(eased(cocos2d::ScaleTo::create(
      kSlideSeconds, middleContent > 0.0f ? middleWidth_ / middleContent : 0.0f, middle_->getScaleY())));
  middle_->runAction(eased(cocos2d::MoveTo::create(kSlideSeconds, cocos2d::Vec2(middle_->getPositionX(), barY_))));
  const std::pair<cocos2d::Sprite*, float> wings[] = {{rightWing_, 0.5f * window.width + 0.5f * middleWidth_},
                                                      {leftWing_, 0.5f * window.width - 0.5f * middleWidth_}};
  for (const auto& wing : wings) {
    wing.first->setVisible(true);
    wing.first->stopAllActions();
    // A wing below the window goes to its final x at once and rises straight up. After hide the
    // wings stand at the centre, so they spread outwards instead.
    if (wing.first->getPositionY() < 0.0f) wing.first->setPositionX(wing.second);
    wing.first->runAction(eased(cocos2d::MoveTo::create(kSlideSeconds, cocos2d::Vec2(wing.second, barY_))));
    wing.first->runAction(eased(cocos2d::ScaleTo::create(kSlideSeconds, 1.0f)));
  }

  const float slot = w + static_cast<float>(kIconSpacing);
  const float edge = static_cast<float>(kIconSpacing);
  // The static buttons are counted in as well: the width is first worked out for the whole bar,
  // and the static share is taken off when the row is filled.
  const int scrollingSlots = scrollingButtons.empty() ? 0 : count;
  const float scrollingWidth = std::min(static_cast<float>(scrollingSlots) * slot + edge, maxWidth);
  // Where the scrolling row begins, measured from the static one. With buttons of 54 and a spacing
  // of 10, two static buttons give 128, and a single one gives 66, cut from 66.8.
  const float staticOffset = staticButtons.size() == 1 ? std::trunc(w + s + kSingleStaticExtra)
                                                       : (w + s) * static_cast<float>(staticButtons.size());
  const float staticWidth = std::min(static_cast<float>(staticButtons.size()) * slot + edge, maxWidth);

  // Two static and four scrolling buttons of 54 give a total of 6 * 60 + 6 = 366, which leaves 366
  // - 128 = 238 for this row. If the static share is not smaller than the total, the full width is
  // used, so the view does not shrink to zero or below. The exact comparison with maxWidth works
  // because std::min returns one of its two arguments unchanged.
  fillRow(scrollingRow_, scrollingButtons,
          scrollingWidth > staticOffset ? scrollingWidth - staticOffset : scrollingWidth, scrollingWidth == maxWidth);
  if (!staticButtons.empty()) {
    for (const std::shared_ptr<InteractionButton>& button : staticButtons) button->reset(true);
    fillRow(staticRow_, staticButtons, staticWidth, staticWidth == maxWidth);
  }
  if (!scrollingButtons.empty()) scrollingRow_->setVisible(true);
  if (!staticButtons.empty()) staticRow_->setVisible(true);
  float edgeShift = 6.0f;
  if (staticButtons.empty()) edgeShift = 3.0f;
  // At least one list has buttons at this point, so the shift is 6 for both rows, 3 for the
  // scrolling row alone and -3 for the static row alone.
  if (scrollingButtons.empty()) edgeShift = -3.0f;

  // Sent after filtering and filling, so the lists hold just the buttons that passed every check.
  if (currentUnit_ != nullptr) currentUnit_->scheduleTask(TaskData(TASK_INTERACTION_BAR_SHOWN, 0, 0));
  GameEventDispatcher::sharedInstance()->sendMessage(
      ButtonMessage(EVENT_INTERACTION_BAR_SHOWN, staticButtons, scrollingButtons, currentUnit_));

  staticRow_->setPositionX(-staticOffset);
  // Fetched after fillRow, which replaces the layer and releases the old one.
  IconScrollLayer* scrollingLayer = scrollingRow_->getLayer();
  const float scrollingLayerWidth = scrollingLayer != nullptr ? scrollingLayer->getContentSize().width : 0.0f;
  // Centres the two rows as one block, apart from the small shift. With a static width of 126, a
  // scrolling layer of 238 and a shift of 6 the container goes to -62: the static row starts 190
  // left of the centre and the scrolling row ends 176 right of it.
  rowContainer_->setPositionX((staticWidth - scrollingLayerWidth) / 2.0f - edgeShift);
  // A row wider than the bar scrolls under a clip; its arrows sit on the wings, where they cover
  // no order.
  const float centre = 0.5f * window.width;
  // Taken from the final frame width, not from the wings, which are still sliding. It has to be
  // set before updateArrows reads it, and the container has to be in place by then, because the
  // span is converted with the row's current position.
  scrollingRow_->setArrowSpan(convertToWorldSpace(cocos2d::Vec2(centre - 0.5f * middleWidth_, 0.0f)).x,
                              convertToWorldSpace(cocos2d::Vec2(centre + 0.5f * middleWidth_, 0.0f)).x);
  if (scrollingLayer != nullptr && scrollingLayer->isClipping() && scrollingLayer->getShowArrows()) {
    scrollingLayer->updateArrows();
  }
}

void InteractionBar::hide() {
  // The buttons go at once; only the frame is animated. The wings shrink to zero width while they
  // slide to the middle, and are made invisible when the shrinking ends.
  emptyRows();
  for (cocos2d::Sprite* wing : {leftWing_, rightWing_}) {
    wing->stopAllActions();
    wing->runAction(cocos2d::Sequence::create(eased(cocos2d::ScaleTo::create(kSlideSeconds, 0.0f, 1.0f)),
                                              cocos2d::Hide::create(), nullptr));
    wing->runAction(
        eased(cocos2d::MoveTo::create(kSlideSeconds, cocos2d::Vec2(middle_->getPositionX(), wing->getPositionY()))));
  }
  middle_->stopAllActions();
  middle_->runAction(cocos2d::Sequence::create(eased(cocos2d::ScaleTo::create(kSlideSeconds, 0.0f, 1.0f)),
                                               cocos2d::Hide::create(), nullptr));
  scrollingRow_->setVisible(false);
  staticRow_->setVisible(false);
}

void InteractionBar::checkCurrentUnitForDestroyedUnit(Unit* unit) {
  // Other units are ignored, so the bar stays up when some unit that is not shown is destroyed.
  if (unit == nullptr || unit != currentUnit_) return;
  hide();
  setCurrentUnit(nullptr);
}

// Only the list changes; a bar already on screen keeps its buttons until the next showForUnit. A
// tag is stored at most once per unit id, so a single erase shows it again.
void InteractionBar::setButtonHiddenByTag(int tag, bool hidden, int unitId) {
  std::vector<int>& tags = hiddenTags_[unitId];
  auto found = std::find(tags.begin(), tags.end(), tag);
  if (hidden) {
    if (found == tags.end()) tags.push_back(tag);
  } else if (found != tags.end()) {
    tags.erase(found);
  }
}

std::vector<int> InteractionBar::getHiddenInteractionButtons(int unitId) const {
  // Uses find rather than the index operator, so asking about an unknown unit adds no entry.
  auto found = hiddenTags_.find(unitId);
  return found != hiddenTags_.end() ? found->second : std::vector<int>();
}

void InteractionBar::removeHiddenButtonsFromList(ButtonList& buttons, int unitId) const {
  const std::vector<int> forAll = getHiddenInteractionButtons(-1);
  // A negative id would read the list for every unit a second time, so it gets an empty one.
  const std::vector<int> forUnit = unitId >= 0 ? getHiddenInteractionButtons(unitId) : std::vector<int>();
  auto hidden = [&](const std::shared_ptr<InteractionButton>& button) {
    const int tag = button->getButton() != nullptr ? button->getButton()->getTag() : -1;
    return std::find(forAll.begin(), forAll.end(), tag) != forAll.end() ||
           std::find(forUnit.begin(), forUnit.end(), tag) != forUnit.end();
  };
  buttons.erase(std::remove_if(buttons.begin(), buttons.end(), hidden), buttons.end());
}

void InteractionBar::resizeScreen() {
  // Only the frame is moved here. The rows listen for the same event and recentre their layers
  // themselves, and the width limit, which depends on the window height, is worked out again at
  // the next showForUnit.
  const float centre = 0.5f * windowSize().width;
  rightWing_->setPositionX(centre + 0.5f * middleWidth_);
  leftWing_->setPositionX(centre - 0.5f * middleWidth_);
  middle_->setPositionX(centre);
}
