/*
 * Builds the expanded mission panel and turns its taps into one of three results for the owner.
 * Initialisation checks the level and mode, prepares the start settings, creates the gold slider
 * or side selector the mode needs, and only then lays out the children, all fully transparent
 * until open() fades them in. settingsShown_ tells which page is up, and the button handlers,
 * setEnabled() and the delayed page switch all go by it. Nodes kept in members are mostly retained
 * on creation and released in the destructor.
 */
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"

#include <algorithm>
#include <string>

#include "2d/Label.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "cocos2dextensions/AutoScrollNode.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/FactionSelector.h"
#include "ui/popups/nodes/PopupContentParts.h"
#include "util/LanguageConfig.h"

namespace {

// In seconds; all controls stay disabled for this long after a page switch.
constexpr float kPageSwitchDelay = 0.1f;
// Start gold is offered in multiples of this, except where the level's own minimum or maximum cuts
// in.
constexpr float kGoldStep = 500.0f;
// Used both as the space between the parts of the row and as the height of caption and amount
// above the slider.
constexpr float kGoldRowGap = 5.0f;
// The margin the name and the briefing keep from the popup's sides.
constexpr float kTextMargin = 14.0f;

cocos2d::Label* text(const std::string& content, FontSize size, const cocos2d::Size& dimensions) {
  cocos2d::Label* label =
      popupcontent::makeText(content, size, dimensions, cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
  if (label != nullptr) label->setColor(Popup::TEXT_COLOR_DEFAULT);
  return label;
}

// Takes the pointer by reference so the member itself is cleared, and skips null, which is what a
// member holds when its mode has no such node or when initialisation stopped early.
template <typename T>
void releaseHeld(T*& held) {
  if (held != nullptr) held->release();
  held = nullptr;
}

}  // namespace

// A new object starts with one reference of its own, so a failed one is deleted directly and only
// a finished one goes to the autorelease pool. Deleting also runs the destructor, which gives back
// whatever a half-done initialisation had already retained.
LevelPopup* LevelPopup::createWithLevelId(int levelId, dunefront::GameMode mode, cocos2d::Ref* target,
                                          ResultSelector selector) {
  auto* popup = new LevelPopup();
  if (!popup->initWithLevelId(levelId, mode, target, selector)) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

bool LevelPopup::initWithLevelId(int levelId, dunefront::GameMode mode, cocos2d::Ref* target,
                                 ResultSelector selector) {
  // The campaign can be looked up only through the level, so an unknown level leaves both null and
  // one check covers them along with an empty player list.
  levelData_ = dunefront::LevelData::getLevelDataById(levelId);
  dunefront::CampaignData* campaign =
      levelData_ != nullptr ? dunefront::CampaignData::getCampaignDataById(levelData_->getCampaignId()) : nullptr;
  if (levelData_ == nullptr || campaign == nullptr || levelData_->getPlayerData().empty()) {
    cocos2d::log("LevelPopup: level %d is unknown, has no campaign or no players", levelId);
    // Without level data getLevelId() answers -1.
    levelData_ = nullptr;
    return false;
  }
  if (mode != dunefront::GAME_MODE_SINGLE_PLAYER && mode != dunefront::GAME_MODE_PASS_AND_PLAY &&
      mode != dunefront::GAME_MODE_ONLINE_TURN_BASED) {
    cocos2d::log("LevelPopup: level %d cannot be started in game mode %d", levelId, static_cast<int>(mode));
    return false;
  }
  // The list has at least one entry after the check above. The first player's side picks the plate
  // and is also the side the match starts with unless a selector changes it later.
  const int firstFaction = levelData_->getPlayerData()[0].factionId;
  const std::string frame =
      "LSMissionExpanded" + (campaign->isMultiplayer ? std::string("Multiplayer")
                                                     : dunefront::Utility::getFactionSuffix(firstFaction));
  if (!initWithSpriteFrameName(frame)) {
    cocos2d::log("LevelPopup: no plate %s for level %d", frame.c_str(), levelId);
    return false;
  }
  startSettings_.mode = mode;
  startSettings_.faction = firstFaction;
  // The target is kept as a plain pointer and not retained, so it has to outlive the popup or at
  // least its last report.
  target_ = target;
  selector_ = selector;
  multiplayer_ = mode == dunefront::GAME_MODE_PASS_AND_PLAY || mode == dunefront::GAME_MODE_ONLINE_TURN_BASED;

  const bool perfect = dunefront::PlayerProfile::sharedInstance()->hasPerfectlyFinishedLevel(levelId);
  // Savegames are not looked up for online matches, so those never get a Restart button.
  const bool savegame = mode != dunefront::GAME_MODE_ONLINE_TURN_BASED &&
                        dunefront::Utility::isAnySavegameAvailable(levelId);

  if (mode == dunefront::GAME_MODE_PASS_AND_PLAY) {
    float value = 0.0f;
    // A level whose money cannot vary has nothing to choose: the knob stays at the left, the
    // slider stays off and the match starts with the minimum.
    if (goldAdjustable()) {
      // The knob starts where the default lies between minimum and maximum: with 1000, 5000 and a
      // default of 2000 it is 1000 / 4000 = 0.25. Equal limits would divide by zero here, hence
      // the check around it.
      value = static_cast<float>(levelData_->multiplayerMoneyDefault - levelData_->multiplayerMoneyMin) /
              static_cast<float>(levelData_->multiplayerMoneyMax - levelData_->multiplayerMoneyMin);
    }
    // Goes through the same rounding as a drag, so the stored amount matches what the knob's
    // position stands for even if the default is no multiple of the step.
    startSettings_.startGold = goldAdjustable() ? convertSliderToGoldValue(value) : levelData_->multiplayerMoneyMin;
    goldSlider_ = VolumeSlider::createWithValues(value, "IconGoldSlider");
    if (goldSlider_ == nullptr) return false;
    goldSlider_->retain();
  } else if (mode == dunefront::GAME_MODE_ONLINE_TURN_BASED) {
    startSettings_.startGold = levelData_->multiplayerMoneyDefault;
    factionSelector_ = FactionSelector::create(this, true);
    if (factionSelector_ == nullptr) {
      cocos2d::log("LevelPopup: level %d offers no choice of sides for an online match", levelId);
      return false;
    }
    factionSelector_->retain();
  }
  if (multiplayer_) startSettings_.settingsFlag = 1;

  // Has to come after the slider, the selector and the start gold are set, because the layout
  // tests the two pointers and prints the amount.
  addChildren(perfect, savegame);
  setOpacity(0);
  // The fades work on the popup and on each direct child separately, so every child has to start
  // at zero as well. A child added after this point would be visible before open().
  for (cocos2d::Node* child : getChildren()) child->setOpacity(0);
  return true;
}

// Balances the retain that each of these got when it was created. The medal, the briefing image
// and nameNode_ are not listed because they were never retained here and live only through the
// child tree.
LevelPopup::~LevelPopup() {
  releaseHeld(nameLabel_);
  releaseHeld(briefingLabel_);
  releaseHeld(goldCaption_);
  releaseHeld(goldNumber_);
  releaseHeld(backButton_);
  releaseHeld(playButton_);
  releaseHeld(restartButton_);
  releaseHeld(goldSlider_);
  releaseHeld(factionSelector_);
}

void LevelPopup::addChildren(bool perfect, bool savegame) {
  const cocos2d::Size size = getContentSize();
  const float w = size.width;
  const float h = size.height;

  if (!levelData_->flavorTextImage.empty()) {
    briefingImage_ = cocos2d::Sprite::createWithSpriteFrameName(levelData_->flavorTextImage);
    if (briefingImage_ != nullptr) {
      briefingImage_->setAnchorPoint(cocos2d::Vec2::ZERO);
      briefingImage_->setPosition(cocos2d::Vec2::ZERO);
      addChild(briefingImage_);
    }
  }
  if (cocos2d::Sprite* screws = cocos2d::Sprite::createWithSpriteFrameName("LSMissionExpandedScrews")) {
    screws->setAnchorPoint(cocos2d::Vec2::ZERO);
    screws->setPosition(cocos2d::Vec2::ZERO);
    addChild(screws);
  }

  nameLabel_ = text(qzutil::Language::getString(levelData_->nameMacro), FONT_SIZE_12, cocos2d::Size::ZERO);
  nameLabel_->retain();
  placeName(perfect);

  // Starting 14 from the left, the text wraps 50 short of the right edge. It hangs from its top
  // left corner, so a longer briefing grows downwards.
  briefingLabel_ =
      text(qzutil::Language::getString(levelData_->flavorTextMacro), FONT_SIZE_13, cocos2d::Size(w - 64.0f, 0.0f));
  briefingLabel_->retain();
  briefingLabel_->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  briefingLabel_->setPosition(14.0f, h - 32.0f);
  addChild(briefingLabel_);

  if (goldSlider_ != nullptr) {
    const float sliderHalf = goldSlider_->getContentSize().width / 2.0f;
    goldSlider_->setSliderDelegate(this);
    goldSlider_->setTouchPriority(SLIDER_PRIORITY);
    goldSlider_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    goldSlider_->setPosition(0.5f * w, 0.63f * h);
    // The popup opens on the briefing page, so the second page's controls begin hidden and
    // disabled until showMultiplayerSettings() brings them in.
    goldSlider_->setVisible(false);
    goldSlider_->setIsEnabled(false);
    addChild(goldSlider_);

    goldCaption_ = text(qzutil::Language::getString("T_GAME_SLIDER_GOLD"), FONT_SIZE_13, cocos2d::Size::ZERO);
    goldCaption_->retain();
    goldCaption_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
    goldCaption_->setPosition(0.5f * w - sliderHalf - 5.0f, 0.63f * h);
    goldCaption_->setVisible(false);
    addChild(goldCaption_);

    goldNumber_ = NumberLabel::create("gfx/numbers.PNG", "");
    if (goldNumber_ != nullptr) {
      goldNumber_->retain();
      goldNumber_->setValue(startSettings_.startGold);
      goldNumber_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
      goldNumber_->setPosition(0.5f * w + sliderHalf + 5.0f, 0.63f * h);
      goldNumber_->setVisible(false);
      addChild(goldNumber_);
    }
    // Needs the slider's final position and the sizes of caption and number, so it runs after all
    // three are placed.
    fitGoldRow();
  }
  if (factionSelector_ != nullptr) {
    factionSelector_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    factionSelector_->setPosition(0.5f * w, 0.67f * h);
    factionSelector_->setVisible(false);
    factionSelector_->setIsEnabled(false);
    addChild(factionSelector_);
  }

  backButton_ = makeButton("ButtonLS", "IconBack", &LevelPopup::onCancelClicked);
  backButton_->setAnchorPoint(cocos2d::Vec2::ZERO);
  backButton_->setPosition(15.0f, 13.0f);
  addChild(backButton_);

  playButton_ = makeButton("ButtonLSPlay", "IconPlay", &LevelPopup::onPlayClicked);
  const cocos2d::Size play = playButton_->getContentSize();
  // Tag 1 is the icon that makeButton() attached. It is moved a little left of the button's
  // middle.
  if (SpriteFrameComponent* icon = dynamic_cast<SpriteFrameComponent*>(playButton_->getButtonComponentByTag(1))) {
    if (cocos2d::Sprite* sprite = icon->getSprite()) sprite->setPosition(0.45f * play.width, 0.5f * play.height);
  }
  playButton_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.0f));
  playButton_->setPosition(w - 15.0f, 13.0f);
  addChild(playButton_);

