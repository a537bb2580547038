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

// One player of a turn-based match as the match service described it, with a picture fetched
// the first time one is shown.
class MultiplayerParticipant : public cocos2d::Ref {
 public:
  // Holds one reference for the caller (the manager's player table).
  static MultiplayerParticipant* create(const std::string& moduleId, const std::string& matchId,
                                        const std::string& playerId, const std::string& playerName,
                                        const std::string& avatarSource);
  ~MultiplayerParticipant() override;
  MultiplayerParticipant(const MultiplayerParticipant&) = delete;
  MultiplayerParticipant& operator=(const MultiplayerParticipant&) = delete;

  const std::string& getMatchIdentifier() const { return matchId_; }
  const std::string& getModuleIdentifier() const { return moduleId_; }
  const std::string& getPlayerIdentifier() const { return playerId_; }
  const std::string& getPlayerName() const { return playerName_; }
  const std::string& getAvatarSource() const { return avatarSource_; }

  // An autoreleased node showing the picture now, or once it arrives; the picture is asked for
  // once until it comes. Both sprites may be null.
  cocos2d::Node* getAvatar(cocos2d::Sprite* placeholder, cocos2d::Sprite* waiting, bool flag);
  // The picture arrived: every node handed out so far shows it.
  void receivedTextureData(cocos2d::Texture2D* texture);

 private:
  MultiplayerParticipant() = default;

  std::string matchId_;
  std::string moduleId_;
  std::string playerId_;
  std::string playerName_;
  std::string avatarSource_;
  std::vector<cocos2d::Node*> avatarNodes_;
  cocos2d::Texture2D* avatarTexture_ = nullptr;
  bool requestOutstanding_ = false;
};

}  // namespace qzutil
