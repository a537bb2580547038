/*
 * Builds mission boxes from sliced frames, as a full list or as one box, and later reveals and
 * animates their parts. While building, the content height serves as a cursor that grows
 * downwards: addHeader() and addBox() place children at negative heights and extend it, and
 * shiftChildrenUp() finally lifts them by the total. Each box part carries a tag made of a base
 * for its kind plus the mission id, through which hideMissionStatus(), revealStatus() and shine()
 * find it again. The missions in missions_ stay retained, so their state can still be read after a
 * script has dropped them.
 */
#include "ui/MissionLog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "cocos2dextensions/CustomLabel.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "qzutil/Language.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptMission.h"
#include "sound/SoundSystem.h"
#include "util/LanguageConfig.h"

namespace {

const cocos2d::Color3B kTextColour(80, 70, 40);
const cocos2d::Color3B kHeaderColour(119, 119, 119);
const cocos2d::Color4B kOutlineShown(255, 255, 255, 255);
const cocos2d::Color4B kOutlineHidden(255, 255, 255, 0);
constexpr float kMarginShare = 0.05f;
// A text up to this many top-slice heights fits on the seam of the top and bottom slices.
constexpr float kSeamHeights = 1.8f;
constexpr int kIconZ = 5;
constexpr int kSecondaryCounterZ = 6;
constexpr int kBottomZ = -1;
constexpr int kGlowZ = 100;
constexpr int kShineStep = 5;
// The outline's alpha climbs 0, 5, 10 and so on; 250 is the first value above 249, so the fade
// ends there after 50 steps.
constexpr int kShineDone = 249;
constexpr float kRevealSeconds = 0.3f;
constexpr float kRevealStartScale = 4.0f;
constexpr float kGlowDelay = 0.15f;
constexpr float kGlowTravel = 1.0f;
constexpr float kGlowFade = 0.5f;

// Both ends count. Headers are added without a tag, which in cocos2d means -1, so the range that
// starts at 0 does not match them.
bool inRange(int tag, int first) { return tag >= first && tag <= first + MissionLog::kMaxMissionId; }

// A height of 0 lets the label wrap at the given width and grow as tall as it needs; addBox()
// reads that height to size the box.
cocos2d::Label* boxLabel(const std::string& text, FontSize size, float width) {
  cocos2d::Label* label =
      CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BOLD), LanguageConfig::getFontSize(size),
                                     cocos2d::Size(width, 0.0f), cocos2d::TextHAlignment::LEFT,
                                     cocos2d::TextVAlignment::TOP);
  if (label) label->setColor(kTextColour);
  return label;
}

const char* statusFrame(int status) {
  if (status == ScriptMission::kFailed) return "MissionFailed";
  if (status == ScriptMission::kCompleted) return "MissionDone";
  return "MissionProgress";
}

// The box's sound, only while the match runs: a failure always, the other changes only while
// the primary set is still open (its end has its own music).
void playBoxSound(const ScriptMission* mission) {
  Context* root = dunefront::Utility::getApplicationContext();
  if (!root || root->getInt("game.state") != 1 || !velmora::SoundSystem::hasInstance()) return;
  const char* sound = nullptr;
  if (mission->getStatus() == ScriptMission::kFailed) {
    sound = "music_mission_failed";
  } else if (!MissionManager::sharedInstance()->allPrimaryMissionsDone()) {
    sound = mission->getStatus() == ScriptMission::kCompleted ? "music_mission_accomplished" : "sfx_mission_objective";
  }
  if (sound) velmora::SoundSystem::sharedInstance()->playSound(sound);
}

}  // namespace

std::string MissionLog::getSpriteIdentifier(const ScriptMission* mission) {
  // The suffix picks the frame variant: a primary mission still open uses MissionFrameGoldTop2,
  // MissionFrameGold2 and MissionFrameGoldBottom2, while a completed one or a plain text uses the
  // same names ending in 1. A failed mission also gets 2.
  return mission == nullptr || mission->getStatus() == ScriptMission::kCompleted ? "1" : "2";
}

MissionLog* MissionLog::create(float frameScaleX, Player* player) {
  auto* log = new MissionLog();
  if (!log->initList(frameScaleX, player)) {
    delete log;
    return nullptr;
  }
  log->autorelease();
  return log;
}

