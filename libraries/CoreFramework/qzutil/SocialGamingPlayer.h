#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace cocos2d {
class Node;
class Sprite;
class Texture2D;
}  // namespace cocos2d

namespace qzutil {

// A player as the game service announced it, with the picture fetched on demand.
class SocialGamingPlayer : public cocos2d::Ref {
 public:
  // Autoreleased.
  static SocialGamingPlayer* createWithName(const std::string& identifier, const std::string& name,
                                            const std::string& imageReference);
  ~SocialGamingPlayer() override;

  bool initWithName(const std::string& identifier, const std::string& name, const std::string& imageReference);

  const std::string& getPlayerIdentifier() const { return identifier_; }
  const std::string& getPlayerName() const { return name_; }
  void setPlayerName(const std::string& name) { name_ = name; }
  const std::string& getImageReference() const { return imageReference_; }

  // An autoreleased node showing the picture: at once when it is here, else the placeholder
  // (and the indicator while a fetch is pending) until it arrives. Both sprites may be null.
  cocos2d::Node* getAvatar(cocos2d::Sprite* placeholder, cocos2d::Sprite* loadingIndicator,
                           const std::string& moduleId);
  // The end of a fetch; null when it failed. A failed picture is not asked for again.
  void receivedTextureData(cocos2d::Texture2D* texture);

 private:
  SocialGamingPlayer() = default;

  std::string identifier_;
  std::string name_;
  std::string imageReference_;
  std::vector<cocos2d::Node*> avatarNodes_;
  cocos2d::Texture2D* picture_ = nullptr;
  bool imageRequested_ = false;
};

}  // namespace qzutil
