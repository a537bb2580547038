/*
 * Builds one carousel page as a plate with a headline, title, picture and buttons, and carries a
 * tapped level through to a started game. A tap opens a level popup in place of the buttons; its
 * result reaches onPopupResult(), which asks the scene to continue or start the level, or first
 * shows a confirmation when a restart would cost a savegame. levelPopup_ doubles as the state
 * flag: while it is set, no second popup opens and a pending unlock is not revealed. The play-more
 * variant of the page carries its own kind of buttons and no levels.
 */
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"

#include <algorithm>
#include <string>

#include "2d/Label.h"
#include "SharedData.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "cocos2dextensions/AutoScrollNode.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/playmore/PlayMoreButton.h"
#include "qzutil/Language.h"
#include "ui/popups/Popup.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kHeadlineTop = 10.0f;
constexpr float kTitleInset = 13.0f;
// Twice the inset, so a title that fills its space keeps 13 free at both ends of the headline.
constexpr float kTitleMargin = 26.0f;
constexpr float kRowExtra = 9.0f;
constexpr float kRowBottom = 5.0f;
constexpr float kPopupBottom = 10.0f;
constexpr float kPlayMoreMaxGap = 10.0f;
constexpr float kPlayMoreStagger = 2.0f;
// Marks the fades of the level buttons, so they can be stopped without ending a pulse or another
// action on the same button.
constexpr int kButtonFadeTag = 7301;
const cocos2d::Color3B kDescriptionColor(76, 76, 76);

cocos2d::Label* makeLabel(const std::string& text, FontSize size, const cocos2d::Size& dimensions,
                          cocos2d::TextHAlignment alignment) {
  return CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                        static_cast<float>(LanguageConfig::getFontSize(size)), dimensions, alignment,
                                        cocos2d::TextVAlignment::TOP);
}

// Writes one value to the whole subtree, including the title inside the headline and the text
// inside the picture. A partial opacity of a child's own does not survive this.
void setOpacityDeep(cocos2d::Node* node, GLubyte opacity) {
  for (cocos2d::Node* child : node->getChildren()) {
    child->setOpacity(opacity);
    setOpacityDeep(child, opacity);
  }
}

}  // namespace

// Null when the plate cannot be made. The page comes back autoreleased, so the caller has to add
// or retain it before the pool is next drained.
CampaignBox* CampaignBox::createWithData(const dunefront::CampaignData& campaign, AbstractLevelSelectionScene* scene,
                                         int unlockLevelId) {
  auto* box = new CampaignBox();
  if (!box->initWithData(campaign, scene, unlockLevelId)) {
    delete box;
    return nullptr;
  }
  box->autorelease();
  return box;
}

CampaignBox* CampaignBox::createPlayMore(AbstractLevelSelectionScene* scene) {
  auto* box = new CampaignBox();
  if (!box->initPlayMore(scene)) {
    delete box;
    return nullptr;
  }
  box->autorelease();
  return box;
}

// The order matters: the title is a child of the headline and is dropped without one, and the
// buttons must exist before they can be spaced. Only a missing plate fails the setup; without a
// headline or picture the page is still built. unlockLevelId names a level that is first shown
// locked and revealed later.
bool CampaignBox::initWithData(const dunefront::CampaignData& campaign, AbstractLevelSelectionScene* scene,
                               int unlockLevelId) {
  if (!initWithSpriteFrameName("LSmenuPlate")) {
    cocos2d::log("CampaignBox: no plate \"LSmenuPlate\" for campaign %d", campaign.id);
    return false;
  }
  scene_ = scene;
  campaign_.id = campaign.id;
  campaign_.unlockedByDefault = campaign.unlockedByDefault;
  campaign_.isMultiplayer = campaign.isMultiplayer;
  campaign_.nameKey = campaign.nameKey;
  campaign_.descriptionKey = campaign.descriptionKey;
  campaign_.image = campaign.image;
  campaign_.levelIds = campaign.levelIds;
  unlockedByDefault_ = campaign.unlockedByDefault;
  unlockLevelId_ = unlockLevelId;

  addHeadline("LSCampain" + (campaign.isMultiplayer
                                 ? std::string("Multiplayer")
                                 : dunefront::Utility::getFactionSuffix(campaign.getPlayerFractionIdentifier())));
  // A multiplayer title always runs, so the pages of the map list look alike.
  addTitle(qzutil::Language::getString(campaign.nameKey), campaign.isMultiplayer);
  addPicture();
  addLevelButtons();
  layOutLevelButtons();
  return true;
}

