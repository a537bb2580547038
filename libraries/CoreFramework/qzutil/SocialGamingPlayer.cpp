/*
 * Holds a player's identity and hands out avatar nodes that fill in once the picture is here. The
 * first getAvatar with an image reference asks the manager for it; receivedTextureData then puts
 * the texture into the nodes handed out before it came, and later calls show it at once. The
 * player keeps a retain on the texture and on those nodes until it is destroyed.
 */
#include "qzutil/SocialGamingPlayer.h"

#include <new>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "qzutil/SocialGamingManager.h"
#include "qzutil/SocialGamingPicture.h"
#include "renderer/Texture2D.h"

namespace qzutil {

SocialGamingPlayer* SocialGamingPlayer::createWithName(const std::string& identifier, const std::string& name,
                                                       const std::string& imageReference) {
  auto* player = new (std::nothrow) SocialGamingPlayer();
  if (!player) return nullptr;
  player->initWithName(identifier, name, imageReference);
  player->autorelease();
  return player;
}

SocialGamingPlayer::~SocialGamingPlayer() {
  for (cocos2d::Node* node : avatarNodes_) node->release();
  if (picture_) picture_->release();
}

bool SocialGamingPlayer::initWithName(const std::string& identifier, const std::string& name,
                                      const std::string& imageReference) {
  identifier_ = identifier;
  name_ = name;
  imageReference_ = imageReference;
  return true;
}

cocos2d::Node* SocialGamingPlayer::getAvatar(cocos2d::Sprite* placeholder, cocos2d::Sprite* loadingIndicator,
                                             const std::string& moduleId) {
  cocos2d::Node* node = SocialGamingPicture::createNode(placeholder);
  if (!node) return nullptr;
  if (picture_) {
    SocialGamingPicture::show(node, picture_);
    return node;
  }
  node->retain();
  avatarNodes_.push_back(node);
  // Without a reference there is nothing to fetch, so no indicator is shown, yet the node is
  // already listed and would still get a texture delivered later.
  if (imageReference_.empty()) return node;
  SocialGamingPicture::addIndicator(node, loadingIndicator);
  if (!imageRequested_) {
    imageRequested_ = true;
    SocialGamingManager::sharedInstance()->requestImage(identifier_, SocialGamingTypes::IMAGE_REQUEST_PLAYER,
                                                        imageReference_, moduleId);
  }
  return node;
}

void SocialGamingPlayer::receivedTextureData(cocos2d::Texture2D* texture) {
  if (!texture) {
    for (cocos2d::Node* node : avatarNodes_) SocialGamingPicture::removeIndicator(node);
    return;
  }
  if (avatarNodes_.empty()) return;
  // Retaining before the release keeps the texture alive when it is the one already held.
  texture->retain();
  if (picture_) picture_->release();
  picture_ = texture;
  for (cocos2d::Node* node : avatarNodes_) SocialGamingPicture::show(node, picture_);
  imageRequested_ = false;
}

}  // namespace qzutil
