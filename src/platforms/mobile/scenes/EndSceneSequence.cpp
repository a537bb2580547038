// The debriefing's presentation: the screen, the plates and the count-ups of EndScene.
#include <algorithm>
#include <cmath>

#include "2d/Sprite.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "cocos2dextensions/CCPhysicSprite.h"
#include "gamedata/GameConstants.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/scenes/EndScene.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Language.h"
#include "scripts/ScriptMission.h"
#include "sound/SoundSystem.h"
#include "ui/ClipNode.h"
#include "ui/MissionLog.h"
#include "ui/NumberLabel.h"
#include "ui/RessourceBar.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"

using dunefront::Utility;

namespace {

// The XP bar has this many slots, so one bullet stands for a twentieth of the way from one star to
// the next.
constexpr int kBullets = 20;
// Marks the filled bullets among the children of top_, so that resetXPBar and skip can tell them
// from the empty slots, labels and insignias in the same node.
constexpr int kFilledTag = 1;
constexpr int kSparks = 50;
const cocos2d::BlendFunc kAdditive{GL_ONE, GL_ONE};

cocos2d::Size winSize() { return cocos2d::Director::getInstance()->getWinSize(); }

// A missing frame leaves an empty sprite, so the screen still runs and counts.
cocos2d::Sprite* frameSprite(const std::string& name) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(name);
  return sprite ? sprite : cocos2d::Sprite::create();
}

void playSound(const char* name) {
  if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::sharedInstance()->playSound(name);
}

// The steps come back autoreleased as a plain Action, ready for runAction. Nesting the result
// inside a Spawn or another sequence needs a cast to FiniteTimeAction, as in spawnParticles.
cocos2d::Action* seq(std::initializer_list<cocos2d::FiniteTimeAction*> steps) {
  cocos2d::Vector<cocos2d::FiniteTimeAction*> list;
  for (cocos2d::FiniteTimeAction* step : steps) list.pushBack(step);
  return cocos2d::Sequence::create(list);
}

cocos2d::FiniteTimeAction* call(std::function<void()> f) { return cocos2d::CallFunc::create(std::move(f)); }

// The insignia frames are named by the rank table, so the screen shows what the menus show.
std::string rankName(int rank) {
  // A rank outside the table gets the insignia at the nearer end instead of reading past the
  // array.
  return dunefront::PLAYER_RANK_IDENTIFIERS[std::clamp(rank, 0, dunefront::PLAYER_RANK_COUNT - 1)];
}

}  // namespace

// Gives 0 to below - 1. The early return matters because callers derive the bound from sprite
// sizes, which are 0 for an empty sprite, and the distribution needs a range that is not reversed.
int EndScene::randomBelow(int below) {
  if (below <= 0) return 0;
  return std::uniform_int_distribution<int>(0, below - 1)(random_);
}

// Builds the still screen from progress_ and shownXp_, which must already hold the state before
// the match. The containers come first because the panels, insignia, bar and labels are placed on
// them or by them.
void EndScene::buildScreen() {
  const cocos2d::Size size = winSize();
  const float w = size.width;
  const float h = size.height;
  // Cut to a whole number, so a height of 768 gives a row of 76. Most vertical distances on this
  // screen are multiples of it.
  rowHeight_ = static_cast<float>(static_cast<int>(0.1f * h));
  top_ = cocos2d::Node::create();
  bottom_ = cocos2d::Node::create();
  left_ = cocos2d::Node::create();
  right_ = cocos2d::Node::create();
  // The containers are as large as the screen and anchored at their middle, so a rest position of
  // (w, 0.85h) puts the container's own origin at (w/2, 0.35h). That is why children at x = 0 are
  // centred on the screen. stopShake puts the containers back on these stored values.
  topRest_ = cocos2d::Vec2(w, 0.85f * h);
  bottomRest_ = cocos2d::Vec2(w, 0.85f * h + 1);
  // For the two side containers the origin falls on the screen's centre, so buildButtons can reach
  // the edges with plus or minus half the screen size.
  leftRest_ = rightRest_ = cocos2d::Vec2(w, h);
  const std::pair<cocos2d::Node*, cocos2d::Vec2> containers[] = {
      {top_, topRest_}, {bottom_, bottomRest_}, {left_, leftRest_}, {right_, rightRest_}};
  for (const auto& c : containers) {
    c.first->setContentSize(size);
    c.first->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    c.first->setPosition(c.second);
    addChild(c.first, 10);
  }

  upperPanel_ = frameSprite("menuBackgroundMiddleUpper");
  upperPanel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
  addChild(upperPanel_, 8);
  lowerPanel_ = frameSprite("menuBackgroundMiddleLower");
  lowerPanel_->setAnchorPoint(cocos2d::Vec2(0.5f, 1));
  addChild(lowerPanel_, 8);
  // Puts both panels on their containers now. They are children of the scene, not of the
  // containers, and would otherwise stand at (0, 0) until the next update.
  update(0);

  const float upperWidth = upperPanel_->getContentSize().width;
  for (int side = 0; side < 2; ++side) {
    cocos2d::Sprite* wing = frameSprite("menuBackgroundright");
    const float wingWidth = wing->getContentSize().width;
    // Widens the wing to the space left beside the upper panel but never shrinks it: with w =
    // 1136, a panel of 640 and a wing of 200 the scale is 248 / 200 = 1.24. An empty sprite has no
    // width to divide by and keeps scale 1.
    wing->setScale(wingWidth > 0 ? std::max((w - upperWidth) * 0.5f / wingWidth, 1.0f) : 1.0f);
    const bool isLeft = side == 0;
    wing->setFlippedX(isLeft);
    wing->setAnchorPoint(cocos2d::Vec2(isLeft ? 1.0f : 0.0f, 0.5f));
    // They close with the containers and open again over the background picture.
    const cocos2d::Vec2 start = isLeft ? cocos2d::Vec2(0, h / 2) : cocos2d::Vec2(w, h / 2);
    wing->setPosition(start + (isLeft ? cocos2d::Vec2(-w / 2, 0) : cocos2d::Vec2(w / 2, 0)));
    const float inwards = isLeft ? w : -w;
    wing->runAction(
        seq({cocos2d::MoveBy::create(0.4f, cocos2d::Vec2(inwards * 0.5f, 0)), cocos2d::DelayTime::create(0.3f),
             cocos2d::EaseSineIn::create(cocos2d::MoveBy::create(1.0f, cocos2d::Vec2(-inwards, 0)))}));
    addChild(wing, 8);
  }

  // One gradient per quarter of the screen, all meeting at the centre. Odd i takes the left half
  // and i below 2 the lower half, and the flips mirror the same picture to suit.
  for (int i = 0; i < 4; ++i) {
    cocos2d::Sprite* shade = frameSprite("menuGradient");
    const cocos2d::Size s = shade->getContentSize();
    shade->setScaleX(s.width > 0 ? 0.5f * w / s.width : 1.0f);
    shade->setScaleY(s.height > 0 ? 0.5f * h / s.height : 1.0f);
    shade->setFlippedX(i % 2 == 0);
    shade->setFlippedY(i < 2);
    shade->setAnchorPoint(cocos2d::Vec2(i % 2 == 1 ? 1.0f : 0.0f, i < 2 ? 1.0f : 0.0f));
    shade->setPosition(cocos2d::Vec2(w / 2, h / 2));
    shade->setBlendFunc(cocos2d::BlendFunc{GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA});
    shade->setOpacity(0);
    shade->runAction(cocos2d::FadeTo::create(1.0f, 255));
    addChild(shade, 9);
  }

  replaceInsignia(makeInsignia(progress_.rank, progress_.stars));

  for (int j = 0; j < kBullets; ++j) {
    cocos2d::Sprite* bullet = frameSprite("xpBulletEmpty");
    bullet->setAnchorPoint(cocos2d::Vec2::ZERO);
    // Must come before bulletPosition, which reads the width of the first stored bullet. With an
    // empty list that width is 0 and the first slot would land in the middle of the bar instead of
    // at its left end.
    emptyBullets_.push_back(bullet);
    bullet->setPosition(bulletPosition(j));
    top_->addChild(bullet);
  }
  const float bulletHeight = emptyBullets_.front()->getContentSize().height;
  addTitle();
  clip_ = ClipNode::createWithSize(size);
  if (clip_) {
    // The clip starts at the left screen edge, half a screen left of top_'s origin, so updateXPBar
    // adds w/2 to the x of what it puts inside. It is raised by a tenth of a bullet, which the
    // flash's final y of -0.1 bullet heights cancels out.
    clip_->setPosition(
        cocos2d::Vec2(-w / 2, 1.25f * rowHeight_ + 0.1f * static_cast<float>(static_cast<int>(bulletHeight))));
    top_->addChild(clip_, 5);
  }

  xpLabel_ = NumberLabel::create("gfx/numbers4.PNG", "");
  if (xpLabel_) {
    xpLabel_->setColor(cocos2d::Color3B::WHITE);
    xpLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
    xpLabel_->setPosition(cocos2d::Vec2(0, bulletHeight - 0.8f * rowHeight_));
    top_->addChild(xpLabel_, 1);
    cocos2d::Sprite* backing = frameSprite("numberBackground");
    backing->setPosition(
        cocos2d::Vec2(xpLabel_->getPositionX(), xpLabel_->getPositionY() + 0.5f * xpLabel_->getContentSize().height));
    const float bw = backing->getContentSize().width;
    backing->setScaleX(bw > 0 ? std::max(1.6f * xpLabel_->getContentSize().width / bw, 1.0f) : 1.0f);
    top_->addChild(backing);
  }
  goldBar_ = RessourceBar::create(false, false, nullptr, nullptr, nullptr);
  if (goldBar_) {
    goldBar_->setAnchorPoint(cocos2d::Vec2(0.5f, 1));
    goldBar_->setPosition(cocos2d::Vec2(0, 0.65f * h - 5));
    top_->addChild(goldBar_);
  }
  // The bar stands where the match began.
  bulletCount_ = 0;
  // Fills the slots already earned towards the next star. It needs the empty bullets, the clip and
  // the label built above.
  updateXPBar();
  updateGold();
}