// Entries whose button cannot be made are left out, and the row is spaced for the rest. campaign_
// is not filled here, so unlockedByDefault_ keeps isCampaignLocked() from asking the profile about
// it.
bool CampaignBox::initPlayMore(AbstractLevelSelectionScene* scene) {
  const corvanta::PlayMoreData& record = corvanta::SharedData::sharedInstance()->getPlayMoreData();
  if (record.plateFrame.empty() || !initWithSpriteFrameName(record.plateFrame)) {
    cocos2d::log("CampaignBox: no plate \"%s\" for the play-more page", record.plateFrame.c_str());
    return false;
  }
  scene_ = scene;
  unlockedByDefault_ = true;
  addHeadline(record.headlineFrame);
  addTitle(qzutil::Language::getString(record.titleKey), false);
  for (const corvanta::PlayMoreEntryData& entry : record.entries) {
    PlayMoreButton* button = PlayMoreButton::createWith(entry);
    if (button == nullptr) continue;
    button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    button->setTouchPriority(1);
    addChild(button);
    playMoreButtons_.push_back(button);
  }
  layOutPlayMoreButtons();
  return true;
}

// Gives back the references taken when the popups were opened. The level popup is also a child of
// this page; the confirmation was not added here as one, so it has to be dismissed.
CampaignBox::~CampaignBox() {
  if (levelPopup_ != nullptr) levelPopup_->release();
  if (confirmPopup_ != nullptr) {
    // Its buttons call back into this page.
    if (!confirmPopup_->isDismissing()) confirmPopup_->dismiss();
    confirmPopup_->release();
  }
}

void CampaignBox::addHeadline(const std::string& frame) {
  headline_ = cocos2d::Sprite::createWithSpriteFrameName(frame);
  if (headline_ == nullptr) {
    cocos2d::log("CampaignBox: no headline %s", frame.c_str());
    return;
  }
  const cocos2d::Size box = getContentSize();
  headline_->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  headline_->setPosition(box.width / 2.0f, box.height - kHeadlineTop);
  addChild(headline_);
}

// A headline 300 wide leaves 300 - 26 = 274 for the text: a title of 200 stands still, one of 274
// or more goes into a scrolling node of that width. If the scroller cannot be made, the plain
// label takes its place.
void CampaignBox::addTitle(const std::string& text, bool alwaysScroll) {
  if (headline_ == nullptr) return;
  cocos2d::Label* label = makeLabel(text, FONT_SIZE_11, cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT);
  if (label == nullptr) return;
  const cocos2d::Size headline = headline_->getContentSize();
  const float space = headline.width - kTitleMargin;
  const cocos2d::Size size = label->getContentSize();
  titleNode_ = label;
  if (alwaysScroll || size.width >= space) {
    AutoScrollNode* marquee = AutoScrollNode::createWithItem(cocos2d::Size(space, size.height), true, label,
                                                             cocos2d::Vec2::ZERO, cocos2d::Size::ZERO, false);
    if (marquee != nullptr) titleNode_ = marquee;
  }
  titleNode_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  titleNode_->setPosition(kTitleInset, 0.55f * headline.height);
  headline_->addChild(titleNode_);
}

// The description is a child of the picture, so a campaign without a picture shows no description
// either. Its text is given three quarters of the picture's width, 225 for a picture of 300.
void CampaignBox::addPicture() {
  if (campaign_.image.empty()) return;
  picture_ = cocos2d::Sprite::createWithSpriteFrameName(campaign_.image);
  if (picture_ == nullptr) {
    cocos2d::log("CampaignBox: no picture %s for campaign %d", campaign_.image.c_str(), campaign_.id);
    return;
  }
  const cocos2d::Size box = getContentSize();
  picture_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  picture_->setPosition(0.5f * box.width, 0.45f * box.height);
  addChild(picture_);

  const cocos2d::Size picture = picture_->getContentSize();
  cocos2d::Label* description = makeLabel(qzutil::Language::getString(campaign_.descriptionKey), FONT_SIZE_13,
                                          cocos2d::Size(0.75f * picture.width, 0.0f), cocos2d::TextHAlignment::LEFT);
  if (description == nullptr) return;
  description->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  description->setPosition(kTitleInset, picture.height / 2.0f);
  description->setColor(kDescriptionColor);
  picture_->addChild(description);
}

