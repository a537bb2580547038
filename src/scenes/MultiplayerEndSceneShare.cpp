// The victory card: drawn off screen, saved into the gallery and handed to the share sheet.
#include <map>

#include "2d/RenderTexture.h"
#include "actions/Actions.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/Log.h"
#include "gamedata/Analytics.h"
#include "gameobjects/player/Player.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/MultiplayerEndScene.h"
#include "scenes/MultiplayerShareScene.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"

namespace {

// Counted from the click, whether or not the picture has been saved by then.
constexpr float kShareCooldownSeconds = 1.0f;
// Where the share text sends a reader; the game's page.
const char* const kGamePageAddress = "https://dunefront.example/";

}  // namespace

// Builds the button on the first call and hands the same one back afterwards. The extra retain()
// keeps shareButton_ valid even if the button is taken out of the scene.
MenuButtonSprite* MultiplayerEndScene::createShareButton() {
  if (shareButton_) return shareButton_;
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonLeft1", "ButtonLeftPressed1", "ButtonLeft1Select", [this](MenuButton* b) { onShareButtonClicked(b); });
  if (SpriteFrameComponent* component =
          SpriteFrameComponent::createFromSpriteFrameName(button, 0, "IconShare", "IconSharePressed", "IconShare")) {
    if (cocos2d::Sprite* sprite = component->getSprite()) {
      sprite->setPositionX(sprite->getPositionX() - 8);
      sprite->setScale(0.8f);
    }
    button->addButtonComponent(component);
  }
  button->setAnchorPoint(cocos2d::Vec2(1, 1));
  // With the anchor in its top right corner and x at 0, the button lies wholly left of the window
  // until it slides in. In a window 768 high, a button 100 high has its top at 768 - 110 - 125 =
  // 533.
  button->setPosition(0, window.height - 110 - 1.25f * button->getContentSize().height);
  button->setIsEnabled(false);
  button->retain();
  shareButton_ = button;
  addChild(shareButton_, 10);
  // Made after the intro began, it joins the other buttons' slide as a late rematch offer does.
  if (introStarted_) startShareButtonAnimation();
  return shareButton_;
}

void MultiplayerEndScene::onShareButtonClicked(MenuButton* button) {
  if (!won_ || !match_) return;
  // A null button skips the cooldown but still shares.
  if (button) {
    button->setIsEnabled(false);
    runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(kShareCooldownSeconds),
                                                      cocos2d::CallFunc::create([this, button] {
                                                        enableMenuButton(button);
                                                      })));
  }
  MultiplayerShareScene* card = MultiplayerShareScene::create(match_->getMatchIdentifier(), winner_, loser_, prizeGold_);
  if (!card) return;
  cocos2d::Size size = card->getContentSize();
  // A render texture needs a real area, so an empty card size falls back to the window's.
  if (size.width <= 0 || size.height <= 0) size = cocos2d::Director::getInstance()->getWinSize();
  cocos2d::RenderTexture* picture =
      cocos2d::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (!picture) return;
  // Between begin() and end() drawing goes into the picture, so visit() can draw the card without
  // it ever becoming the running scene.
  picture->begin();
  card->visit();
  picture->end();
  const std::string name = createShareFilename();
  const std::string album = qzutil::Language::getString("T_APPNAME");
  // Held until the gallery answers: the player may leave the screen meanwhile.
  retain();
  qzutil::Framework::saveToGallery(picture, name, album, [this](bool saved, const std::string& path) {
    shareGallaryPic(saved, path);
    // Must stay last: it may drop the final reference and delete the scene. The callback has to
    // come exactly once to balance the retain() above.
    release();
  });
}

// The stamp is local time to the minute: 14:07 ends the name in _1407.jpg, and two pictures made
// within the same minute get the same name. The stamp takes 13 characters of the buffer.
std::string MultiplayerEndScene::shareFilenameAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M", &local);
  return std::string("Tarnwick_") + stamp + ".jpg";
}

// clock_, when set, takes the place of the system time.
std::string MultiplayerEndScene::createShareFilename() const {
  return shareFilenameAt(clock_ ? clock_() : std::time(nullptr));
}

void MultiplayerEndScene::shareGallaryPic(bool saved, const std::string& path) {
  if (!saved) {
    cocos2d::log("MultiplayerEndScene: the victory picture was not saved; nothing is shared");
    return;
  }
  PauseOverlay::setIgnoreFlag(true);
  // Without a loser the text is filled with an empty name.
  const std::map<std::string, std::string> params{{"enemy", loser_ ? loser_->getUnitName() : std::string()}};
  const std::string message =
      qzutil::Language::getStringWithParams(std::string("T_MULTIPLAYER_SHARE_TEXT"), params) +
      "\n\n" + kGamePageAddress;
  qzutil::Framework::share(qzutil::Language::getString("T_MULTIPLAYER_SHARE_TEXT_HEADLINE"), message, path);
  // Reported as soon as share() returns; no result of the sheet is looked at.
  dunefront::Analytics::onShareMPVictory(true, levelId_);
}
