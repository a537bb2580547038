/*
 * Shows a flag and a name on a plate that is refitted around the name. Creation looks up one flag
 * frame per player plus a neutral one, then builds the label and the plate pieces. Each update
 * picks the flag by index and the text by game mode, and lays the plate out again only when the
 * text has changed. The label outlives the scrolling viewport around it, which is rebuilt at each
 * layout. Nodes and frames kept in members are retained here and released in the destructor.
 */
#include "platforms/mobile/ui/InfoBar.h"

#include <algorithm>
#include <set>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "AppDelegate.h"
#include "base/Director.h"
#include "base/Log.h"
#include "cocos2dextensions/AutoScrollNode.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Language.h"
#include "util/CC_Helper.h"
#include "util/LanguageConfig.h"

namespace {

// A missing plate piece leaves an empty sprite: the bar still tells the name.
cocos2d::Sprite* plateSprite(const char* name, bool* missing) {
  // The flag is set but never cleared here, so several calls can share one and report together.
  if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
    return cocos2d::Sprite::createWithSpriteFrame(frame);
  }
  *missing = true;
  return cocos2d::Sprite::create();
}

// Labels are made this much larger and drawn scaled back down, for sharper text.
float fontFactor() { return velmora::FONT_SIZE_FACTOR > 0 ? static_cast<float>(velmora::FONT_SIZE_FACTOR) : 1.0f; }

cocos2d::SpriteFrame* cachedFrame(const std::string& name) {
  return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// Each missing flag is told once, however many players share its faction.
void reportMissingFlag(std::set<std::string>* reported, const std::string& name) {
  if (!reported->insert(name).second) return;
  cocos2d::log("InfoBar: flag frame '%s' is not loaded; the neutral flag stands in", name.c_str());
}

}  // namespace

InfoBar* InfoBar::create() {
  auto* bar = new InfoBar();
  if (!bar->init()) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  return bar;
}

InfoBar::~InfoBar() {
  // Entries are null when the sheet was not loaded. A frame used by several slots was retained
  // once per slot, so one release per slot balances it.
  for (cocos2d::SpriteFrame* frame : flagFrames_) {
    if (frame != nullptr) frame->release();
  }
  // An init that stopped early leaves some of these null, and the viewport is null until a first
  // layout.
  for (cocos2d::Node* node : std::initializer_list<cocos2d::Node*>{leftEdge_, rightEdge_, middle_, flag_,
                                                                   nameViewport_, nameLabel_}) {
    if (node != nullptr) node->release();
  }
}

bool InfoBar::init() {
  if (!cocos2d::Node::init()) return false;
  // Has to come before the flag sprite is made: it leaves at least one entry in flagFrames_, which
  // front() below relies on.
  loadFlagFrames();

  const float factor = fontFactor();
  // With a factor of 2 and a font size of 20, the text is rendered at 40 and drawn at scale 0.5.
  nameLabel_ = cocos2d::Label::createWithSystemFont(
      "", LanguageConfig::getFontName(FONT_TYPE_SYSTEM),
      factor * static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_6)));
  if (nameLabel_ == nullptr) return false;
  nameLabel_->retain();
  nameLabel_->setScale(1.0f / factor);

  bool plateMissing = false;
  middle_ = plateSprite("PlayerInfoMiddle2", &plateMissing);
  middle_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  middle_->setPosition(cocos2d::Vec2::ZERO);
  leftEdge_ = plateSprite("PlayerInfoEdge2", &plateMissing);
  leftEdge_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.0f));
  rightEdge_ = plateSprite("PlayerInfoEdge2", &plateMissing);
  // When the neutral flag is missing too, the whole sheet counts as not loaded and this line stays
  // out of the log.
  if (plateMissing && sheetLoaded_) {
    cocos2d::log("InfoBar: the plate's frames are not loaded; the name stands without its plate");
  }
  rightEdge_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.0f));
  // Both edges use the same frame; the right one is its mirror image.
  rightEdge_->setFlippedX(true);
  flag_ = cocos2d::Sprite::create();
  if (flagFrames_.front() != nullptr) flag_->setSpriteFrame(flagFrames_.front());
  flag_->setAnchorPoint(cocos2d::Vec2(0.1f, 0.0f));
  for (cocos2d::Sprite* sprite : {leftEdge_, rightEdge_, middle_, flag_}) {
    sprite->retain();
    addChild(sprite);
  }
  // The HUD sizes the interaction bar from this height before any name is shown.
  setContentSize(cocos2d::Size(0.0f, flag_->getContentSize().height));
  return true;
}

void InfoBar::loadFlagFrames() {
  Context* context = dunefront::Utility::getApplicationContext();
  // Without a context or a list of this type the count is 0, and the neutral flag is the only
  // entry.
  auto* players = context ? dynamic_cast<CCPlayerList*>(context->get(Context::CONTEXT_KEY_PLAYER_LIST)) : nullptr;
  playerCount_ = players ? players->count() : 0;
  const std::string neutralName = kFlagPrefix + dunefront::Utility::getFactionSuffix(-1);
  std::set<std::string> reported;
  cocos2d::SpriteFrame* neutral = cachedFrame(neutralName);
  // Without the neutral flag the bar's sheet is not loaded at all: the bar is its name alone, and
  // the flags need no report each.
  sheetLoaded_ = neutral != nullptr;
  if (!sheetLoaded_) {
    flagFrames_.assign(static_cast<size_t>(playerCount_) + 1, nullptr);
    return;
  }
  // Runs one step past the last player: with two players, slots 0 and 1 are theirs and slot 2 is
  // neutral. flagIndexFor returns playerCount_ to reach that last slot.
  for (int i = 0; i <= playerCount_; ++i) {
    Player* player = i < playerCount_ ? players->getPlayer(i) : nullptr;
    const std::string name = kFlagPrefix + dunefront::Utility::getFactionSuffix(player ? player->getFractionId() : -1);
    cocos2d::SpriteFrame* frame = cachedFrame(name);
    if (frame == nullptr) {
      reportMissingFlag(&reported, name);
      frame = neutral;
    }
    if (frame != nullptr) frame->retain();
    flagFrames_.push_back(frame);
  }
}