// Slots are 0.675 of a bullet apart, so neighbours overlap. With a width of 40 the step is 27,
// slot 0 starts at x = -270 and slot 19 at 243.
cocos2d::Vec2 EndScene::bulletPosition(int index) const {
  const float b = emptyBullets_.empty() ? 0.0f : emptyBullets_.front()->getContentSize().width;
  return cocos2d::Vec2(-10 * 0.675f * b + static_cast<float>(index) * 0.675f * b, 1.25f * rowHeight_);
}

// stars counts from 0, so the loop draws one star for 0 and three for 2. The sprite is returned
// autoreleased and has to be added or retained by the caller; replaceInsignia does both.
cocos2d::Sprite* EndScene::makeInsignia(int rank, int stars) const {
  cocos2d::Sprite* insignia = frameSprite(rankName(rank));
  // Star places are given for a picture 628 wide and scaled to the real one. At a width of 314 the
  // unit is 0.5, which puts the first star at (108, 50.5) and the next 24.75 further right.
  // updateStars repeats this formula, so both must change together.
  const float unit = insignia->getContentSize().width * insignia->getScaleX() / 628.0f;
  for (int i = 0; i <= stars; ++i) {
    cocos2d::Sprite* star = frameSprite(Utility::getStarSpriteNameForRank(rank));
    star->setPosition(cocos2d::Vec2(216 + 49.5f * static_cast<float>(i), 101) * unit);
    insignia->addChild(star, 1);
  }
  return insignia;
}

// Subtracting half the height keeps the upper edge at the same place for insignias of different
// heights. This relies on the centred anchor that replaceInsignia sets.
cocos2d::Vec2 EndScene::insigniaPosition(const cocos2d::Sprite* insignia) const {
  return cocos2d::Vec2(0, 0.6f * winSize().height - 0.25f * rowHeight_ - 0.5f * insignia->getContentSize().height);
}

// Keeps its own reference to the insignia beside the one top_ holds, and gives back both for the
// old one. The old sprite is let go before the new one is retained, so pass a new sprite, not the
// one in insignia_.
void EndScene::replaceInsignia(cocos2d::Sprite* insignia) {
  if (insignia_) {
    insignia_->removeFromParentAndCleanup(true);
    insignia_->release();
  }
  insignia_ = insignia;
  insignia_->retain();
  insignia_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  insignia_->setPosition(insigniaPosition(insignia_));
  top_->addChild(insignia_, 3);
}