  if (savegame) {
    restartButton_ = makeButton("ButtonLS", "IconRestart", &LevelPopup::onRestartClicked);
    restartButton_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.0f));
    // Leaves 15 between the two buttons: on a popup 300 wide with a Play button of 80, Play covers
    // 205 to 285 and Restart ends at 190.
    restartButton_->setPosition(w - play.width - 30.0f, 13.0f);
    addChild(restartButton_);
  }

  if (perfect) {
    medal_ = cocos2d::Sprite::createWithSpriteFrameName("Medal");
    if (medal_ != nullptr) {
      medal_->setScale(0.7f);
      medal_->setAnchorPoint(cocos2d::Vec2(1.0f, 1.0f));
      medal_->setPosition(w - 8.0f, h - 15.0f);
      addChild(medal_);
    }
  }
}

// Keeps the one-line layout from addChildren() if caption, number, slider and two gaps fit between
// the side margins. At a width of 300 the limit is 272, so 60 + 40 + 150 + 10 = 260 stays as it
// is, while a caption of 140 makes 340 and moves both texts up.
void LevelPopup::fitGoldRow() {
  const float w = getContentSize().width;
  const cocos2d::Size slider = goldSlider_->getContentSize();
  const cocos2d::Vec2 centre = goldSlider_->getPosition();
  const float caption = goldCaption_->getContentSize().width;
  // The widest amount the slider can reach, so the row does not outgrow the popup while it moves.
  float number = 0.0f;
  if (goldNumber_ != nullptr) {
    // The label is set to the largest amount just to be measured, and gets the real one back right
    // after.
    goldNumber_->setValue(std::max(startSettings_.startGold, levelData_->multiplayerMoneyMax));
    number = goldNumber_->getContentSize().width * goldNumber_->getScaleX();
    goldNumber_->setValue(startSettings_.startGold);
  }
  if (caption + number + slider.width + 2.0f * kGoldRowGap <= w - 2.0f * kTextMargin) return;
  // Too wide beside the slider (a long caption, a wide slider): both stand above its two ends.
  const float above = centre.y + 0.5f * slider.height + kGoldRowGap;
  // The caption may use what the number leaves of the slider's width and shrinks if it needs more:
  // a slider of 150 and a number of 40 leave 105, so a caption of 140 is scaled to 0.75.
  const float room = slider.width - number - kGoldRowGap;
  goldCaption_->setScale(caption > room && caption > 0.0f ? room / caption : 1.0f);
  goldCaption_->setAnchorPoint(cocos2d::Vec2::ZERO);
  goldCaption_->setPosition(centre.x - 0.5f * slider.width, above);
  if (goldNumber_ != nullptr) {
    goldNumber_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.0f));
    goldNumber_->setPosition(centre.x + 0.5f * slider.width, above);
  }
}

