/*
 * Lays out the faction selection and animates it in and out: two side tiles, a tutorial tile and a
 * continue button. initSelection() leaves the side tiles outside the window, the other two
 * transparent and all four disabled. startEnterAnimation() brings them in and enables them when
 * its timer ends; startExitAnimation() disables them and returns them to their hidden places.
 * Clicks arrive at this node's own handlers, which forward them to the target's selectors. One
 * sound plays at a time, held in sound_.
 */
#include "platforms/mobile/menulevelselection/factionselection/FactionSelectionNode.h"

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "SharedData.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/factionselection/FactionButton.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "sound/SoundSystem.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kTileScaleLimit = 2.5f;
constexpr float kTileY = 0.11f;
// On entering, the fades end after 0.6 + 0.3 = 0.9 seconds and the slides after 0.4 + 0.45 = 0.85.
// ENTER_SECONDS is a separate constant and does not follow changes made here.
constexpr float kFadeDelay = 0.6f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kSlideDelay = 0.4f;
constexpr float kSlideSeconds = 0.45f;
constexpr int kTouchPriority = -2;
constexpr int kContinuePriority = -3;
const cocos2d::Color3B kLabelColor(80, 80, 80);

cocos2d::Label* makeLabel(const std::string& text, float size) {
  return CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BOLD), size, cocos2d::Size::ZERO,
                                        cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
}

// TTF labels keep their size in the TTF configuration, other labels in the system font size, so
// reading and writing both have to branch on the type.
float fontSizeOf(const cocos2d::Label* label) {
  return label->getLabelType() == cocos2d::Label::LabelType::TTF ? label->getTTFConfig().fontSize
                                                                 : label->getSystemFontSize();
}

void setFontSizeOf(cocos2d::Label* label, float size) {
  if (label->getLabelType() == cocos2d::Label::LabelType::TTF) {
    cocos2d::TTFConfig config = label->getTTFConfig();
    config.fontSize = size;
    label->setTTFConfig(config);
  } else {
    label->setSystemFontSize(size);
  }
}

// Shrinks the font in proportion so the label takes the given width. Glyphs are drawn at whole
// sizes, so the result may still be a little too wide; then it steps down half a point at a time.
void fitLabel(cocos2d::Label* label, float width) {
  const float current = label->getContentSize().width;
  // The zero test also guards the division below against an empty label.
  if (current <= width || current <= 0.0f) return;
  // A label 200 wide at size 30 that must fit 150 gets 30 * 150 / 200 = 22.5.
  float size = fontSizeOf(label) * width / current;
  setFontSizeOf(label, size);
  // Twenty steps take off at most 10 points, and the loop stops once the size reaches 1, so a
  // label that cannot fit ends up small rather than looping on.
  for (int step = 0; step < 20 && label->getContentSize().width > width && size > 1.0f; ++step) {
    size -= 0.5f;
    setFontSizeOf(label, size);
  }
}

}  // namespace

