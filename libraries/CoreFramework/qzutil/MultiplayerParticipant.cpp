/*
 * Gives out avatar nodes and fills them in once the picture is there. getAvatar shows a cached
 * texture at once; without one it remembers the node and, if there is an avatar source, asks
 * MultiplayerManager for the picture. receivedTextureData then stores the texture and updates the
 * remembered nodes. The participant holds its own reference on each remembered node and on the
 * texture, and its destructor gives them back.
 */
#include "qzutil/MultiplayerParticipant.h"

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SocialGamingPicture.h"
#include "renderer/Texture2D.h"

namespace qzutil {

MultiplayerParticipant* MultiplayerParticipant::create(const std::string& moduleId, const std::string& matchId,
                                                       const std::string& playerId, const std::string& playerName,
                                                       const std::string& avatarSource) {
  auto* participant = new MultiplayerParticipant();
  participant->moduleId_ = moduleId;
  participant->matchId_ = matchId;
  participant->playerId_ = playerId;
  participant->playerName_ = playerName;
  participant->avatarSource_ = avatarSource;
  return participant;
}

MultiplayerParticipant::~MultiplayerParticipant() {
  for (cocos2d::Node* node : avatarNodes_) node->release();
  if (avatarTexture_) avatarTexture_->release();
}

cocos2d::Node* MultiplayerParticipant::getAvatar(cocos2d::Sprite* placeholder, cocos2d::Sprite* waiting, bool flag) {
  cocos2d::Node* node = SocialGamingPicture::createNode(placeholder);
  if (!node) return nullptr;
  if (avatarTexture_) {
    SocialGamingPicture::show(node, avatarTexture_);
    return node;
  }
  node->retain();
  avatarNodes_.push_back(node);
  if (avatarSource_.empty()) return node;
  if (waiting) {
    const cocos2d::Size& size = node->getContentSize();
    const cocos2d::Size& own = waiting->getContentSize();
    waiting->setPosition(size.width / 2.0f + own.width / 2.0f, size.height / 2.0f + own.height / 2.0f);
    node->addChild(waiting);
  }
  // Set before the call, so that an answer delivered during requestAvatar can clear it; set
  // afterwards, it would stay true and block later requests.
  if (!requestOutstanding_) {
    requestOutstanding_ = true;
    MultiplayerManager::sharedInstance()->requestAvatar(playerId_, avatarSource_, flag, moduleId_);
  }
  return node;
}

void MultiplayerParticipant::receivedTextureData(cocos2d::Texture2D* texture) {
  if (avatarNodes_.empty()) return;
  // Retained before the old one is released, because both may be the same object.
  if (texture) texture->retain();
  if (avatarTexture_) avatarTexture_->release();
  avatarTexture_ = texture;
  // Without a texture the nodes keep what they show; a later picture can still fill them.
  if (avatarTexture_) {
    for (cocos2d::Node* node : avatarNodes_) SocialGamingPicture::show(node, avatarTexture_);
  }
  requestOutstanding_ = false;
}

}  // namespace qzutil