// Only the skip button starts in view. The other two wait disabled, one button width outside the
// screen, until animationFinished slides them in by that same width and enableButtons is called.
void EndScene::buildButtons() {
  const cocos2d::Size size = winSize();
  auto make = [this](const char* normal, const char* pressed, const char* selected, const char* icon,
                     const char* iconPressed, float shift, float iconScale, void (EndScene::*click)()) {
    auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
        normal, pressed, selected, [this, click](MenuButton*) { (this->*click)(); });
    SpriteFrameComponent* component =
        SpriteFrameComponent::createFromSpriteFrameName(button, 0, icon, iconPressed, icon);
    if (component != nullptr) {
      if (cocos2d::Sprite* sprite = component->getSprite()) {
        sprite->setPositionX(sprite->getPositionX() + shift);
        sprite->setScale(iconScale);
      }
      button->addButtonComponent(component);
    }
    button->setIgnoresBlockedUI(true);
    return button;
  };
  skipButton_ = make("ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", "IconSkip", "IconSkipPressed", 11,
                     1.0f, &EndScene::onSkipClicked);
  // The same place offers a restart after a defeat and the next level after a victory. Only icon
  // and handler differ, so the rest of the code can treat it as one button.
  if (results_.defeat) {
    nextButton_ = make("ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", "IconRestart", "IconRestartPressed",
                       8, 0.8f, &EndScene::onRestartLevelClicked);
  } else {
    nextButton_ = make("ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", "IconEndturn", "IconEndturnPressed",
                       11, 1.0f, &EndScene::onNextLevelClicked);
  }
  menuButton_ = make("ButtonLeft1", "ButtonLeftPressed1", "ButtonLeft1Select", "IconMenu", "IconMenuPressed", -5, 1.0f,
                     &EndScene::onBackToMainMenuClicked);
  // Measured from the screen's centre, so the buttons' middle lies 31 below the upper edge.
  const float y = size.height / 2 - 31;
  skipButton_->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
  skipButton_->setPosition(cocos2d::Vec2(size.width / 2, y));
  right_->addChild(skipButton_);
  nextButton_->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
  nextButton_->setPosition(cocos2d::Vec2(size.width / 2 + nextButton_->getContentSize().width, y));
  nextButton_->setIsEnabled(false);
  right_->addChild(nextButton_);
  menuButton_->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
  menuButton_->setPosition(cocos2d::Vec2(-size.width / 2 - menuButton_->getContentSize().width, y));
  menuButton_->setIsEnabled(false);
  left_->addChild(menuButton_);
  if (results_.tutorial) {
    // The way on pulses until it is taken.
    auto* out = cocos2d::Spawn::createWithTwoActions(cocos2d::ScaleTo::create(0.75f, 0.88f),
                                                     cocos2d::FadeTo::create(0.75f, 128));
    auto* back = cocos2d::Spawn::createWithTwoActions(cocos2d::ScaleTo::create(0.75f, 1.0f),
                                                      cocos2d::FadeTo::create(0.75f, 255));
    // The pulse touches scale and opacity only, so it can run together with the slide in
    // animationFinished, which changes the position. It runs on the button itself, so the scene's
    // stopAllActions in skip leaves it going.
    nextButton_->runAction(cocos2d::RepeatForever::create(
        cocos2d::Sequence::createWithTwoActions(cocos2d::EaseSineIn::create(out), cocos2d::EaseSineOut::create(back))));
  }
}

// The status is hidden here and revealed when the plate lands, by showItemAnimation, or at once by
// skip. A null result is passed on, and pushPlate ignores it.
MissionLog* EndScene::makePlate(ScriptMission* mission) {
  MissionLog* plate = MissionLog::createSingleMissionBox(mission, missions_, true);
  if (plate == nullptr) return nullptr;
  plate->hideMissionStatus();
  plate->setXp(EndSceneResults::plateXp(mission));
  return plate;
}

void EndScene::pushPlate(MissionLog* plate) {
  if (plate == nullptr) return;
  // The lists hold bare pointers, so this reference keeps a plate alive while it waits without a
  // parent. skip gives it back when it drops a shown plate.
  plate->retain();
  plate->setAnchorPoint(cocos2d::Vec2(0.5f, 1));
  plate->setPosition(cocos2d::Vec2(0, -rowHeight_));
  pendingItems_.push_back(plate);
}

// Fills pendingItems_ from the last plate to the first, since displayNextItem takes from the back.
// On a victory with primary objectives A, B and secondary C, D in map order, the pushes are medal,
// B, A, C, D, kills, and the player sees kills, D, C, A, B, medal.
void EndScene::buildPlates() {
  if (allObjectivesDone_) {
    MissionLog* medal =
        MissionLog::createSingleMissionBox(qzutil::Language::getString("T_ENDSCREEN_ALL"), true, true, missions_);
    if (medal) medal->setXp(results_.medalXp);
    pushPlate(medal);
  }
  std::vector<ScriptMission*> primary, failedPrimary, secondary;
  for (const auto& entry : missions_) {
    ScriptMission* m = entry.second;
    if (!EndSceneResults::hasText(m)) continue;
    if (!m->getIsPrimary()) {
      // Unfinished primary objectives are set apart only after a defeat. Being pushed before the
      // others, they are shown after them, at the end of the run.
      secondary.push_back(m);
    } else if (results_.defeat && m->getStatus() != ScriptMission::kCompleted) {
      failedPrimary.push_back(m);
    } else {
      primary.push_back(m);
    }
  }
  // The last pushed drops in first.
  if (results_.defeat) {
    for (ScriptMission* m : failedPrimary) pushPlate(makePlate(m));
    for (ScriptMission* m : primary) pushPlate(makePlate(m));
  } else {
    for (auto it = primary.rbegin(); it != primary.rend(); ++it) pushPlate(makePlate(*it));
  }
  for (ScriptMission* m : secondary) pushPlate(makePlate(m));
  const std::string kills = qzutil::Language::getStringWithParams(
      std::string("T_ENDSCREEN_KILLS"), std::map<std::string, std::string>{{"NR", std::to_string(results_.kills)}});
  MissionLog* killPlate = MissionLog::createSingleMissionBox(kills, false, false, missions_);
  // The plate with the kill count carries the whole match XP, so the count-up starts with what was
  // earned in battle.
  if (killPlate) killPlate->setXp(results_.matchXp);
  pushPlate(killPlate);
}

// Shifts the containers one screen outwards and slides them back by the same amount, so they end
// on their rest positions. The slides must take equally long: the shake started when the bottom
// arrives ends in stopShake, which sets all four to rest at once.
void EndScene::startOpening() {
  const cocos2d::Size size = winSize();
  const std::pair<cocos2d::Node*, cocos2d::Vec2> offsets[] = {
      {top_, {0, size.height}}, {bottom_, {0, -size.height}}, {left_, {-size.width, 0}}, {right_, {size.width, 0}}};
  for (const auto& o : offsets) {
    o.first->setPosition(o.first->getPosition() + o.second);
    cocos2d::FiniteTimeAction* arrived = nullptr;
    if (o.first == bottom_) arrived = call([this] { shakeVertical(); });
    // The picture is added once the screen has closed, so it does not show during the slide.
    if (o.first == right_) arrived = call([this] { addBackground(); });
    cocos2d::FiniteTimeAction* slide = cocos2d::MoveBy::create(0.4f, -o.second);
    o.first->runAction(arrived ? seq({slide, arrived}) : static_cast<cocos2d::Action*>(slide));
  }
  runAction(seq({cocos2d::DelayTime::create(2.0f), call([this] { displayNextItem(); })}));
}

