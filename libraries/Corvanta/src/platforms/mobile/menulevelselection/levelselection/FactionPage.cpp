#include "platforms/mobile/menulevelselection/levelselection/FactionPage.h"

#include <string>
#include <utility>

#include "2d/Label.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"
#include "SharedData.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "util/LanguageConfig.h"

namespace factionpage {

namespace {

constexpr int kButtonTagBase = 0x4650;
constexpr float kFadeSeconds = 0.3f;

// StandIn: the faction choice as four plain buttons until its tiles are built.
class ChoicePage : public cocos2d::Node {
 public:
  static ChoicePage* create(float heightReduction, Choices choices) {
    auto* page = new ChoicePage();
    if (!page->initPage(heightReduction, std::move(choices))) {
      delete page;
      return nullptr;
    }
    page->autorelease();
    return page;
  }

 private:
  bool initPage(float heightReduction, Choices choices) {
    if (!cocos2d::Node::init()) return false;
    choices_ = std::move(choices);
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    const float height = win.height - heightReduction;
    setContentSize(cocos2d::Size(win.width, height));
    const corvanta::FactionData& factions = corvanta::SharedData::sharedInstance()->getFactionData();
    const float y = height * 0.42f;
    add(0, factions.firstNameKey, cocos2d::Vec2(win.width * 0.25f, y), [this] { choices_.first(); });
    add(1, factions.secondNameKey, cocos2d::Vec2(win.width * 0.75f, y), [this] { choices_.second(); });
    add(2, factions.tutorialNameKey, cocos2d::Vec2(win.width * 0.5f, height * 0.72f), [this] { choices_.tutorial(); });
    if (dunefront::PlayerProfile::sharedInstance()->getLastPlayedLevel() >= 1) {
      add(3, "T_GAME_ONLINE_CONTINUE", cocos2d::Vec2(win.width * 0.5f, height * 0.2f), [this] { choices_.proceed(); });
    }
    setCascadeOpacityEnabled(true);
    return true;
  }

  void add(int index, const std::string& textKey, const cocos2d::Vec2& at, std::function<void()> onClick) {
    auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
        "ButtonLSPlay", "ButtonLSPlayPressed", "ButtonLSPlaySelect",
        [onClick = std::move(onClick)](MenuButton*) {
          if (onClick) onClick();
        });
    button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    button->setPosition(at);
    button->setTag(kButtonTagBase + index);
    addChild(button);
    const std::string text = textKey.empty() ? std::string() : qzutil::Language::getString(textKey);
    cocos2d::Label* label = CustomLabel::createCustomLabel(
        text, LanguageConfig::getFontName(FONT_TYPE_BOLD), LanguageConfig::getFontSize(FONT_SIZE_3),
        cocos2d::Size::ZERO, cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
    if (label == nullptr) return;
    label->setColor(cocos2d::Color3B::BLACK);
    label->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    label->setPosition(cocos2d::Vec2(button->getContentSize().width / 2, -2.0f));
    button->addChild(label);
  }

  Choices choices_;
};

}  // namespace

cocos2d::Node* create(float heightReduction, Choices choices) {
  return ChoicePage::create(heightReduction, std::move(choices));
}

void startEnterAnimation(cocos2d::Node* page) {
  if (page == nullptr) return;
  page->setOpacity(0);
  page->runAction(cocos2d::Sequence::createWithTwoActions(
      cocos2d::FadeTo::create(kFadeSeconds, 255),
      cocos2d::CallFunc::create([] { dunefront::Utility::decrementBlockCount(); })));
}

void startExitAnimation(cocos2d::Node* page) {
  if (page == nullptr) return;
  disableButtons(page);
  page->runAction(cocos2d::FadeTo::create(kFadeSeconds, 0));
}

void disableButtons(cocos2d::Node* page) {
  if (page == nullptr) return;
  for (int i = 0; i < 4; ++i) {
    if (auto* b = dynamic_cast<MenuButton*>(page->getChildByTag(kButtonTagBase + i))) b->setIsEnabled(false);
  }
}

cocos2d::Node* button(cocos2d::Node* page, int index) {
  return page != nullptr ? page->getChildByTag(kButtonTagBase + index) : nullptr;
}

}  // namespace factionpage