// The four selectors share one type, so the compiler will not notice a swapped pair: the order is
// tutorial, second, first, continue.
FactionSelectionNode* FactionSelectionNode::createFactionSelection(float heightReduction, cocos2d::Ref* target,
                                                                   Selector onTutorial, Selector onSecond,
                                                                   Selector onFirst, Selector onContinue) {
  auto* node = new FactionSelectionNode();
  if (!node->initSelection(heightReduction, target, onTutorial, onSecond, onFirst, onContinue)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool FactionSelectionNode::initSelection(float heightReduction, cocos2d::Ref* target, Selector onTutorial,
                                         Selector onSecond, Selector onFirst, Selector onContinue) {
  if (!init()) return false;
  target_ = target;
  onTutorial_ = onTutorial;
  onSecond_ = onSecond;
  onFirst_ = onFirst;
  onContinue_ = onContinue;

  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  setContentSize(cocos2d::Size(window.width, window.height - heightReduction));
  const float w = getContentSize().width;
  const float h = getContentSize().height;
  const corvanta::FactionData& factions = corvanta::SharedData::sharedInstance()->getFactionData();
  // A record filled without sizes still gets readable names.
  const float fallback = static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_1));
  // firstFontSize serves both side names, secondFontSize the tutorial's name.
  const float sideSize = factions.firstFontSize > 0 ? static_cast<float>(factions.firstFontSize) : fallback;
  const float tutorialSize = factions.secondFontSize > 0 ? static_cast<float>(factions.secondFontSize) : fallback;

  // Both side tiles use the same frame; the second is mirrored further down. The casts to a Ref
  // selector are valid because the button calls them on this node, which it gets as its target.
  firstButton_ = makeTile("FactionTileLeft", factions.firstFrame, static_cast<Selector>(&FactionSelectionNode::onAlliesClicked));
  secondButton_ = makeTile("FactionTileLeft", factions.secondFrame, static_cast<Selector>(&FactionSelectionNode::onAxiesClicked));
  tutorialButton_ = makeTile("FactionTileMiddle", "FactionTutorial", static_cast<Selector>(&FactionSelectionNode::onTutorialClicked));
  continueButton_ = FactionButton::create("ButtonLS", "ButtonLSPressed", "ButtonLSSelect", 0.0f,
                                          cocos2d::Sprite::createWithSpriteFrameName("IconContinue"), this,
                                          static_cast<Selector>(&FactionSelectionNode::onContinueClicked));
  // The layout below and the enable, disable and animation methods use all four without a null
  // test, so one missing button fails the whole node. Those already created are autoreleased and
  // need no cleanup here.
  if (firstButton_ == nullptr || secondButton_ == nullptr || tutorialButton_ == nullptr || continueButton_ == nullptr) {
    return false;
  }

  const float tile = firstButton_->getContentSize().width;
  // Side tiles shrink once the window is narrower than 2.5 tiles: with tiles 500 wide the limit is
  // 1250, so a window of 1000 gives 1000 / 1250 = 0.8.
  const float scale = window.width >= kTileScaleLimit * tile ? 1.0f : window.width / (kTileScaleLimit * tile);
  for (FactionButton* side : {firstButton_, secondButton_}) {
    side->setScale(scale);
    // Anchored at the bottom centre, a scaled tile keeps its foot on the same line and its middle
    // on the same x.
    side->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
    side->setTouchPriority(kTouchPriority);
  }
  // Half a tile left of the edge, an unscaled tile spans from -tile to 0 and is just out of sight;
  // the second one mirrors this on the right.
  firstButton_->setPosition(-0.5f * tile, kTileY * h);
  // The label is a child of the tile, so its position and width are in unscaled tile units and
  // shrink along with the tile.
  firstLabel_ = addLabel(firstButton_, qzutil::Language::getString(factions.firstNameKey), sideSize, SIDE_LABEL_SHARE,
                         cocos2d::Vec2(0.45f * tile, 15.0f));
  addChild(firstButton_, 2);

  secondButton_->flipButton(true);
  secondButton_->setPosition(w + 0.5f * secondButton_->getContentSize().width, kTileY * h);
  secondLabel_ = addLabel(secondButton_, qzutil::Language::getString(factions.secondNameKey), sideSize,
                          SIDE_LABEL_SHARE, cocos2d::Vec2(0.55f * secondButton_->getContentSize().width, 15.0f));
  addChild(secondButton_, 2);

  const float middle = tutorialButton_->getContentSize().width;
  tutorialButton_->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
  tutorialButton_->setScale(0.95f);
  // Anchored at its top, the tile reaches 6% of the height above the node's upper edge.
  tutorialButton_->setPosition(0.5f * w, 1.06f * h);
  tutorialButton_->setTouchPriority(kTouchPriority);
  tutorialLabel_ = addLabel(tutorialButton_, qzutil::Language::getString(factions.tutorialNameKey), tutorialSize,
                            TUTORIAL_LABEL_SHARE, cocos2d::Vec2(0.5f * middle, 12.0f));
  tutorialButton_->setOpacity(0);
  addChild(tutorialButton_, 1);

  const cocos2d::Size button = continueButton_->getContentSize();
  // The plate is decoration: without its frame the button still works.
  if (cocos2d::Sprite* plate = cocos2d::Sprite::createWithSpriteFrameName("FactionContinueBackground")) {
    plate->setPosition(0.5f * button.width, 0.1f * button.height);
    continueButton_->addChild(plate);
  }
  if (cocos2d::Label* label = makeLabel(qzutil::Language::getString("T_GAME_ONLINE_CONTINUE"),
                                        static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_1)))) {
    label->setColor(kLabelColor);
    label->setPosition(0.5f * button.width, 0.08f * button.height);
    continueButton_->addChild(label);
  }
  continueButton_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  // The safe area inset lifts the button clear of the system's bottom bar.
  continueButton_->setPosition(0.5f * w, 0.04f * h + qzutil::Framework::getSafeAreaInsetBottom());
  continueButton_->setTouchPriority(kContinuePriority);
  // Opacity 0 is also the mark for having nothing to continue: the enter animation leaves it so in
  // that case, and onContinueClicked() checks it.
  continueButton_->setOpacity(0);
  addChild(continueButton_, 0);

  // Nothing can be pressed until the enter animation has finished.
  disableButtons();
  return true;
}