void EndScene::addBackground() {
  const cocos2d::Size size = winSize();
  cocos2d::Sprite* picture = frameSprite("LoadingScreen");
  picture->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
  const cocos2d::Size s = picture->getContentSize();
  // The larger of the two ratios covers the screen without a gap and may cut off the picture's
  // edges: 1024 x 768 on 1136 x 640 takes 1.11, not 0.83.
  if (s.width > 0 && s.height > 0) picture->setScale(std::max(size.width / s.width, size.height / s.height));
  addChild(picture, -1);
}

// Makes the panels follow the containers through slides and shakes. Taking half a screen from a
// container's position gives its origin. The two origins differ by 1, so the panels overlap by
// that much when at rest.
void EndScene::update(float) {
  const cocos2d::Size size = winSize();
  if (upperPanel_ && top_)
    upperPanel_->setPosition(top_->getPosition() - cocos2d::Vec2(size.width / 2, size.height / 2));
  if (lowerPanel_ && bottom_)
    lowerPanel_->setPosition(bottom_->getPosition() - cocos2d::Vec2(size.width / 2, size.height / 2));
}

// Drops in the next plate; showItemAnimation calls back here 1.3 seconds after it lands. With
// nothing left it finishes the screen, unless XP is still being counted, in which case updateXP
// does so at its end.
void EndScene::displayNextItem() {
  if (pendingItems_.empty()) {
    itemsDone_ = true;
    if (xpIdle_) animationFinished();
    return;
  }
  MissionLog* plate = pendingItems_.back();
  pendingItems_.pop_back();
  // Later plates wait 0.4 seconds, giving the previous one time to move out of the way.
  const float delay = shownItems_.empty() ? 0.0f : 0.4f;
  shownItems_.push_back(plate);
  // Has to happen before moveItemsDown, which passes over plates of opacity 0. The new plate is
  // already in shownItems_ and would otherwise be pushed down and faded with the old ones.
  plate->setOpacity(0);
  plate->setScale(10);
  plate->runAction(
      seq({cocos2d::DelayTime::create(delay),
           cocos2d::Spawn::createWithTwoActions(cocos2d::EaseSineIn::create(cocos2d::ScaleTo::create(0.4f, 1)),
                                                cocos2d::EaseSineIn::create(cocos2d::FadeIn::create(0.4f))),
           call([this, plate] { showItemAnimation(plate); })}));
  bottom_->addChild(plate);
  moveItemsDown(static_cast<float>(static_cast<int>(plate->getContentSize().height + 0.25f * rowHeight_)));
  plate->primaryBoxShine();
  plate->secondaryBoxShine();
  if (velmora::SoundSystem::hasInstance())
    velmora::SoundSystem::sharedInstance()->playSoundWithDelay("sfx_endscreen_mission_plate", delay);
}

void EndScene::moveItemsDown(float amount) {
  playSound("sfx_endscreen_plate_move");
  for (MissionLog* plate : shownItems_) {
    if (plate->getOpacity() == 255) {
      // Opacity 254 marks a plate whose fade-out has been started, so a further call does not
      // start a second one. The fade ends after 2.0 seconds, while the next plate needs 0.4 + 0.4
      // to land and 1.3 more until the following call, 2.1 in all. By then the old plate is
      // normally at 0 and stays where it is.
      plate->setOpacity(254);
      plate->runAction(
          seq({cocos2d::DelayTime::create(1.5f), cocos2d::EaseSineInOut::create(cocos2d::FadeOut::create(0.5f))}));
    }
    if (plate->getOpacity() != 0) {
      plate->runAction(cocos2d::EaseSineInOut::create(
          cocos2d::MoveTo::create(0.5f, plate->getPosition() - cocos2d::Vec2(0, 2 * amount))));
    }
  }
}

void EndScene::showItemAnimation(MissionLog* plate) {
  // Counts the plates whose XP has been handed to pendingXp_. skip uses it to find those that were
  // shown but had not landed, so it must rise exactly when the XP is added here.
  ++landedItems_;
  if (plate->isMission()) plate->showMissionStatusAnimation();
  updateXPBar();
  pendingXp_ += plate->getXp();
  // A count that is already running picks up the larger pendingXp_ by itself. Waking it only when
  // idle also keeps the pause after a new star from being cut short.
  if (xpIdle_) scheduleXpNextFrame();
  shakeFor(0, 0.1f);
  if (!pendingItems_.empty()) {
    runAction(seq({cocos2d::DelayTime::create(1.3f), call([this] { displayNextItem(); })}));
  } else {
    // No further plate will come. The count woken above sees itemsDone_ when it runs out and
    // finishes the screen, even for a plate worth 0 XP.
    lastItemShown_ = itemsDone_ = true;
    if (xpIdle_) animationFinished();
  }
}

void EndScene::scheduleXpNextFrame() {
  xpIdle_ = false;
  // A running count-up stays scheduled from frame to frame: no timer is made per frame.
  if (xpEveryFrame_) return;
  // Clears a one-shot timer that onThresholdReached may have set on the same selector, so the
  // per-frame schedule starts fresh.
  unschedule(CC_SCHEDULE_SELECTOR(EndScene::updateXP));
  schedule(CC_SCHEDULE_SELECTOR(EndScene::updateXP), 0.0f);
  xpEveryFrame_ = true;
}

void EndScene::stopXpSchedule() {
  unschedule(CC_SCHEDULE_SELECTOR(EndScene::updateXP));
  xpEveryFrame_ = false;
}

// Gives back the reference taken in updateXP. The end sound is played only if a counter was really
// running, and not when skip or the top rank cuts the count short.
void EndScene::stopXpCounter(bool endSound) {
  if (xpCounterPlayer_) {
    xpCounterPlayer_->stop();
    xpCounterPlayer_->release();
    xpCounterPlayer_ = nullptr;
    if (endSound) playSound("sfx_xp_counter_end");
  }
}

void EndScene::stopGoldCounter() {
  if (goldCounterPlayer_) {
    goldCounterPlayer_->stop();
    goldCounterPlayer_->release();
    goldCounterPlayer_ = nullptr;
  }
}