bool CampaignBox::isCampaignLocked() const {
  return !unlockedByDefault_ && !dunefront::PlayerProfile::sharedInstance()->hasUnlockedCampaign(campaign_.id);
}

// A locked campaign locks its levels too, even those enabled by default. A level id without data
// is not open by default, but the profile can still open it.
bool CampaignBox::isLevelLocked(int levelId) const {
  if (isCampaignLocked()) return true;
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  const bool byDefault = level != nullptr && level->isEnabledByDefault();
  return !byDefault && !dunefront::PlayerProfile::sharedInstance()->hasUnlockedLevel(levelId);
}

// Only the very first button of the scene points at the tutorial while its hint is on; with the
// hint gone, every open and unfinished level does, except the one still to be revealed.
bool CampaignBox::shouldPulse(int levelId, int sceneButtonIndex, bool locked) const {
  if (campaign_.isMultiplayer) return false;
  const dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  if (profile->showTutorialHint()) {
    return sceneButtonIndex == 0 && level != nullptr && level->isTutorial();
  }
  // A level waiting for its reveal may already be open in the profile; without the last test it
  // would pulse while still shown locked.
  return !locked && !profile->hasFinishedLevel(levelId) && levelId != unlockLevelId_;
}

// The scene's index runs on across its pages: if earlier pages made 5 buttons, this one starts at
// 5. missionNumber counts within the campaign and advances even when a button cannot be made, so
// later missions keep their numbers, while the scene's count grows only for buttons that exist.
// That keeps firstButtonIndex_ + k equal to the index of levelButtons_[k], which
// startButtonActions() relies on.
void CampaignBox::addLevelButtons() {
  firstButtonIndex_ = scene_ != nullptr ? scene_->getLevelButtonCount() : 0;
  int sceneButtonIndex = firstButtonIndex_;
  int missionNumber = 0;
  for (int levelId : campaign_.levelIds) {
    if (missionNumber == MAX_LEVEL_BUTTONS) break;
    ++missionNumber;
    if (scene_ != nullptr) sceneButtonIndex = scene_->getLevelButtonCount();
    const bool locked = isLevelLocked(levelId);
    LevelButton* button = LevelButton::createWithSize(levelId, missionNumber, sceneButtonIndex, locked,
                                                      [this](MenuButton* b) { onLevelButtonClicked(b); });
    if (button == nullptr) continue;
    button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    button->setTouchPriority(1);
    addChild(button);
    if (shouldPulse(levelId, sceneButtonIndex, locked)) button->wobble();
    // Shown locked whatever the profile says, until update() plays the reveal. The index is taken
    // before push_back(), when the vector's size is the place this button will get.
    if (levelId == unlockLevelId_) {
      button->setLocked(true, true);
      unlockIndex_ = static_cast<int>(levelButtons_.size());
    }
    levelButtons_.push_back(button);
    if (scene_ != nullptr) {
      scene_->incLevelButtonCount();
    } else {
      ++sceneButtonIndex;
    }
  }
}

// Leaves equal gaps between the buttons and at both ends. A headline of 291 gives a span of 300;
// four buttons 50 wide leave (300 - 200) / 5 = 20, and on a plate of 320 the centres fall at 55,
// 125, 195 and 265. Without a headline the span is the plate's full width.
void CampaignBox::layOutLevelButtons() {
  if (levelButtons_.empty()) return;
  // Judged by the campaign's full list, so one with more levels than the limit uses the small
  // height although its buttons are capped.
  const float rowHeight = campaign_.levelIds.size() <= static_cast<size_t>(MAX_LEVEL_BUTTONS)
                              ? LevelButton::HEIGHT_BIG
                              : LevelButton::HEIGHT_SMALL;
  const float box = getContentSize().width;
  const float width = levelButtons_.front()->getContentSize().width;
  const float count = static_cast<float>(levelButtons_.size());
  const float span = (headline_ != nullptr ? headline_->getContentSize().width : box - kRowExtra) + kRowExtra;
  const float gap = (span - count * width) / (count + 1.0f);
  for (size_t k = 0; k < levelButtons_.size(); ++k) {
    const float x = (box - span) / 2.0f + width / 2.0f + gap + static_cast<float>(k) * (width + gap);
    levelButtons_[k]->setPosition(x, rowHeight / 2.0f + kRowBottom);
  }
}

