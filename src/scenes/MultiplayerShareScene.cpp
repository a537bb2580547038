/*
 * Lays out a still picture of a finished match from the window size, the two players and the
 * prize. create() builds it in one go through initScene(), whose order matters: addBackground()
 * sets upper_ and lower_, which later carry the caption and the statistics, and addNames() sets
 * leftBanner_, from which addAvatars() takes its height. Children added later also draw over
 * earlier ones. The statistics list, the caption squeeze and the avatar tag come from
 * MultiplayerEndScene, so a change there changes the card too. Frames that are missing become
 * empty sprites of no size, which is why widths are tested before they divide.
 */
#include "scenes/MultiplayerShareScene.h"

#include <algorithm>

#include "base/Director.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "scenes/MultiplayerEndScene.h"
#include "scenes/MultiplayerEndSceneNodes.h"
#include "ui/NumberLabel.h"

using mpendscene::frameSprite;
using mpendscene::textLabel;

namespace {

const char* const kNumbersFont = "gfx/numbersOutlinedBig.PNG";

cocos2d::Size winSize() { return cocos2d::Director::getInstance()->getWinSize(); }

// A missing player is looked up as faction -1, so the caller still gets a suffix to put behind the
// frame name.
std::string suffixOf(const Player* player) {
  return dunefront::Utility::getFactionSuffix(player ? player->getFractionId() : -1);
}

}  // namespace