// Moves one step of XP from pendingXp_ to shownXp_ and decides whether to go on, pause at a star
// or finish. A step is at most 2% of the current star's span: with a span of 1000 and 75 pending,
// the steps are 20, 20, 20 and 15.
void EndScene::updateXP(float) {
  const int span = progress_.nextStarXp - progress_.starStartXp;
  xpStep_ = pendingXp_;
  const float limit = static_cast<float>(span) * 0.02f;
  if (limit < static_cast<float>(pendingXp_)) {
    xpStep_ = static_cast<int>(limit);
  } else if (pendingXp_ <= 0) {
    // With nothing pending, a step of 1 leads into the first branch below, which adds 0 and ends
    // the count without starting the counter sound. A step of 0 would miss that branch.
    xpStep_ = 1;
  }
  // The top's zero span takes all that is pending at once: nothing is rewarded there.
  if (span <= 0) xpStep_ = std::max(pendingXp_, 1);
  // Summed in 64 bits so that a huge amount cannot overflow. At the XP of rank 7 the rest is
  // dropped and the count ends. Since itemsDone_ is set here while plates may still be dropping
  // in, it is lastItemShown_ that decides whether the screen may finish.
  if (static_cast<long long>(shownXp_) + xpStep_ >= Utility::getXpForRank(7)) {
    stopXpSchedule();
    pendingXp_ = xpStep_ = 0;
    updateXPBar();
    stopXpCounter(false);
    itemsDone_ = xpIdle_ = true;
    if (lastItemShown_) animationFinished();
    return;
  }
  bool again = false;
  if (pendingXp_ < xpStep_) {
    shownXp_ += pendingXp_;
    // A step that would pass the next star stops exactly on it and leaves the rest pending, so the
    // star gets its own pause. With 990 shown, the star at 1000, 50 pending and a step of 20,
    // shownXp_ becomes 1000 and pendingXp_ 40.
    pendingXp_ = 0;
  } else if (span > 0 && shownXp_ + xpStep_ > progress_.nextStarXp && shownXp_ != progress_.nextStarXp) {
    pendingXp_ = shownXp_ + pendingXp_ - progress_.nextStarXp;
    shownXp_ = progress_.nextStarXp;
    again = true;
  } else {
    shownXp_ += xpStep_;
    pendingXp_ -= xpStep_;
    again = true;
    if (xpCounterPlayer_ == nullptr && velmora::SoundSystem::hasInstance()) {
      xpCounterPlayer_ = velmora::SoundSystem::sharedInstance()->createPlayer("sfx_xp_counter");
      if (xpCounterPlayer_) {
        // The player is kept over many frames, so it needs a reference of its own until
        // stopXpCounter releases it.
        xpCounterPlayer_->retain();
        xpCounterPlayer_->setIsLooping(true);
        xpCounterPlayer_->play();
      }
    }
  }
  if (span > 0 && shownXp_ >= progress_.nextStarXp && progress_.canClimb()) {
    // From here onThresholdReached owns the timing. The early return leaves xpIdle_ alone, so a
    // plate landing meanwhile cannot restart the count.
    stopXpSchedule();
    onThresholdReached();
    return;
  }
  updateXPBar();
  // Set before the decision below: scheduleXpNextFrame clears it again if the count goes on,
  // otherwise it stays set and the next plate can wake the count.
  xpIdle_ = true;
  if (again && pendingXp_ > 0) {
    scheduleXpNextFrame();
    return;
  }
  stopXpSchedule();
  stopXpCounter(true);
  if (itemsDone_) animationFinished();
}

// Moves progress_ on to the star just reached, shows it and lets the count go on after a pause.
// The stars' gold is only noted as owed here; resetXPBar pays it half a second later.
void EndScene::onThresholdReached() {
  stopXpCounter(true);
  const int previousRank = progress_.rank;
  progress_ = EndSceneProgress::fromXp(shownXp_);
  // At the top there is no next star. Folding the span to 0 is the sign by which updateXPBar draws
  // a full bar and updateXP takes no more thresholds.
  if (!progress_.canClimb()) progress_.nextStarXp = progress_.starStartXp;
  // Paid into the bar when the bullets fly off; a skip before that pays it itself.
  owedStarGold_ += Utility::getGoldForStars(progress_.stars, progress_.rank);
  float pause = 1.3f;
  // Within a rank one star is added to the insignia in place; a new rank replaces the whole
  // insignia and takes a longer pause.
  if (progress_.rank == previousRank) {
    updateStars();
    runAction(seq({cocos2d::DelayTime::create(0.5f), call([this] { resetXPBar(); })}));
  } else {
    updateRank(previousRank);
    runAction(seq({cocos2d::DelayTime::create(0.5f), call([this] { resetXPBar(); }), call([this] { startShake(); }),
                   cocos2d::DelayTime::create(0.1f), call([this] { stopShake(); })}));
    pause = 1.75f;
  }
  // Refreshes the number. bulletCount_ still holds the old star's count, so the bullets that are
  // standing are not drawn a second time; they stay until resetXPBar throws them off.
  updateXPBar();
  // Keeps a landing plate from waking the count during the pause. Its XP just gathers in
  // pendingXp_ until the timer fires.
  xpIdle_ = false;
  scheduleOnce(CC_SCHEDULE_SELECTOR(EndScene::updateXP), pause);
}

// Only ever adds bullets, from bulletCount_ up to the number due; emptying the bar is left to
// resetXPBar and skip. The share is rounded: 240 XP into a span of 1000 gives 4.8 + 0.5, cut to 5
// bullets, and the first bullet appears at 25 XP.
void EndScene::updateXPBar() {
  const int span = progress_.nextStarXp - progress_.starStartXp;
  // A zero span is the top of the ranks: the bar stands full.
  const int n =
      span <= 0
          ? kBullets
          : std::min(kBullets, static_cast<int>(std::trunc(
                                   static_cast<double>(shownXp_ - progress_.starStartXp) / span * kBullets + 0.5)));
  for (int i = bulletCount_; i < n; ++i) {
    const cocos2d::Vec2 at = bulletPosition(i);
    if (clip_) {
      cocos2d::Sprite* flash = frameSprite("xpBullet");
      flash->setAnchorPoint(cocos2d::Vec2::ZERO);
      const float fh = flash->getContentSize().height;
      flash->setPosition(cocos2d::Vec2(at.x + winSize().width / 2, -fh));
      // The flash rises into the slot in 0.1 seconds, clipped at the lower edge, and the lasting
      // bullet fades in underneath from that moment on.
      flash->runAction(seq({cocos2d::MoveTo::create(0.1f, cocos2d::Vec2(at.x + winSize().width / 2, -0.1f * fh)),
                            cocos2d::DelayTime::create(0.21f), cocos2d::RemoveSelf::create()}));
      clip_->addChild(flash);
    }
    CCPhysicSprite* filled = CCPhysicSprite::spriteWithSpriteFrameName("xpBullet");
    if (filled) {
      filled->setAnchorPoint(cocos2d::Vec2::ZERO);
      filled->setTag(kFilledTag);
      filled->setOpacity(0);
      filled->setPosition(at);
      filled->runAction(seq({cocos2d::DelayTime::create(0.1f), cocos2d::FadeIn::create(0.2f)}));
      top_->addChild(filled, 5);
    }
    ++bulletCount_;
  }
  if (xpLabel_) xpLabel_->setValue(shownXp_);
}