// Finds the width free for the name, then adds either the label or a scrolling node around it.
// nameNode_ is whichever was added, and that is the node to show or hide.
void LevelPopup::placeName(bool perfect) {
  const cocos2d::Size size = getContentSize();
  float space = size.width - 28.0f;
  if (perfect) {
    if (cocos2d::SpriteFrame* medal = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Medal")) {
      // Uses the medal's unscaled width though it is drawn at 0.7: at a popup width of 300 and a
      // medal of 40 the name gets 242 and ends at 256, and the medal begins at 264.
      space = size.width - 18.0f - medal->getOriginalSize().width;
    }
  }
  const cocos2d::Vec2 anchor(0.0f, 1.0f);
  const cocos2d::Vec2 at(14.0f, size.height - 10.0f);
  const cocos2d::Size label = nameLabel_->getContentSize();
  if (label.width < space) {
    nameNode_ = nameLabel_;
  } else {
    nameNode_ = AutoScrollNode::createWithItem(cocos2d::Size(space, label.height), true, nameLabel_,
                                               cocos2d::Vec2::ZERO, cocos2d::Size::ZERO, false);
    if (nameNode_ == nullptr) nameNode_ = nameLabel_;
  }
  nameNode_->setAnchorPoint(anchor);
  nameNode_->setPosition(at);
  addChild(nameNode_);
}