// The finish callback captures this node, so stopSound() has to clear it before the node is gone.
FactionSelectionNode::~FactionSelectionNode() { stopSound(sound_); }

// Derives the state frames from the base name: "FactionTileLeft" leads to "FactionTileLeftPressed"
// and "FactionTileLeftSelect". A missing picture is only logged, and the tile is created without
// it.
FactionButton* FactionSelectionNode::makeTile(const std::string& frame, const std::string& overlay,
                                              Selector selector) {
  cocos2d::Sprite* picture = cocos2d::Sprite::createWithSpriteFrameName(overlay);
  if (picture == nullptr) cocos2d::log("FactionSelectionNode: no picture \"%s\" on %s", overlay.c_str(), frame.c_str());
  return FactionButton::create(frame, frame + "Pressed", frame + "Select", 0.0f, picture, this, selector);
}

// Fits the text to a share of the button's unscaled width, so a share of 0.5 on a 400 wide button
// allows 200. Returns null when no label could be made; the button then stays without a name.
cocos2d::Label* FactionSelectionNode::addLabel(FactionButton* button, const std::string& text, float fontSize,
                                               float share, const cocos2d::Vec2& at) {
  cocos2d::Label* label = makeLabel(text, fontSize);
  if (label == nullptr) return nullptr;
  fitLabel(label, share * button->getContentSize().width);
  label->setColor(kLabelColor);
  label->setPosition(at);
  button->addChild(label);
  return label;
}

void FactionSelectionNode::enableButtons() {
  for (FactionButton* button : {firstButton_, secondButton_, tutorialButton_, continueButton_}) {
    button->setIsEnabled(true);
  }
}

void FactionSelectionNode::disableButtons() {
  for (FactionButton* button : {firstButton_, secondButton_, tutorialButton_, continueButton_}) {
    button->setIsEnabled(false);
  }
}

// True when the last played level has a savegame or a level follows it; a profile with no level
// played yet has neither.
bool FactionSelectionNode::hasSomethingToContinue() const {
  const int last = dunefront::PlayerProfile::sharedInstance()->getLastPlayedLevel();
  if (last <= 0) return false;
  return dunefront::Utility::isSavegameAvailable(last, 0) || dunefront::Utility::getNextLevel(last) > 0;
}

void FactionSelectionNode::startEnterAnimation() {
  disableButtons();
  playSound("sfx_faction_selection_enter");
  const float w = getContentSize().width;

  // Clears an exit fade that may still be running, which would otherwise work against the new one.
  tutorialButton_->stopAllActions();
  tutorialButton_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kFadeDelay),
                                                       cocos2d::FadeIn::create(kFadeSeconds), nullptr));
  // Otherwise the button keeps its opacity, 0 after initSelection() or a completed exit.
  if (hasSomethingToContinue()) {
    continueButton_->stopAllActions();
    continueButton_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kFadeDelay),
                                                         cocos2d::FadeIn::create(kFadeSeconds), nullptr));
  }
  // The tiles' middles come to rest at a quarter and three quarters of the width.
  const std::pair<FactionButton*, float> slides[] = {{firstButton_, 0.25f * w}, {secondButton_, 0.75f * w}};
  for (const auto& [button, x] : slides) {
    button->stopAllActions();
    button->runAction(cocos2d::Sequence::create(
        cocos2d::DelayTime::create(kSlideDelay),
        cocos2d::MoveTo::create(kSlideSeconds, cocos2d::Vec2(x, button->getPositionY())), nullptr));
  }

  // Enter and exit share one tag for their closing timer, so starting either cancels the other's
  // pending finish. Otherwise a late enter timer would enable the buttons in the middle of an
  // exit.
  stopActionByTag(ANIMATION_TAG);
  cocos2d::Action* done = cocos2d::Sequence::create(cocos2d::DelayTime::create(ENTER_SECONDS),
                                                    cocos2d::CallFunc::create([this]() { onEnterAnimationFinished(); }),
                                                    nullptr);
  done->setTag(ANIMATION_TAG);
  runAction(done);
}

