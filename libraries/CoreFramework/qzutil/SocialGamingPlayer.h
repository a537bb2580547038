#pragma once

#include <string>

#include "base/Ref.h"

namespace qzutil {

// A player as the game service announced it.
class SocialGamingPlayer : public cocos2d::Ref {
 public:
  // Autoreleased.
  static SocialGamingPlayer* createWithName(const std::string& identifier, const std::string& name,
                                            const std::string& imageReference);

  const std::string& getPlayerIdentifier() const { return identifier_; }
  const std::string& getPlayerName() const { return name_; }
  const std::string& getImageReference() const { return imageReference_; }

 private:
  SocialGamingPlayer(const std::string& identifier, const std::string& name, const std::string& imageReference)
      : identifier_(identifier), name_(name), imageReference_(imageReference) {}

  std::string identifier_;
  std::string name_;
  std::string imageReference_;
};

}  // namespace qzutil
