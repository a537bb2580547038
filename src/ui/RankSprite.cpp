/*
 * Builds the player's rank insignia from the profile's experience points: the rank picks the
 * sprite frame, and star sprites are added as children at positions scaled from the artwork.
 * Creation yields null when the rank is outside the table or its frame is missing.
 */
#include "ui/RankSprite.h"

#include <string>

#include "base/Log.h"
#include "gamedata/GameConstants.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"

namespace {

// The star slots of the insignia artwork, in its own 628-point-wide drawing.
constexpr float kArtworkWidth = 628.0f;
constexpr float kFirstStarX = 216.0f;
constexpr float kStarStep = 49.5f;
constexpr float kStarY = 101.0f;

}  // namespace

RankSprite* RankSprite::createWithProfileData() {
  auto* sprite = new RankSprite();
  if (!sprite->initWithProfileData()) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

bool RankSprite::initWithProfileData() {
  const dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  const int xp = profile != nullptr ? profile->getXp() : 0;
  const int rank = dunefront::Utility::getRank(xp);
  // Checked before rank indexes PLAYER_RANK_IDENTIFIERS.
  if (rank < 0 || rank >= dunefront::PLAYER_RANK_COUNT) {
    cocos2d::log("RankSprite: rank %d of %d xp is out of the table", rank, xp);
    return false;
  }
  const int stars = dunefront::Utility::getStars(xp);
  const std::string starFrame = dunefront::Utility::getStarSpriteNameForRank(rank);
  if (!initWithSpriteFrameName(dunefront::PLAYER_RANK_IDENTIFIERS[rank])) {
    cocos2d::log("RankSprite: no frame for rank %d", rank);
    return false;
  }
  // An insignia 157 wide gives s = 0.25, so stars start at x 54, step by 12.375 and sit at y
  // 25.25.
  const float s = getContentSize().width / kArtworkWidth;
  // Starts at 0 and includes stars, so a count of 0 still draws one.
  for (int i = 0; i <= stars; ++i) {
    cocos2d::Sprite* star = cocos2d::Sprite::createWithSpriteFrameName(starFrame);
    if (star == nullptr) continue;
    star->setPosition(cocos2d::Vec2((kFirstStarX + kStarStep * static_cast<float>(i)) * s, kStarY * s));
    addChild(star);
  }
  return true;
}