// Adds the newly won star to the insignia on screen, at the place makeInsignia would give it. Rank
// and insignia must therefore still match. The shake and the end of the star's fall both come at
// 0.5 seconds.
void EndScene::updateStars() {
  cocos2d::Sprite* star = frameSprite(Utility::getStarSpriteNameForRank(progress_.rank));
  const float unit = insignia_->getContentSize().width * insignia_->getScaleX() / 628.0f;
  star->setPosition(cocos2d::Vec2(216 + 49.5f * static_cast<float>(progress_.stars), 101) * unit);
  star->setOpacity(0);
  star->setScale(10);
  star->setRotation(-270);
  insignia_->addChild(star, 1);
  cocos2d::Vector<cocos2d::FiniteTimeAction*> together;
  together.pushBack(cocos2d::EaseSineInOut::create(cocos2d::RotateBy::create(0.5f, 270)));
  together.pushBack(cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(0.5f, 1)));
  together.pushBack(cocos2d::EaseSineInOut::create(cocos2d::FadeIn::create(0.15f)));
  star->runAction(cocos2d::Spawn::create(together));
  shakeFor(0.5f, 0.2f);
  playSound("sfx_endscreen_star_gained");
  spawnParticles(kSparks, star->getPosition());
}

// The position is in the insignia's coordinates, because the sparks become its children. They lie
// at z 0, beneath the stars at 1, and go with the insignia if it is replaced.
void EndScene::spawnParticles(int count, const cocos2d::Vec2& position) {
  for (int i = 0; i < count; ++i) {
    CCPhysicSprite* spark =
        CCPhysicSprite::spriteWithSpriteFrameName(("Spark" + std::to_string(randomBelow(3) + 1)).c_str());
    if (spark == nullptr) continue;
    const float s = static_cast<float>(randomBelow(40) + 25) * 0.01f;
    spark->setPosition(position);
    spark->setScale(s);
    spark->setVisible(false);
    spark->setBlendFunc(kAdditive);
    const int h = static_cast<int>(17.5f * spark->getContentSize().width);
    // Centres the spread on 0: with h = 35 the values run from -17 to 17. A spark without width
    // gives h = 0, and randomBelow then returns 0.
    const float dx = static_cast<float>(randomBelow(h) - h / 2);
    const float dy = static_cast<float>(randomBelow(h) - h / 2);
    spark->setStartMovment(dx, dy, 120, true);
    // The scale, 0.25 to 0.64, is also the shrinking time in seconds, so larger sparks last
    // longer.
    auto* shrink = seq({cocos2d::DelayTime::create(0.5f), cocos2d::ScaleTo::create(s, 0)});
    spark->runAction(seq({cocos2d::DelayTime::create(0.3f), cocos2d::Show::create(),
                          cocos2d::Spawn::createWithTwoActions(call([spark] { spark->startJump(); }),
                                                               static_cast<cocos2d::FiniteTimeAction*>(shrink)),
                          cocos2d::RemoveSelf::create()}));
    insignia_->addChild(spark, 0);
  }
}

// Plays the change of rank in three steps. First the new insignia grows as a bright flash while a
// copy of the old one lights up; after 0.5 seconds updateRank2 cross-fades, and 0.5 seconds later
// updateRank3 puts the lasting insignia in place.
void EndScene::updateRank(int previousRank) {
  const cocos2d::Vec2 at = insignia_->getPosition();
  cocos2d::Sprite* next = frameSprite(rankName(progress_.rank));
  next->setColor(cocos2d::Color3B::WHITE);
  next->setScale(0);
  next->setBlendFunc(kAdditive);
  next->setPosition(at);
  top_->addChild(next, 1);
  next->runAction(
      seq({cocos2d::EaseSineOut::create(cocos2d::ScaleTo::create(0.5f, 1)), call([this] { updateRank2(nullptr); }),
           cocos2d::DelayTime::create(0.5f), cocos2d::EaseSineOut::create(cocos2d::TintTo::create(0.5f, 0, 0, 0)),
           cocos2d::RemoveSelf::create()}));
  cocos2d::Sprite* old = frameSprite(rankName(progress_.rank == 0 ? 6 : previousRank));
  // With additive blending black adds nothing to the screen, so tinting from black to white and
  // back works as a fade in and out.
  old->setColor(cocos2d::Color3B::BLACK);
  old->setBlendFunc(kAdditive);
  old->setPosition(at);
  top_->addChild(old, 100);
  old->runAction(
      seq({cocos2d::EaseSineOut::create(cocos2d::TintTo::create(0.5f, 255, 255, 255)),
           cocos2d::EaseSineIn::create(cocos2d::TintTo::create(0.5f, 0, 0, 0)), cocos2d::RemoveSelf::create()}));
  playSound("sfx_endscreen_rank_up");
}

void EndScene::updateRank2(cocos2d::Sprite*) {
  cocos2d::Sprite* third = frameSprite(rankName(progress_.rank));
  third->setOpacity(0);
  third->setPosition(insignia_->getPosition());
  top_->addChild(third, 0);
  third->runAction(seq({cocos2d::EaseSineIn::create(cocos2d::FadeIn::create(0.5f)),
                        call([this] { updateRank3(nullptr); }), cocos2d::RemoveSelf::create()}));
  insignia_->runAction(cocos2d::EaseSineOut::create(cocos2d::FadeOut::create(0.5f)));
}

