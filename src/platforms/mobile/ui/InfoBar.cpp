#include "platforms/mobile/ui/InfoBar.h"

#include <algorithm>

#include "2d/Label.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Language.h"
#include "util/LanguageConfig.h"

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
  if (nameLabel_ != nullptr) nameLabel_->release();
}

bool InfoBar::init() {
  if (!cocos2d::Node::init()) return false;
  nameLabel_ = CustomLabel::createCustomLabel("", LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                              static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_6)),
                                              cocos2d::Size::ZERO, cocos2d::TextHAlignment::CENTER,
                                              cocos2d::TextVAlignment::CENTER);
  if (nameLabel_ == nullptr) return false;
  nameLabel_->retain();
  nameLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  addChild(nameLabel_);
  // The HUD sizes the interaction bar from this height before any name is shown.
  setContentSize(cocos2d::Size(0.0f, static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_6)) + 4.0f));
  return true;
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
  const std::string text = textFor(player, unit, mode);
  if (text == nameLabel_->getString()) return;
  nameLabel_->setString(text);
  const cocos2d::Size label = nameLabel_->getContentSize();
  setContentSize(cocos2d::Size(label.width, std::max(getContentSize().height, label.height)));
  nameLabel_->setPosition(label.width / 2, 0.0f);
}