MissionLog* MissionLog::createSingleMissionBox(ScriptMission* mission, const std::map<int, ScriptMission*>& missions,
                                               bool playSound) {
  if (!mission) return nullptr;
  auto* log = new MissionLog();
  BoxSpec spec;
  spec.mission = mission;
  spec.primary = mission->getIsPrimary();
  spec.playSound = playSound;
  spec.single = true;
  // The box reads its own mission too, even one the script has removed by now.
  std::map<int, ScriptMission*> held = missions;
  held[mission->getId()] = mission;
  log->holdMissions(held);
  if (!log->init() || !log->addBox(spec)) {
    // The destructor releases what holdMissions() has retained, so deleting a half-built log keeps
    // the reference counts balanced.
    delete log;
    return nullptr;
  }
  log->shiftChildrenUp();
  log->autorelease();
  return log;
}

MissionLog* MissionLog::createSingleMissionBox(const std::string& text, bool primary, bool medal,
                                               const std::map<int, ScriptMission*>& missions) {
  auto* log = new MissionLog();
  BoxSpec spec;
  spec.text = text;
  spec.primary = primary;
  spec.medal = medal;
  spec.single = true;
  log->holdMissions(missions);
  log->showsMission_ = false;
  if (!log->init() || !log->addBox(spec)) {
    delete log;
    return nullptr;
  }
  log->shiftChildrenUp();
  log->autorelease();
  return log;
}

MissionLog::~MissionLog() {
  for (const auto& entry : missions_) {
    if (entry.second) entry.second->release();
  }
}

void MissionLog::holdMissions(const std::map<int, ScriptMission*>& missions) {
  for (const auto& entry : missions) {
    // New references are taken before the old ones are given up; a mission present in both maps
    // could otherwise be destroyed in between.
    if (entry.second) entry.second->retain();
  }
  for (const auto& entry : missions_) {
    if (entry.second) entry.second->release();
  }
  missions_ = missions;
}

bool MissionLog::initList(float frameScaleX, Player* player) {
  if (!init()) return false;
  holdMissions(MissionManager::sharedInstance()->getMissions());
  std::vector<ScriptMission*> primary;
  std::vector<ScriptMission*> secondary;
  // Without a player the faction is -1, so only missions that carry -1 themselves, which marks
  // them as open to every faction, pass the test below.
  const int faction = player ? player->getFractionId() : -1;
  for (const auto& entry : missions_) {
    ScriptMission* mission = entry.second;
    if (!mission || (mission->getFactionId() != -1 && mission->getFactionId() != faction)) continue;
    if (mission->getMissionString(false).empty() || mission->getStatus() == ScriptMission::kNotStarted) continue;
    (mission->getIsPrimary() ? primary : secondary).push_back(mission);
  }
  BoxSpec spec;
  spec.frameScaleX = frameScaleX;
  if (!primary.empty()) {
    addHeader("T_MISSION_PRIMARY");
    for (ScriptMission* mission : primary) {
      spec.mission = mission;
      spec.primary = true;
      addBox(spec);
    }
  }
  if (!secondary.empty()) {
    addHeader("T_MISSION_SECONDARY");
    for (ScriptMission* mission : secondary) {
      spec.mission = mission;
      spec.primary = false;
      addBox(spec);
    }
  }
  shiftChildrenUp();
  return true;
}