void EndScene::updateRank3(cocos2d::Sprite*) {
  replaceInsignia(makeInsignia(progress_.rank, 0));
  const int c = static_cast<int>(insignia_->getContentSize().width) / 3;
  cocos2d::Sprite* glow = frameSprite("GlowEffect");
  glow->setAnchorPoint(cocos2d::Vec2(0.5f, 0.41f));
  glow->setOpacity(0);
  glow->setBlendFunc(kAdditive);
  // The glow sweeps across the middle of the insignia: a width of 300 gives c = 100 and a path
  // from x = -33 to 33. It moves for 0.6 seconds and is gone after 0.8.
  glow->setPosition(cocos2d::Vec2(static_cast<float>(c / -3), insignia_->getPositionY()));
  top_->addChild(glow, 100);
  glow->runAction(cocos2d::EaseSineInOut::create(
      cocos2d::MoveTo::create(0.6f, cocos2d::Vec2(static_cast<float>(c / 3), insignia_->getPositionY()))));
  glow->runAction(seq({cocos2d::EaseSineOut::create(cocos2d::FadeIn::create(0.2f)), cocos2d::DelayTime::create(0.4f),
                       cocos2d::EaseSineOut::create(cocos2d::FadeOut::create(0.2f)), cocos2d::RemoveSelf::create()}));
}

// Throws the full bar off, sends the star's gold flying up to the gold bar and books it. It reads
// progress_ after onThresholdReached has moved it on, so the amount equals the one noted as owed.
void EndScene::resetXPBar() {
  if (clip_) clip_->removeAllChildrenWithCleanup(true);
  const cocos2d::Size size = winSize();
  const float bulletHeight = emptyBullets_.front()->getContentSize().height;
  for (cocos2d::Node* child : top_->getChildren()) {
    if (child->getTag() != kFilledTag) continue;
    auto* bullet = dynamic_cast<CCPhysicSprite*>(child);
    if (bullet == nullptr) continue;
    // A bullet may still be fading in, so that action is dropped and the bullet made fully visible
    // before it flies.
    bullet->stopAllActions();
    bullet->setOpacity(255);
    // Without the tag a flying bullet no longer counts as part of the bar, so a later reset does
    // not launch it again and skip does not hide it.
    bullet->setTag(0);
    bullet->setStartMovment(static_cast<float>(randomBelow(static_cast<int>(0.4f * size.width))) - 0.2f * size.width,
                            7.0f * static_cast<float>(randomBelow(static_cast<int>(bulletHeight))), 1000, false);
    bullet->startJump();
    // The bullet removes itself when the action ends, later than this loop. Removing it here would
    // change the child list while it is being walked.
    bullet->runAction(seq(
        {cocos2d::RotateBy::create(1.5f, static_cast<float>(randomBelow(540) - 270)), cocos2d::RemoveSelf::create()}));
  }
  const int gold = Utility::getGoldForStars(progress_.stars, progress_.rank);
  cocos2d::Sprite* icon = frameSprite("GoldIcon");
  icon->setAnchorPoint(cocos2d::Vec2::ZERO);
  NumberLabel* label = NumberLabel::create("gfx/numbersOutlinedBig.PNG", ":");
  const float goldBarBottom = goldBar_ ? goldBar_->getPositionY() - goldBar_->getContentSize().height : 0.0f;
  if (label) {
    label->setValue(gold);
    label->setColor(cocos2d::Color3B::WHITE);
    label->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
    label->setPosition(cocos2d::Vec2(-0.5f * icon->getContentSize().width * icon->getScaleX(), rowHeight_));
    icon->setPosition(cocos2d::Vec2(label->getPositionX() + 0.6f * label->getContentSize().width, rowHeight_));
  }
  for (cocos2d::Node* flier : {static_cast<cocos2d::Node*>(icon), static_cast<cocos2d::Node*>(label)}) {
    if (flier == nullptr) continue;
    const float lh = label ? label->getContentSize().height : 0.0f;
    top_->addChild(flier, 4);
    flier->runAction(seq({cocos2d::EaseSineOut::create(
                              cocos2d::MoveTo::create(1.5f, cocos2d::Vec2(flier->getPositionX(), goldBarBottom - lh))),
                          cocos2d::FadeOut::create(0.3f), cocos2d::RemoveSelf::create()}));
  }
  playSound("sfx_endscreen_ammo_throw");
  bulletCount_ = 0;
  // The gold passes from owed to countable in one go. A skip before this point adds the owed
  // amount itself; after it that amount is gone from owedStarGold_, so a star is paid once either
  // way.
  goldToCount_ += gold;
  owedStarGold_ = std::max(0, owedStarGold_ - gold);
  updateGold();
}

void EndScene::updateGold() {
  if (!goldBar_) return;
  goldBar_->setGold(shownGold_, false);
  goldBar_->setLocalGold(goldToCount_, false);
}

// Can be reached several times: from the plates, from the XP count and from skip. The first call
// swaps the buttons and starts the gold count; later ones only count gold that is still waiting.
void EndScene::animationFinished() {
  if (finishShown_) {
    if (goldToCount_ >= 1) countGold();
    return;
  }
  finishShown_ = true;
  if (skipButton_) {
    skipButton_->setIsEnabled(false);
    skipButton_->runAction(cocos2d::EaseSineIn::create(cocos2d::MoveTo::create(
        0.5f, skipButton_->getPosition() + cocos2d::Vec2(skipButton_->getContentSize().width, 0))));
  }
  nextButton_->runAction(cocos2d::EaseSineOut::create(cocos2d::MoveTo::create(
      0.5f, nextButton_->getPosition() - cocos2d::Vec2(nextButton_->getContentSize().width, 0))));
  menuButton_->runAction(cocos2d::EaseSineOut::create(cocos2d::MoveTo::create(
      0.5f, menuButton_->getPosition() + cocos2d::Vec2(menuButton_->getContentSize().width, 0))));
  if (allObjectivesDone_) {
    // The medal drops after the buttons have slid in, and the buttons are enabled half a second
    // after that. Without a medal they are enabled as soon as the slide ends.
    runAction(seq({cocos2d::DelayTime::create(0.5f), call([this] { showMedal(); })}));
    runAction(seq({cocos2d::DelayTime::create(1.0f), call([this] { enableButtons(); })}));
  } else {
    runAction(seq({cocos2d::DelayTime::create(0.5f), call([this] { enableButtons(); })}));
  }
  if (goldToCount_ > 0 && pendingXp_ == 0) countGold();
  playSound("sfx_popup_switch");
}

void EndScene::showMedal() {
  allObjectivesDone_ = false;
  medal_ = frameSprite("Medal");
  const cocos2d::Size m = medal_->getContentSize();
  medal_->setPosition(cocos2d::Vec2(0.5f * upperPanel_->getContentSize().width -
                                        static_cast<float>(static_cast<int>(rowHeight_) / 8) - 0.8f * m.width,
                                    -0.4f * m.height - rowHeight_));
  medal_->setOpacity(0);
  medal_->setScale(10);
  medal_->runAction(
      cocos2d::Spawn::createWithTwoActions(cocos2d::EaseSineIn::create(cocos2d::ScaleTo::create(0.3f, 0.8f)),
                                           cocos2d::EaseSineIn::create(cocos2d::FadeIn::create(0.15f))));
  bottom_->addChild(medal_, 50);
  // The delay equals the medal's fall, so the screen shakes as it lands.
  shakeFor(0.3f, 0.2f);
  playSound("sfx_endscreen_medal");
}