// Centres the row halfway between the plate's bottom and the headline's lower edge, taking the
// last button's width for all. Three buttons of 80 under a headline of 300 could have gaps of 30,
// capped to 10; on a plate of 320 they stand at 70, 160 and 250. Buttons too wide for the headline
// get a negative gap and overlap.
void CampaignBox::layOutPlayMoreButtons() {
  if (playMoreButtons_.empty()) return;
  const cocos2d::Size box = getContentSize();
  const size_t n = playMoreButtons_.size();
  const float width = playMoreButtons_.back()->getContentSize().width;
  const float headlineWidth = headline_ != nullptr ? headline_->getContentSize().width : box.width;
  const float headlineBottom =
      headline_ != nullptr
          ? headline_->getPositionY() - headline_->getContentSize().height * headline_->getAnchorPoint().y
          : box.height - kHeadlineTop;
  // One button has no neighbour to keep a gap to.
  const float gap =
      n > 1 ? std::min((headlineWidth - static_cast<float>(n) * width) / static_cast<float>(n - 1), kPlayMoreMaxGap)
            : 0.0f;
  const float halfStep = (width + gap) / 2.0f;
  for (size_t k = 0; k < n; ++k) {
    const float x = box.width / 2.0f - static_cast<float>(n - 1) * halfStep + 2.0f * static_cast<float>(k) * halfStep;
    playMoreButtons_[k]->setPosition(x, headlineBottom / 2.0f);
  }
}

dunefront::GameMode CampaignBox::gameMode() const {
  return scene_ != nullptr ? scene_->getGameMode() : dunefront::GAME_MODE_SINGLE_PLAYER;
}

void CampaignBox::onEnter() {
  cocos2d::Sprite::onEnter();
  for (LevelButton* button : levelButtons_) button->updateState();
  scheduleUpdate();
}

void CampaignBox::update(float /*dt*/) {
  // Revealed only on the page in front, once it has fully faded in, and not behind the popup.
  if (unlockIndex_ < 0 || !focused_ || getOpacity() != 255 || levelPopup_ != nullptr) return;
  unlockLevelAnimated();
}

GLubyte CampaignBox::getOpacity() const { return cocos2d::Sprite::getOpacity(); }

// The carousel fades a page through this one call, so the value is carried down to the buttons,
// labels and picture here. update() reads it as well: a reveal waits until the page is back at
// 255.
void CampaignBox::setOpacity(GLubyte opacity) {
  cocos2d::Sprite::setOpacity(opacity);
  setOpacityDeep(this, opacity);
}

void CampaignBox::unlockLevelAnimated() {
  if (unlockIndex_ < 0 || unlockIndex_ >= static_cast<int>(levelButtons_.size())) return;
  levelButtons_[static_cast<size_t>(unlockIndex_)]->unlockAnimated();
  // Clearing the index makes the reveal run once; from then on startButtonActions() takes this
  // button's lock from the profile like the others.
  unlockIndex_ = -1;
}

void CampaignBox::onFocusGained() {
  focused_ = true;
  // Behind an open popup the buttons stay off until it closes.
  if (levelPopup_ != nullptr) return;
  for (LevelButton* button : levelButtons_) {
    if (!button->isLocked()) button->setIsEnabled(true);
  }
}

void CampaignBox::onFocusLost() {
  focused_ = false;
  for (LevelButton* button : levelButtons_) {
    button->setIsEnabled(false);
    button->highlightEnd();
  }
}