// Returns the button with an extra reference that the destructor gives back, so the caller must
// store it in a member released there. Pressed and selected frames are found by adding a suffix to
// the frame name, and the icon is attached under tag 1, where addChildren() looks for it.
MenuButtonSprite* LevelPopup::makeButton(const std::string& frame, const std::string& icon,
                                         void (LevelPopup::*onClick)(MenuButton*)) {
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      frame, frame + "Pressed", frame + "Select", [this, onClick](MenuButton* b) { (this->*onClick)(b); });
  button->retain();
  if (SpriteFrameComponent* component =
          SpriteFrameComponent::createFromSpriteFrameName(button, 0, icon, icon + "Pressed", icon)) {
    button->addButtonComponent(component, 1);
  }
  return button;
}

int LevelPopup::getLevelId() const { return levelData_ != nullptr ? levelData_->getId() : -1; }

// Also guards the division that places the knob, which needs the two limits to differ.
bool LevelPopup::goldAdjustable() const {
  return levelData_ != nullptr && levelData_->multiplayerMoneyMax != levelData_->multiplayerMoneyMin;
}

// Maps 0 to 1 onto the level's range, rounds to the nearest step, then clamps. With limits 1000
// and 5000, 0.35 gives 2400, which rounds to 2500. The clamp matters if a limit is no multiple of
// 500: a minimum of 700 at value 0 rounds to 500 and is lifted back to 700.
int LevelPopup::convertSliderToGoldValue(float value) const {
  if (levelData_ == nullptr) return 0;
  const int low = levelData_->multiplayerMoneyMin;
  const int high = levelData_->multiplayerMoneyMax;
  const float raw = static_cast<float>(high - low) * value + static_cast<float>(low);
  const int gold = static_cast<int>(raw / kGoldStep + 0.5f) * static_cast<int>(kGoldStep);
  return std::max(low, std::min(high, gold));
}