cocos2d::SpriteFrame* InfoBar::getFlagFrame(int index) const {
  if (index < 0 || index >= static_cast<int>(flagFrames_.size())) return nullptr;
  return flagFrames_[static_cast<size_t>(index)];
}

int InfoBar::flagIndexFor(Player* player, Unit* unit) const {
  // The unit outranks the player: a unit without an owner gives the neutral flag even when a
  // player is passed as well.
  Player* owner = unit != nullptr ? unit->getPlayer() : player;
  if (owner == nullptr) return playerCount_;
  const int index = owner->getPlayerIndex();
  // A player outside this match's list has no flag of its own here.
  return index >= 0 && index < playerCount_ ? index : playerCount_;
}

std::string InfoBar::textFor(Player* player, Unit* unit, dunefront::GameMode mode) {
  if (unit != nullptr) return qzutil::Language::getString(unit->getUnitName());
  if (player == nullptr) return "";
  switch (mode) {
    case dunefront::GAME_MODE_SINGLE_PLAYER:
    case dunefront::GAME_MODE_ONLINE_TURN_BASED:
      return player->getUnitName();
    case dunefront::GAME_MODE_PASS_AND_PLAY:
      return dunefront::Utility::getFactionName(player);
    default:
      return "";
  }
}

void InfoBar::updateInfoBar(Player* player, Unit* unit, dunefront::GameMode mode) {
  // The flag is set before the early return below, because two owners can share a text and still
  // differ in flag.
  if (cocos2d::SpriteFrame* frame = getFlagFrame(flagIndexFor(player, unit))) CC_Helper::setSpriteFrame(flag_, frame);
  const std::string text = textFor(player, unit, mode);
  // The label starts out empty, so empty text before any name builds no viewport.
  if (text == nameLabel_->getString()) return;
  nameLabel_->setString(text);
  // The label is drawn at 1 / factor, so its box is given in the points it covers.
  const cocos2d::Size drawn = nameLabel_->getContentSize();
  const float factor = fontFactor();
  // With a factor of 2, a rendered size of 300 by 40 is stored as 150 by 20, and layOut measures
  // that width.
  nameLabel_->setContentSize(cocos2d::Size(drawn.width / factor, drawn.height / factor));
  nameLabel_->setAnchorPoint(cocos2d::Vec2::ZERO);
  layOut();
}

void InfoBar::layOut() {
  // The label is reused, so it must leave the old viewport before that is released: a node can
  // have only one parent. Passing false keeps its actions from being cleaned up, and the bar's own
  // reference keeps it alive in between.
  if (nameViewport_ != nullptr) {
    nameViewport_->removeChild(nameLabel_, false);
    nameLabel_->removeFromParentAndCleanup(false);
    nameViewport_->removeFromParentAndCleanup(false);
    nameViewport_->release();
    nameViewport_ = nullptr;
  }
  const float labelWidth = nameLabel_->getContentSize().width;
  const float windowWidth = cocos2d::Director::getInstance()->getWinSize().width;
  // In a window 480 wide, a label of 200 gives 210, one of 600 is cut to 480 and one of 30 is
  // raised to 80. The minimum is applied last, so it wins over a narrower window.
  const float viewportWidth = std::max(std::min(labelWidth + 10.0f, windowWidth), kMinViewportWidth);
  const float height = getContentSize().height;
  nameViewport_ = AutoScrollNode::createWithItem(cocos2d::Size(viewportWidth, height), true, nameLabel_,
                                                 cocos2d::Vec2(2.0f, 0.0f), cocos2d::Size::ZERO, false);
  if (nameViewport_ == nullptr) return;
  nameViewport_->retain();
  nameViewport_->setAnchorPoint(cocos2d::Vec2::ZERO);
  addChild(nameViewport_);

  const float flagWidth = flag_->getContentSize().width;
  // With a viewport of 210 and a flag of 50 this is 210 + 6 + 40 - 10 = 246. The edges then stand
  // at -123 and 123, and the viewport starts at -123 + 40 = -83.
  middleWidth_ = viewportWidth + 6.0f + 0.8f * flagWidth - 10.0f;
  const float middleFrameWidth = middle_->getContentSize().width;
  if (middleFrameWidth > 0.0f) middle_->setScaleX(middleWidth_ / middleFrameWidth);
  const float half = middleWidth_ / 2.0f;
  // The edges are anchored on their inner sides, so these positions make them touch the ends of
  // the stretched middle.
  leftEdge_->setPosition(-half, 0.0f);
  rightEdge_->setPosition(half, 0.0f);
  flag_->setPosition(-half, 0.0f);
  nameViewport_->setPosition(flag_->getPositionX() + 0.8f * flagWidth, 4.0f);
}