void MissionLog::addHeader(const char* key) {
  cocos2d::Label* header =
      CustomLabel::createCustomLabel(" " + qzutil::Language::getString(key), LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                     LanguageConfig::getFontSize(FONT_SIZE_9), cocos2d::Size::ZERO,
                                     cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
  if (!header) return;
  header->setColor(kHeaderColour);
  header->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  const float height = getContentSize().height;
  header->setPosition(cocos2d::Vec2(0.0f, -height));
  addChild(header);
  // The width is zero for now; the next box sets it from its own frame. With a height of 100
  // before, a header of 14 leaves the cursor at 114.
  setContentSize(cocos2d::Size(0.0f, height + header->getContentSize().height));
}

void MissionLog::shiftChildrenUp() {
  // Meant to run once, after the last part: with a height of 200 the first part moves from 0 to
  // 200 and one at -180 to 20. A second call would lift everything again.
  const float height = getContentSize().height;
  for (cocos2d::Node* child : getChildren()) child->setPositionY(child->getPositionY() + height);
}

// Adds one box at the cursor: top slice, stretched middle and bottom slice, with text, counter and
// status icon on a common centre line. An id out of range or a missing slice returns false before
// a child is added or the height changes, so initList() can go on with the next mission.
bool MissionLog::addBox(const BoxSpec& spec) {
  ScriptMission* mission = spec.mission;
  const int id = mission ? mission->getId() : 0;
  // Parts are told apart by tag ranges of 50, so a larger id would take another box's tags.
  if (id < 0 || id > kMaxMissionId) {
    cocos2d::log("MissionLog: mission %d is outside 0..%d, no box is drawn for it", id, kMaxMissionId);
    return false;
  }
  const std::string suffix = getSpriteIdentifier(mission);
  const std::string metal = spec.primary ? "MissionFrameGold" : "MissionFrameSilver";
  cocos2d::Sprite* top = cocos2d::Sprite::createWithSpriteFrameName(metal + "Top" + suffix);
  cocos2d::Sprite* middle = cocos2d::Sprite::createWithSpriteFrameName(metal + suffix);
  cocos2d::Sprite* bottom = cocos2d::Sprite::createWithSpriteFrameName(metal + "Bottom" + suffix);
  if (!top || !middle || !bottom) {
    cocos2d::log("MissionLog: the frames %s*%s are missing, no box for mission %d", metal.c_str(), suffix.c_str(), id);
    return false;
  }
  const float s = spec.frameScaleX;
  const float startHeight = getContentSize().height;
  const cocos2d::Size topSize = top->getContentSize();
  top->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  top->setPosition(cocos2d::Vec2(0.0f, -startHeight));
  top->setScaleX(s);
  // A lone box takes the slice's own width, whereas a list box takes the width as scaled; the text
  // layout below is computed from it.
  if (spec.single) {
    setContentSize(topSize);
  } else {
    setContentSize(cocos2d::Size(topSize.width * s, startHeight + topSize.height));
  }
  addChild(top, 0, id + kTopTag);

  // Read after the top slice has been counted, so this is the seam between top and bottom where
  // the middle opens.
  const float h1 = getContentSize().height;
  middle->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  middle->setPosition(cocos2d::Vec2(0.0f, -h1));
  middle->setScaleX(s);
  addChild(middle, 0, id + kMiddleTag);

  const float w = getContentSize().width;
  const float m = std::trunc(w * kMarginShare);

  cocos2d::Label* counter = nullptr;
  // A negative maximum means no counter, unless the count is infinite. Progress 3 of 5 reads "3 /
  // 5"; a reverse or infinite count shows the bare 3.
  if (mission && (mission->getMaxProgress() >= 0 || mission->IsInfinitCount())) {
    std::string text = std::to_string(mission->getProgress());
    if (!mission->IsReverseCount() && !mission->IsInfinitCount()) {
      text += " / " + std::to_string(mission->getMaxProgress());
    }
    counter = CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                             LanguageConfig::getFontSize(FONT_SIZE_8), cocos2d::Size::ZERO,
                                             cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);
    if (counter) {
      counter->setColor(kTextColour);
      counter->enableOutline(kOutlineShown);
    }
  }

  cocos2d::Sprite* icon = nullptr;
  float iconWidth = 0.0f;
  if (mission) {
    icon = cocos2d::Sprite::createWithSpriteFrameName(statusFrame(mission->getStatus()));
    if (icon) iconWidth = icon->getContentSize().width;
    if (spec.single && spec.playSound) playBoxSound(mission);
  } else if (spec.primary && spec.medal) {
    // The medal is drawn by the end screen; the box only leaves it room.
    if (cocos2d::Sprite* medal = cocos2d::Sprite::createWithSpriteFrameName("Medal")) {
      iconWidth = medal->getContentSize().width;
    }
  }
  const float counterWidth = counter ? counter->getContentSize().width : 0.0f;

  // The text gets what margins, icon and counter leave. For a width of 300, a margin of 15, an
  // icon of 30 and a counter of 40 both forms give 185; without a counter the list form gives 240
  // and the single one 225.
  const float textWidth = spec.single ? w - 3.0f * m - iconWidth - counterWidth
                                      : w - m - iconWidth - m - (counter ? counterWidth + m : 0.0f);
  cocos2d::Label* text = boxLabel(mission ? mission->getMissionString(false) : spec.text, FONT_SIZE_8, textWidth);
  if (!text) return false;
  text->enableOutline(kOutlineShown);

  const float middleHeight = middle->getContentSize().height;
  const float textHeight = text->getContentSize().height;
  float middleScaleY = 0.0f;
  if (textHeight > kSeamHeights * topSize.height && middleHeight > 0.0f) {
    // Only the height that the seam cannot take stretches the middle: a top slice of 20 allows 1.8
    // * 20 = 36, so a text of 56 over a middle frame of 10 gives a scale of 2. A text of 30 leaves
    // the scale at 0, and top and bottom meet.
    middleScaleY = (textHeight - kSeamHeights * topSize.height) / middleHeight;
  }
  middle->setScaleY(middleScaleY);

  // The middle hangs from its top edge at the seam, so half its drawn height below the seam is the
  // box's centre line; in that example it lies 10 points below.
  const float y = -h1 - 0.5f * middleHeight * middleScaleY;
  text->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  text->setPosition(cocos2d::Vec2(m, y));
  if (icon) {
    icon->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    icon->setPosition(cocos2d::Vec2(w - m / 4.0f - iconWidth / 2.0f, y));
    addChild(icon, kIconZ, id);
  }
  if (counter) {
    counter->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    const float x = spec.single && !icon ? w - m / 2.0f - counterWidth / 2.0f
                                         : w - m / 2.0f - iconWidth - counterWidth / 2.0f;
    counter->setPosition(cocos2d::Vec2(x, y));
    addChild(counter, spec.single && !spec.primary ? kSecondaryCounterZ : kIconZ, id + kCounterTag);
  }
  setContentSize(cocos2d::Size(w, getContentSize().height + middleHeight * middleScaleY));
  addChild(text, 0, id + kTextTag);

  const float height = getContentSize().height;
  bottom->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  bottom->setPosition(cocos2d::Vec2(0.0f, -height));
  bottom->setScaleX(s);
  setContentSize(cocos2d::Size(w, height + bottom->getContentSize().height));
  addChild(bottom, kBottomZ, id + kBottomTag);
  return true;
}