void CampaignBox::onLevelButtonClicked(MenuButton* button) {
  if (levelPopup_ != nullptr) return;
  auto* level = dynamic_cast<LevelButton*>(button);
  if (level == nullptr) return;
  LevelPopup* popup = LevelPopup::createWithLevelId(level->getLevelId(), gameMode(), this,
                                                    static_cast<LevelPopup::ResultSelector>(&CampaignBox::onPopupResult));
  // A level that cannot be played in this mode (the popup logged why) opens nothing.
  if (popup == nullptr) return;
  // The extra reference keeps the level id and start settings readable even if the popup leaves
  // the page, until showLevelButtons() lets go of it.
  levelPopup_ = popup;
  levelPopup_->retain();
  levelPopup_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  levelPopup_->setPosition(getContentSize().width / 2.0f, kPopupBottom);
  levelPopup_->open();
  addChild(levelPopup_);
  // The buttons are disabled at once and not after the fade, so a second tap during the fade has
  // no effect.
  for (LevelButton* b : levelButtons_) {
    b->cancelUnlockAnimation();
    cocos2d::Action* fade = cocos2d::Sequence::create(cocos2d::FadeTo::create(BUTTON_FADE_SECONDS, 0),
                                                      cocos2d::Hide::create(), nullptr);
    fade->setTag(kButtonFadeTag);
    b->runAction(fade);
    b->setIsEnabled(false);
  }
}

// Once showLevelButtons() has cleared levelPopup_, further results return at once, so closePopup()
// and restartCurrentLevel() can report a cancel after close() whether or not close() reported one.
// The level id is read up front because the popup is released on the way.
void CampaignBox::onPopupResult(LevelPopupResult result) {
  if (levelPopup_ == nullptr) return;
  const int levelId = levelPopup_->getLevelId();
  if (result == LEVEL_POPUP_RESULT_RESTART) {
    // A restart over a savegame asks first and leaves the level popup up until the answer; online
    // turn-based games skip the question.
    if (gameMode() != dunefront::GAME_MODE_ONLINE_TURN_BASED && dunefront::Utility::isAnySavegameAvailable(levelId)) {
      displayConfirmPopup(levelId);
      return;
    }
    // The popup is still open: its Back brings the page back.
    if (scene_ == nullptr || !scene_->startLevel(levelId, levelPopup_->getStartSettings())) return;
  } else if (result == LEVEL_POPUP_RESULT_PLAY) {
    // The popup closes itself after Play, so a failed start falls through and the page comes back.
    if (scene_ != nullptr && !scene_->continueLevel(levelId)) {
      scene_->startLevel(levelId, levelPopup_->getStartSettings());
    }
  }
  showLevelButtons();
}

void CampaignBox::showLevelButtons() {
  if (levelPopup_ != nullptr) {
    levelPopup_->release();
    levelPopup_ = nullptr;
  }
  for (LevelButton* button : levelButtons_) {
    // A quick Back must not let the fade-out hide the button after it came back.
    button->stopActionByTag(kButtonFadeTag);
    button->setVisible(true);
    cocos2d::Action* fade = cocos2d::FadeTo::create(BUTTON_FADE_SECONDS, 255);
    fade->setTag(kButtonFadeTag);
    button->runAction(fade);
    button->setIsEnabled(!button->isLocked());
  }
}

void CampaignBox::openFirstPopup() {
  if (levelPopup_ != nullptr || levelButtons_.empty()) return;
  onLevelButtonClicked(levelButtons_.front());
}

// The explicit cancel brings the level buttons back without depending on a callback from the
// popup.
void CampaignBox::closePopup() {
  if (levelPopup_ == nullptr) return;
  levelPopup_->close();
  onPopupResult(LEVEL_POPUP_RESULT_CANCEL);
}

bool CampaignBox::isPopupOpen() const { return levelPopup_ != nullptr && levelPopup_->isOpen(); }

// The button callbacks carry no argument, so the level waits in restartLevelId_. If the popup
// cannot be made, nothing has been disabled yet and the level popup stays usable. While the
// question is up, the level popup and the scene's buttons are off, and a cancel turns both on
// again.
void CampaignBox::displayConfirmPopup(int levelId) {
  restartLevelId_ = levelId;
  cocos2d::Label* question = makeLabel(qzutil::Language::getString("T_MISSION_RESTART_CONFIRM"), FONT_SIZE_2,
                                       cocos2d::Size(220.0f, 0.0f), cocos2d::TextHAlignment::CENTER);
  if (question != nullptr) question->setColor(Popup::TEXT_COLOR_DEFAULT);
  Popup* popup = Popup::createWithNode(question);
  if (popup == nullptr) {
    cocos2d::log("CampaignBox: no confirmation for restarting level %d", levelId);
    return;
  }
  forgetConfirmPopup();
  confirmPopup_ = popup;
  confirmPopup_->retain();
  popup->addOkButton(this, static_cast<cocos2d::SEL_CallFunc>(&CampaignBox::restartCurrentLevel));
  popup->addCancelButton(this, static_cast<cocos2d::SEL_CallFunc>(&CampaignBox::onConfirmCanceled));
  popup->setHandleBackKeyLikeCancel(true);
  popup->show(true);
  if (levelPopup_ != nullptr) levelPopup_->setEnabled(false);
  if (scene_ != nullptr) scene_->setButtonsEnabled(false);
}