// Moves gold from the open amount to the counted one, a step per run, then asks for the dialog. A
// step is a quarter of what is left, between 1 and 50, so the count slows down: 10 goes to 8, 6,
// 5, 4, 3, 2, 1 and 0. The lower limit of 1 makes sure it ends.
void EndScene::countGold() {
  if (goldCounterPlayer_ == nullptr && goldToCount_ >= 1 && velmora::SoundSystem::hasInstance()) {
    goldCounterPlayer_ = velmora::SoundSystem::sharedInstance()->createPlayer("sfx_endscreen_gold_counter");
    if (goldCounterPlayer_) {
      goldCounterPlayer_->retain();
      goldCounterPlayer_->setIsLooping(true);
      goldCounterPlayer_->setVolume(0.4f);
      velmora::SoundSystem::sharedInstance()->playSoundWithDelay(goldCounterPlayer_, 0.2f);
    }
  }
  const int step = std::clamp(static_cast<int>(0.25f * static_cast<float>(goldToCount_)), 1, 50);
  if (goldToCount_ - step > 0) {
    shownGold_ += step;
    goldToCount_ -= step;
    updateGold();
    // Going through an action spreads the steps over frames, so the numbers can be seen running; a
    // direct call would finish at once.
    runAction(seq({cocos2d::DelayTime::create(0), call([this] { countGold(); })}));
    return;
  }
  shownGold_ += goldToCount_;
  goldToCount_ = 0;
  updateGold();
  stopGoldCounter();
  // A short count can be over before the 0.2 seconds of delay have passed, so the pending start of
  // the loop is cancelled too.
  if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::sharedInstance()->cancelDelayedSounds();
  playSound("sfx_endscreen_counter_end");
  runAction(seq({cocos2d::DelayTime::create(1.0f), call([this] { requestDialog(); })}));
}

void EndScene::shakeVertical() {
  shake_.onlyVertical();
  startShake();
}

void EndScene::shakeHorizontal() {
  shake_.onlyHorizontal();
  startShake();
}

void EndScene::startShake() {
  // When the shake refuses to start, no step is scheduled and no further stop is queued.
  if (!shake_.start(getContainers())) return;
  schedule(CC_SCHEDULE_SELECTOR(EndScene::shakeStep), 0.0f);
  runAction(seq({cocos2d::DelayTime::create(0.15f), call([this] { stopShake(); })}));
}

void EndScene::shakeStep(float) { shake_.step(getContainers()); }

void EndScene::shakeFor(float delay, float seconds) {
  runAction(seq({cocos2d::DelayTime::create(delay), call([this] { startShake(); }), cocos2d::DelayTime::create(seconds),
                 call([this] { stopShake(); })}));
}

// Resets to the stored rest positions instead of undoing the last offset, so repeated shakes
// cannot make the containers drift.
void EndScene::stopShake() {
  unschedule(CC_SCHEDULE_SELECTOR(EndScene::shakeStep));
  shake_.stop();
  if (top_) top_->setPosition(topRest_);
  if (bottom_) bottom_->setPosition(bottomRest_);
  if (left_) left_->setPosition(leftRest_);
  if (right_) right_->setPosition(rightRest_);
}

// Jumps to the end state: stops what is running, books all XP and gold not yet shown, leaves the
// last plate standing and redraws insignia and bar. Everything must be halted before the booking,
// or a late callback could add the same XP or gold again.
void EndScene::skip() {
  stopXpSchedule();
  stopXpCounter(false);
  stopGoldCounter();
  itemsDone_ = xpIdle_ = true;
  // Drops the queued calls for the next plate, the bar reset and the gold count. Scheduled
  // selectors are not actions, which is why the XP timer is stopped separately above.
  stopAllActions();
  // The action that would have ended a running shake has just been dropped, so it is ended by
  // hand.
  stopShake();
  for (MissionLog* plate : pendingItems_) plate->stopAllActions();
  for (MissionLog* plate : shownItems_) {
    plate->stopAllActions();
    plate->setScale(1);
    plate->setOpacity(0);
  }
  // A star reached just before the skip whose bullets have not flown yet still pays.
  goldToCount_ += owedStarGold_;
  owedStarGold_ = 0;
  // Taken before the pending XP is added, so climbTo starts below the stars still to be reached.
  // With 990 shown, 40 pending and a star at 1000, it pays that star on the way to 1030; started
  // from 1030 it would not see it.
  EndSceneProgress progress = EndSceneProgress::fromXp(shownXp_);
  shownXp_ += pendingXp_;
  pendingXp_ = 0;
  // Plates still dropping in have not handed over their XP; plates land in the order shown.
  for (size_t i = static_cast<size_t>(landedItems_); i < shownItems_.size(); ++i) shownXp_ += shownItems_[i]->getXp();
  landedItems_ = static_cast<int>(shownItems_.size());
  goldToCount_ += progress.climbTo(shownXp_);
  updateGold();
  // Takes the waiting plates in their normal order and books each one's XP and star gold. Each
  // plate replaces the one before, whose pushPlate reference is released after it has left its
  // parent, so the last one remains visible.
  while (!pendingItems_.empty()) {
    MissionLog* plate = pendingItems_.back();
    pendingItems_.pop_back();
    if (plate->getParent() == nullptr) bottom_->addChild(plate);
    for (MissionLog* shown : shownItems_) {
      shown->removeFromParentAndCleanup(true);
      shown->release();
    }
    shownItems_.clear();
    plate->setScale(1);
    plate->setOpacity(255);
    if (plate->isMission()) plate->showMissionStatus();
    shownItems_.push_back(plate);
    shownXp_ += plate->getXp();
    goldToCount_ += progress.climbTo(shownXp_);
    updateGold();
  }
  landedItems_ = static_cast<int>(shownItems_.size());
  progress_ = EndSceneProgress::fromXp(shownXp_);
  if (!progress_.canClimb()) progress_.nextStarXp = progress_.starStartXp;
  replaceInsignia(makeInsignia(progress_.rank, progress_.stars));
  // Hidden rather than removed, since removing would change the child list during the loop. The
  // bar is then drawn afresh from slot 0.
  for (cocos2d::Node* child : top_->getChildren())
    if (child->getTag() == kFilledTag) child->setVisible(false);
  if (clip_) clip_->removeAllChildrenWithCleanup(true);
  bulletCount_ = 0;
  updateXPBar();
  animationFinished();
}