ScriptMission* MissionLog::getMissionById(int id) const {
  auto it = missions_.find(id);
  return it != missions_.end() ? it->second : nullptr;
}

bool MissionLog::missionIsHidden(int tag) const {
  cocos2d::Node* child = getChildByTag(tag);
  // A missing child counts as not hidden, so false does not prove that the part exists.
  return child != nullptr && !child->isVisible();
}

void MissionLog::hideMissionStatus() {
  for (cocos2d::Node* child : getChildren()) {
    const int tag = child->getTag();
    if (inRange(tag, 0)) child->setVisible(false);
    if (inRange(tag, kTextTag) || inRange(tag, kCounterTag)) {
      // The label itself stays visible; only its outline turns transparent, which is the state
      // from which shine() builds it up.
      if (auto* label = dynamic_cast<cocos2d::Label*>(child)) label->enableOutline(kOutlineHidden);
    }
  }
}

void MissionLog::revealStatus(bool animated) {
  cocos2d::Node* icon = nullptr;
  for (cocos2d::Node* child : getChildren()) {
    if (inRange(child->getTag(), 0)) {
      icon = child;
      break;
    }
  }
  // An icon that is already visible is left alone, so a repeated call does not restart the
  // animation.
  if (!icon || icon->isVisible()) return;
  icon->setVisible(true);
  if (!animated) return;
  icon->setOpacity(0);
  ScriptMission* mission = getMissionById(icon->getTag());
  if (mission && mission->getStatus() == ScriptMission::kCompleted) {
    // A completed mark shrinks from four times its size while it fades in over the same 0.3
    // seconds; other marks only fade.
    icon->setScale(kRevealStartScale);
    icon->runAction(cocos2d::EaseSineIn::create(cocos2d::ScaleTo::create(kRevealSeconds, 1.0f)));
  }
  icon->runAction(cocos2d::FadeTo::create(kRevealSeconds, 255));
}

void MissionLog::showMissionStatusAnimation() { revealStatus(true); }

void MissionLog::showMissionStatus() { revealStatus(false); }