void LevelPopup::open() {
  if (open_) return;
  open_ = true;
  stopAllActions();
  runAction(cocos2d::FadeTo::create(FADE_SECONDS, 255));
  for (cocos2d::Node* child : getChildren()) child->runAction(cocos2d::FadeTo::create(FADE_SECONDS, 255));
}

// open_ stays true until the fade has ended, so isOpen() still holds meanwhile and open() does
// nothing. Stopping the popup's actions also drops a pending page switch, which would otherwise
// enable controls during the fade.
void LevelPopup::close() {
  if (!open_) return;
  stopAllActions();
  runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(FADE_SECONDS, 0),
                                      cocos2d::CallFunc::create([this]() { onCloseActionFinished(); }), nullptr));
  for (cocos2d::Node* child : getChildren()) child->runAction(cocos2d::FadeTo::create(FADE_SECONDS, 0));
}

// The flag is cleared first because leaving the parent can release the last reference and destroy
// the popup.
void LevelPopup::onCloseActionFinished() {
  open_ = false;
  removeFromParentAndCleanup(true);
}

// Enabling does not reach the slider or the selector while the briefing page is up, nor a slider
// whose amount cannot vary.
void LevelPopup::setEnabled(bool enabled) {
  for (MenuButtonSprite* button : {backButton_, playButton_, restartButton_}) {
    if (button != nullptr) button->setIsEnabled(enabled);
  }
  if (goldSlider_ != nullptr) goldSlider_->setIsEnabled(enabled && settingsShown_ && goldAdjustable());
  if (factionSelector_ != nullptr) factionSelector_->setIsEnabled(enabled && settingsShown_);
}