// The settings are copied first, because reporting the cancel releases the level popup and clears
// levelPopup_. That cancel only restores the level buttons; the start follows with the kept id and
// the copy. After a successful start the scene's buttons stay off.
void CampaignBox::restartCurrentLevel() {
  forgetConfirmPopup();
  if (levelPopup_ == nullptr) return;
  const StartSettings settings = levelPopup_->getStartSettings();
  levelPopup_->close();
  onPopupResult(LEVEL_POPUP_RESULT_CANCEL);
  // A start that fails leaves the scene where it was, so its buttons must work again.
  if (scene_ != nullptr && !scene_->startLevel(restartLevelId_, settings)) scene_->setButtonsEnabled(true);
}

void CampaignBox::onConfirmCanceled() {
  forgetConfirmPopup();
  if (levelPopup_ != nullptr) levelPopup_->setEnabled(true);
  if (scene_ != nullptr) scene_->setButtonsEnabled(true);
}

// Drops the reference without dismissing the popup; the destructor does the dismissing when one is
// still held.
void CampaignBox::forgetConfirmPopup() {
  if (confirmPopup_ == nullptr) return;
  confirmPopup_->release();
  confirmPopup_ = nullptr;
}

// Stopping all actions ends pulses, running fades and play-more turns still waiting for their
// delay. startButtonActions() starts the pulses and turns afresh.
void CampaignBox::stopButtonActions() {
  for (LevelButton* button : levelButtons_) button->stopAllActions();
  for (PlayMoreButton* button : playMoreButtons_) {
    button->stopAllActions();
    button->stopButtonAnimation();
  }
}

// Reads the lock states anew, so levels unlocked since the page was built open up here, while the
// one awaiting its reveal stays locked. The popup check comes after setLocked(), so buttons behind
// an open popup end up disabled.
void CampaignBox::startButtonActions() {
  for (size_t k = 0; k < levelButtons_.size(); ++k) {
    LevelButton* button = levelButtons_[k];
    const bool pending = static_cast<int>(k) == unlockIndex_;
    const bool locked = pending || isLevelLocked(button->getLevelId());
    button->setLocked(locked, true);
    if (levelPopup_ != nullptr) button->setIsEnabled(false);
    if (shouldPulse(button->getLevelId(), firstButtonIndex_ + static_cast<int>(k), locked)) button->wobble();
  }
  // The play-more buttons take turns: with a stagger of 2 s, three of them begin after 0, 2 and 4
  // s. The delay is an action on the button itself, so stopButtonActions() can cancel it.
  for (size_t i = 0; i < playMoreButtons_.size(); ++i) {
    PlayMoreButton* button = playMoreButtons_[i];
    button->runAction(cocos2d::Sequence::create(
        cocos2d::DelayTime::create(kPlayMoreStagger * static_cast<float>(i)),
        cocos2d::CallFunc::create([this, button]() { playPlayMoreAnimation(button); }), nullptr));
  }
}

void CampaignBox::playPlayMoreAnimation(cocos2d::Ref* sender) {
  auto* button = dynamic_cast<PlayMoreButton*>(sender);
  if (button == nullptr) return;
  // The argument is the stagger time of the other buttons: 2 * 3 - 2 = 4 s for three, 0 for a
  // single one.
  button->playButtonAnimation(kPlayMoreStagger * static_cast<float>(playMoreButtons_.size()) - kPlayMoreStagger);
}

// Changes the buttons of this page and writes nothing to the profile here, so the next
// startButtonActions() sets their locks from the profile again.
void CampaignBox::onCheatButtonClicked(MenuButton* /*button*/) {
  for (LevelButton* button : levelButtons_) button->setLocked(false, true);
}