void MissionLog::shine(int id) {
  if (auto* text = dynamic_cast<cocos2d::Label*>(getChildByTag(id + kTextTag))) {
    text->enableOutline(kOutlineHidden);
    // The text comes in through its outline's alpha, one step a frame.
    const std::string key = "shine" + std::to_string(id);
    // The key holds the id, so several boxes can fade side by side. The step keeps a plain pointer
    // to the label, which must therefore remain a child until the step has unscheduled itself.
    schedule(
        [this, text, key](float) {
          const int alpha = static_cast<int>(std::lround(text->getEffectColor().a * 255.0f));
          if (alpha > kShineDone) {
            text->setOpacity(255);
            unschedule(key);
            return;
          }
          text->enableOutline(cocos2d::Color4B(255, 255, 255, static_cast<GLubyte>(std::min(alpha + kShineStep, 255))));
        },
        key);
  }
  cocos2d::Node* top = getChildByTag(id + kTopTag);
  cocos2d::Node* middle = getChildByTag(id + kMiddleTag);
  cocos2d::Node* bottom = getChildByTag(id + kBottomTag);
  if (!top || !middle || !bottom) return;
  cocos2d::Sprite* glow = cocos2d::Sprite::createWithSpriteFrameName("GlowEffect");
  if (!glow) {
    cocos2d::log("MissionLog: no frame GlowEffect, mission %d shines without its glow", id);
    return;
  }
  const cocos2d::Size glowSize = glow->getContentSize();
  glow->setAnchorPoint(cocos2d::Vec2(0.0f, 0.0f));
  const float bottomEdge = bottom->getPositionY() - bottom->getContentSize().height * bottom->getScaleY();
  glow->setPosition(cocos2d::Vec2(0.0f, bottomEdge));
  glow->setOpacity(0);
  // With both factors at one the glow's colour is added to the box, so it brightens what lies
  // beneath instead of covering it.
  glow->setBlendFunc(cocos2d::BlendFunc{GL_ONE, GL_ONE});
  const float boxHeight = top->getContentSize().height * top->getScaleY() +
                          middle->getContentSize().height * middle->getScaleY() +
                          bottom->getContentSize().height * bottom->getScaleY();
  // The glow is stretched to the height of all three slices as drawn: 20 + 2 * 10 + 20 = 60 over a
  // 30 point frame gives a scale of 2.
  if (glowSize.height > 0.0f) glow->setScaleY(boxHeight / glowSize.height);
  const cocos2d::Vec2 end(top->getContentSize().width * top->getScaleX() - glowSize.width, bottomEdge);
  // Travel and fade run side by side after the same delay, and both last 0.15 + 1.0 = 1.15
  // seconds, the fade as 0.5 in and 0.5 out. RemoveSelf then takes the glow off the log.
  glow->runAction(cocos2d::Sequence::create(
      cocos2d::Spawn::create(
          cocos2d::Sequence::create(cocos2d::DelayTime::create(kGlowDelay),
                                    cocos2d::EaseSineInOut::create(cocos2d::MoveTo::create(kGlowTravel, end)), nullptr),
          cocos2d::Sequence::create(cocos2d::DelayTime::create(kGlowDelay),
                                    cocos2d::EaseExponentialIn::create(cocos2d::FadeTo::create(kGlowFade, 255)),
                                    cocos2d::EaseExponentialOut::create(cocos2d::FadeTo::create(kGlowFade, 0)),
                                    nullptr),
          nullptr),
      cocos2d::RemoveSelf::create(), nullptr));
  addChild(glow, kGlowZ, kGlowTag);
}

void MissionLog::primaryBoxShine() {
  for (const auto& entry : missions_) {
    ScriptMission* mission = entry.second;
    if (!showsMission_) {
      shine(entry.first);
    } else if (mission && mission->getIsPrimary() && !mission->getMissionString(false).empty() &&
               mission->getStatus() == ScriptMission::kCompleted) {
      shine(entry.first);
    }
  }
}

void MissionLog::secondaryBoxShine() {
  // A box made from plain text has no mission whose kind or status could be checked, so the
  // secondary pass leaves it alone.
  if (!showsMission_) return;
  for (const auto& entry : missions_) {
    ScriptMission* mission = entry.second;
    if (mission && !mission->getIsPrimary() && !mission->getMissionString(false).empty() &&
        mission->getStatus() == ScriptMission::kCompleted) {
      shine(entry.first);
    }
  }
}

void MissionLog::setColor(const cocos2d::Color3B& color) {
  // The colour goes to the children and the node's own value is untouched; getColor() accordingly
  // reads it back from the first child.
  for (cocos2d::Node* child : getChildren()) child->setColor(color);
}

const cocos2d::Color3B& MissionLog::getColor() const {
  return getChildren().empty() ? cocos2d::Color3B::WHITE : getChildren().at(0)->getColor();
}

void MissionLog::setOpacity(GLubyte opacity) {
  for (cocos2d::Node* child : getChildren()) {
    // The glow runs its own fade, which an opacity set from outside would disturb.
    if (child->getTag() != kGlowTag) child->setOpacity(opacity);
  }
}

// A FadeTo run on the log takes its start value from here, and an empty log counts as opaque.
GLubyte MissionLog::getOpacity() const { return getChildren().empty() ? 255 : getChildren().at(0)->getOpacity(); }