// Gives back one UI block, which this node does not take itself; while the UI is blocked, the
// buttons refuse touches even when enabled.
void FactionSelectionNode::onEnterAnimationFinished() {
  enableButtons();
  dunefront::Utility::decrementBlockCount();
}

// Reverses the entrance without its delays: the slides take 0.45 seconds and the fades 0.3, and
// onExitAnimationFinished() is called after EXIT_SECONDS.
void FactionSelectionNode::startExitAnimation() {
  disableButtons();
  playSound("sfx_faction_selection_exit");
  const float w = getContentSize().width;

  tutorialButton_->stopAllActions();
  tutorialButton_->runAction(cocos2d::FadeOut::create(kFadeSeconds));
  if (continueButton_->getOpacity() != 0) {
    continueButton_->stopAllActions();
    continueButton_->runAction(cocos2d::FadeOut::create(kFadeSeconds));
  }
  // The same places initSelection() chose, so the node can be entered again afterwards.
  const std::pair<FactionButton*, float> slides[] = {
      {firstButton_, -0.5f * firstButton_->getContentSize().width},
      {secondButton_, w + 0.5f * secondButton_->getContentSize().width}};
  for (const auto& [button, x] : slides) {
    button->stopAllActions();
    button->runAction(cocos2d::MoveTo::create(kSlideSeconds, cocos2d::Vec2(x, button->getPositionY())));
  }

  stopActionByTag(ANIMATION_TAG);
  cocos2d::Action* done = cocos2d::Sequence::create(cocos2d::DelayTime::create(EXIT_SECONDS),
                                                    cocos2d::CallFunc::create([this]() { onExitAnimationFinished(); }),
                                                    nullptr);
  done->setTag(ANIMATION_TAG);
  runAction(done);
}

// A missing target or selector turns the click into nothing.
void FactionSelectionNode::call(Selector selector) {
  if (target_ != nullptr && selector != nullptr) (target_->*selector)();
}

void FactionSelectionNode::onAlliesClicked() { call(onFirst_); }
void FactionSelectionNode::onAxiesClicked() { call(onSecond_); }
void FactionSelectionNode::onTutorialClicked() { call(onTutorial_); }

void FactionSelectionNode::onContinueClicked() {
  // Continue stays invisible, and so without a meaning, when there is nothing to go on with.
  if (continueButton_->getOpacity() != 0) call(onContinue_);
}

// Replaces whatever sound is still playing, so an exit cuts off the enter sound. When no player
// can be created the node stays silent and sound_ remains null.
void FactionSelectionNode::playSound(const std::string& name) {
  stopSound(sound_);
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(name.c_str());
  if (player == nullptr) return;
  player->setVolume(dunefront::PlayerProfile::sharedInstance()->getSoundVolume());
  player->setFinishCallback([this](qzutil::AudioPlayer* finished) { stopSound(finished); });
  // Stored and retained before play(), so an end reported from within that call already finds its
  // player in sound_.
  sound_ = player;
  sound_->retain();
  player->play();
}

// Reached from playSound(), from the destructor and from a player's own finish callback.
void FactionSelectionNode::stopSound(qzutil::AudioPlayer* player) {
  if (player == nullptr) return;
  // The node holds a reference only to the player in sound_; another one is stopped but must not
  // be released here.
  if (player != sound_) {
    player->stop();
    return;
  }
  // Cleared first: stopping may report the end, which comes back here.
  sound_ = nullptr;
  player->setFinishCallback(nullptr);
  player->stop();
  // Balances the retain in playSound() and comes last, as the player may be destroyed by it.
  player->release();
}

void FactionSelectionNode::onEnter() { cocos2d::Node::onEnter(); }

void FactionSelectionNode::onExit() { cocos2d::Node::onExit(); }