// Until autorelease() is called nothing else owns the scene, so a failed initScene() has to delete
// it here. On success a caller that wants to keep the card past the current frame must retain it.
MultiplayerShareScene* MultiplayerShareScene::create(const std::string& matchId, Player* winner, Player* loser,
                                                     int prizeGold) {
  auto* scene = new MultiplayerShareScene();
  if (!scene->initScene(matchId, winner, loser, prizeGold)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

void MultiplayerShareScene::keyBackClicked() { cocos2d::Director::getInstance()->popScene(); }

bool MultiplayerShareScene::initScene(const std::string& matchId, Player* winner, Player* loser, int prizeGold) {
  if (!cocos2d::Scene::init()) return false;
  // The caller sizes its picture by this content size, so it has to match the window that all the
  // positions below are worked out from.
  setContentSize(winSize());
  addBackground();
  addNames(winner, loser);
  addAvatars(matchId, winner, loser);
  cocos2d::Sprite* logo = frameSprite("Logo");
  logo->setAnchorPoint(cocos2d::Vec2(0.5f, 1));
  logo->setPosition(winSize().width * 0.5f, winSize().height);
  logo->setScale(0.6f);
  addChild(logo);
  addStatistics(winner, loser);
  addCaption();
  addPrize(prizeGold);
  return true;
}

void MultiplayerShareScene::addBackground() {
  const cocos2d::Size window = winSize();
  // The upper and lower middle pieces meet at 40 percent of the window height: one stands on that
  // line, the other hangs from it.
  upper_ = frameSprite("menuBackgroundMiddleUpper");
  upper_->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
  upper_->setPosition(window.width * 0.5f, window.height * 0.4f);
  addChild(upper_);
  lower_ = frameSprite("menuBackgroundMiddleLower");
  lower_->setAnchorPoint(cocos2d::Vec2(0.5f, 1));
  lower_->setPosition(window.width * 0.5f, window.height * 0.4f);
  addChild(lower_);
  const float upperWidth = upper_->getContentSize().width;
  // One frame serves both sides, mirrored for the left. Each piece touches the outer edge of the
  // middle and is enlarged until it fills the rest, but never shrunk. With a window 1000 wide and
  // a middle of 600, 200 remain on each side: a piece 100 wide is doubled, while one 300 wide
  // keeps its size and runs out of the picture.
  for (bool left : {true, false}) {
    cocos2d::Sprite* side = frameSprite("menuBackgroundright");
    const float width = side->getContentSize().width;
    side->setFlippedX(left);
    side->setAnchorPoint(cocos2d::Vec2(left ? 1.0f : 0.0f, 0.5f));
    side->setPosition(window.width * 0.5f + (left ? -0.5f : 0.5f) * upperWidth, window.height * 0.5f);
    side->setScale(width > 0 ? std::max((window.width - upperWidth) * 0.5f / width, 1.0f) : 1.0f);
    addChild(side);
  }
  cocos2d::Sprite* header = frameSprite("LSmenuHeader");
  const float headerWidth = header->getContentSize().width;
  // The header becomes 1.45 times as wide as the window and hangs over equally on both sides. A
  // header 500 wide in a window of 1000 gets 1450 / 500 = 2.9.
  const float scaleX = headerWidth > 0 ? window.width * 1.45f / headerWidth : 1.0f;
  header->setAnchorPoint(cocos2d::Vec2(0.5f, 1));
  header->setPosition(window.width * 0.5f, window.height);
  header->setScaleX(scaleX);
  header->setScaleY(1.45f);
  cocos2d::Sprite* texture = frameSprite("LSmenuHeaderTexture");
  texture->setAnchorPoint(cocos2d::Vec2::ZERO);
  texture->setPosition(cocos2d::Vec2::ZERO);
  texture->setScaleX(scaleX);
  texture->setScaleY(1.45f);
  header->addChild(texture);
  addChild(header);
}

void MultiplayerShareScene::addNames(Player* winner, Player* loser) {
  const cocos2d::Size window = winSize();
  const struct {
    Player* player;
    const char* frame;
    float anchorX;
    float x;
  } sides[] = {{winner, "NameLeft", 0, 0}, {loser, "NameRight", 1, window.width}};
  // anchorX mirrors the layout: 0 pins the banner and its name to the left edge, 1 to the right,
  // with the name 6 units inside the banner. A null player still gets a banner, with an empty
  // name.
  for (const auto& side : sides) {
    cocos2d::Sprite* banner = frameSprite(side.frame + suffixOf(side.player));
    banner->setAnchorPoint(cocos2d::Vec2(side.anchorX, 0.5f));
    banner->setPosition(side.x, window.height * 0.65f);
    const cocos2d::Size size = banner->getContentSize();
    cocos2d::Label* name = textLabel(side.player ? side.player->getUnitName() : "", FONT_TYPE_BOLD, FONT_SIZE_11);
    name->setColor(cocos2d::Color3B::BLACK);
    name->setAnchorPoint(cocos2d::Vec2(side.anchorX, 0.5f));
    name->setPosition(side.anchorX == 0 ? 6 : size.width - 6, size.height * 0.5f);
    banner->addChild(name);
    addChild(banner);
    // Only the first side, the winner's, is kept, as the reference for the avatar height.
    if (!leftBanner_) leftBanner_ = banner;
  }
}

void MultiplayerShareScene::addAvatars(const std::string& matchId, Player* winner, Player* loser) {
  const cocos2d::Size window = winSize();
  // Both frames stand 6 units above the top of the winner's banner. The banner is anchored at half
  // its height, hence the added half. Needs addNames() to have run.
  const float y = leftBanner_->getPositionY() + leftBanner_->getContentSize().height * 0.5f + 6;
  const struct {
    Player* player;
    float anchorX;
    float x;
  } sides[] = {{winner, 0, 6}, {loser, 1, window.width - 6}};
  for (const auto& side : sides) {
    cocos2d::Sprite* frame = frameSprite("AvatarFrame");
    frame->setAnchorPoint(cocos2d::Vec2(side.anchorX, 0));
    frame->setPosition(side.x, y);
    const cocos2d::Size size = frame->getContentSize();
    cocos2d::Sprite* avatar = frameSprite("Avatar");
    cocos2d::Node* picture = avatar;
    qzutil::MultiplayerParticipant* participant =
        side.player ? qzutil::MultiplayerManager::sharedInstance()->getPlayerFromParticipantId(
                          matchId, side.player->getTBMPParticipantId())
                    : nullptr;
    if (participant) {
      // getAvatar() may return another node to show in place of the placeholder. If it returns
      // null, or the match has no such participant, the plain placeholder stays.
      if (cocos2d::Node* filled = participant->getAvatar(avatar, nullptr, false)) picture = filled;
    }
    picture->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    picture->setPosition(size.width * 0.5f, size.height * 0.525f);
    frame->addChild(picture, 10, MultiplayerEndScene::kAvatarTag);
    addChild(frame);
  }
}

void MultiplayerShareScene::addStatistics(Player* winner, Player* loser) {
  const cocos2d::Size panel = lower_->getContentSize();
  // This sprite is made only to be measured; it joins no parent and goes with the autorelease
  // pool.
  const cocos2d::Size background = frameSprite("StatNumberBackground")->getContentSize();
  std::vector<cocos2d::Label*> captions;
  float widestCaption = 0;
  // All captions are made before the first row is placed, because the squeeze of each row needs
  // the width of the widest one.
  for (const MultiplayerEndScene::Statistic& statistic : MultiplayerEndScene::statistics()) {
    cocos2d::Label* caption = textLabel(qzutil::Language::getString(statistic.captionKey), FONT_TYPE_BOLD, FONT_SIZE_11);
    widestCaption = std::max(widestCaption, caption->getContentSize().width);
    captions.push_back(caption);
  }
  for (size_t i = 0; i < captions.size(); ++i) {
    const MultiplayerEndScene::Statistic& statistic = MultiplayerEndScene::statistics()[i];
    // Rows step down by 1.3 background heights from 97 percent of the panel height. With a panel
    // 300 high and a background of 20, the first row lies at 291 - 26 = 265 and the second at 239.
    const float y = panel.height * 0.97f - 1.3f * static_cast<float>(i + 1) * background.height;
    cocos2d::Sprite* winnerBack = frameSprite("StatNumberBackground");
    winnerBack->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
    winnerBack->setPosition(6, y);
    NumberLabel* winnerValue = NumberLabel::create(kNumbersFont, "");
    winnerValue->setValue(statistic.value(winner));
    winnerValue->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
    winnerValue->setPosition(1, background.height * 0.5f);
    winnerBack->addChild(winnerValue);
    lower_->addChild(winnerBack);

    cocos2d::Sprite* loserBack = frameSprite("StatNumberBackground");
    loserBack->setFlippedX(true);
    loserBack->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
    loserBack->setPosition(panel.width - 6, y);
    NumberLabel* loserValue = NumberLabel::create(kNumbersFont, "");
    loserValue->setValue(statistic.value(loser));
    loserValue->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
    // Mirrors the winner's side: the number is anchored at its right end, one unit inside the
    // background, so longer values grow towards the middle.
    loserValue->setPosition(background.width - 1, background.height * 0.5f);
    loserBack->addChild(loserValue);
    lower_->addChild(loserBack);

    cocos2d::Label* caption = captions[i];
    caption->setColor(cocos2d::Color3B(96, 96, 96));
    caption->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    caption->setPosition(panel.width * 0.5f, y);
    // Depends on both numbers of the row, so it can only be worked out once their values are set.
    caption->setScaleX(MultiplayerEndScene::captionSqueeze(panel.width, winnerValue->getContentSize().width,
                                                           loserValue->getContentSize().width, widestCaption));
    lower_->addChild(caption);
  }
}

void MultiplayerShareScene::addCaption() {
  const std::string text = qzutil::Language::getString("T_MULTIPLAYER_ENDSCREEN_WON");
  const float x = upper_->getContentSize().width / 1.5f;
  // Three copies of the text, each drawn over the one before. The coloured one comes last at
  // height 27 and leaves a unit of black showing below it and a unit of white above, which makes
  // the letters look engraved.
  const struct {
    cocos2d::Color3B colour;
    float y;
  } layers[] = {{cocos2d::Color3B::BLACK, 26}, {cocos2d::Color3B::WHITE, 28}, {cocos2d::Color3B(125, 120, 97), 27}};
  for (const auto& layer : layers) {
    cocos2d::Label* label = textLabel(text, FONT_TYPE_BOLD, FONT_SIZE_15);
    label->setColor(layer.colour);
    label->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    label->setPosition(x, layer.y);
    upper_->addChild(label);
  }
}

void MultiplayerShareScene::addPrize(int prizeGold) {
  const cocos2d::Size window = winSize();
  cocos2d::Sprite* pot = frameSprite("GoldPotBig");
  pot->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  // The pot sits left of the middle by its own width and 10 more: 80 wide in a window of 1000, its
  // centre is at 410.
  pot->setPosition(window.width * 0.5f - pot->getContentSize().width - 10, window.height * 0.455f);
  addChild(pot);
  NumberLabel* prize = NumberLabel::create("gfx/numbers4.PNG", "");
  prize->setValue(prizeGold);
  prize->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  // Centred on the pot and added after it, so the number is drawn on top.
  prize->setPosition(pot->getPosition());
  addChild(prize);
}