// Swaps the visible nodes at once but leaves every control disabled until the delayed call below.
// The online page hides the name too, while pass-and-play keeps it above the slider.
void LevelPopup::showMultiplayerSettings(bool show) {
  settingsShown_ = show;
  setEnabled(false);
  if (restartButton_ != nullptr) restartButton_->setVisible(!show);
  briefingLabel_->setVisible(!show);
  if (factionSelector_ != nullptr) {
    nameNode_->setVisible(!show);
    factionSelector_->setVisible(show);
  }
  if (goldSlider_ != nullptr) {
    goldSlider_->setVisible(show);
    goldCaption_->setVisible(show);
    if (goldNumber_ != nullptr) goldNumber_->setVisible(show);
  }
  // A short pause, so the tap that switched the page cannot land on a control of the new one.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kPageSwitchDelay),
                                      cocos2d::CallFunc::create([this]() { showMultiplayerSettingsFinshed(); }),
                                      nullptr));
}

// Back and Play serve both pages, Restart only the first, and the slider or selector only the
// second.
void LevelPopup::showMultiplayerSettingsFinshed() {
  backButton_->setIsEnabled(true);
  playButton_->setIsEnabled(true);
  if (restartButton_ != nullptr) restartButton_->setIsEnabled(!settingsShown_);
  if (factionSelector_ != nullptr) factionSelector_->setIsEnabled(settingsShown_);
  if (goldSlider_ != nullptr) goldSlider_->setIsEnabled(settingsShown_ && goldAdjustable());
}

void LevelPopup::report(LevelPopupResult result) {
  if (target_ != nullptr && selector_ != nullptr) (target_->*selector_)(result);
}

// The side is read from the selector at this moment, whereas the gold is already in the settings
// from the last finished drag.
void LevelPopup::reportRestart() {
  if (factionSelector_ != nullptr) startSettings_.faction = factionSelector_->getSelectedFractionId();
  report(LEVEL_POPUP_RESULT_RESTART);
}

// On the settings page Back only returns to the briefing; on the briefing page it reports and
// closes.
void LevelPopup::onCancelClicked(MenuButton* /*button*/) {
  if (settingsShown_) {
    showMultiplayerSettings(false);
    return;
  }
  // The owner may let go of the popup while it handles the result.
  retain();
  report(LEVEL_POPUP_RESULT_CANCEL);
  close();
  release();
}

// On the settings page Play means start with these settings, so it reports a restart. On the
// briefing page single player, or pass-and-play with a savegame, reports play at once, while
// online and pass-and-play without a savegame go to the settings first.
void LevelPopup::onPlayClicked(MenuButton* /*button*/) {
  if (settingsShown_) {
    reportRestart();
    return;
  }
  const bool showSettings = (startSettings_.mode == dunefront::GAME_MODE_PASS_AND_PLAY && restartButton_ == nullptr) ||
                            startSettings_.mode == dunefront::GAME_MODE_ONLINE_TURN_BASED;
  if (showSettings) {
    showMultiplayerSettings(true);
    return;
  }
  // Same hold as in onCancelClicked(): close() still has to run on a live object after the report.
  retain();
  report(LEVEL_POPUP_RESULT_PLAY);
  close();
  release();
}

// Pass-and-play asks for the gold before starting anew; single player has no second page and
// reports directly.
void LevelPopup::onRestartClicked(MenuButton* /*button*/) {
  if (!settingsShown_ && startSettings_.mode == dunefront::GAME_MODE_PASS_AND_PLAY) {
    showMultiplayerSettings(true);
    return;
  }
  reportRestart();
}

// Only the shown number follows the moving knob; the start settings change when the drag ends.
void LevelPopup::onValueChanged(VolumeSlider* slider) {
  if (goldNumber_ != nullptr) goldNumber_->setValue(convertSliderToGoldValue(slider->getCurrentValue()));
}

void LevelPopup::onFinishedDrag(VolumeSlider* slider) {
  startSettings_.startGold = convertSliderToGoldValue(slider->getCurrentValue());
  if (goldNumber_ != nullptr) goldNumber_->setValue(startSettings_.startGold);
}

// A key or button step has no drag to end, so its value is stored right away.
void LevelPopup::onFinishedButtonPress(VolumeSlider* slider, qzutil::InputTypes::KeyCodes /*key*/) {
  onFinishedDrag(slider);
}
