#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace cocos2d {
class Node;
class Sprite;
class Texture2D;
}  // namespace cocos2d

namespace qzutil {

// A quest of the social-gaming service, kept by the connector that received it. Its icon and
// banner are fetched on demand; a failed fetch is asked for again by the next waiter.
class SocialGamingQuest : public cocos2d::Ref {
 public:
  using QuestState = int;

  struct Fields {
    std::string firstText;
    std::string secondText;
    std::string claimIdentifier;
    int64_t firstTime = 0;
    int64_t secondTime = 0;
    QuestState state = 0;
  };

  // Autoreleased; the quest takes over payload (allocated with new[]).
  static SocialGamingQuest* create(const std::string& moduleId, const std::string& questId, const Fields& fields,
                                   const std::string& iconImageReference, const std::string& bannerImageReference,
                                   uint64_t payloadSize, char* payload);
  ~SocialGamingQuest() override;
  SocialGamingQuest(const SocialGamingQuest&) = delete;
  SocialGamingQuest& operator=(const SocialGamingQuest&) = delete;

  // The texts, times, state and payload change (the old payload is freed); the images stay.
  void updateQuest(const Fields& fields, uint64_t payloadSize, char* payload);

  const std::string& getModuleIdentifier() const { return moduleId_; }
  const std::string& getQuestIdentifier() const { return questId_; }
  const std::string& getFirstText() const { return fields_.firstText; }
  const std::string& getSecondText() const { return fields_.secondText; }
  const std::string& getClaimIdentifier() const { return fields_.claimIdentifier; }
  int64_t getFirstTime() const { return fields_.firstTime; }
  int64_t getSecondTime() const { return fields_.secondTime; }
  QuestState getState() const { return fields_.state; }
  const std::string& getIconImageReference() const { return iconReference_; }
  const std::string& getBannerImageReference() const { return bannerReference_; }
  uint64_t getPayloadSize() const { return payloadSize_; }
  const char* getPayload() const { return payload_; }
  cocos2d::Texture2D* getIcon() const { return icon_.texture; }
  cocos2d::Texture2D* getBanner() const { return banner_.texture; }

  // Autoreleased nodes showing the icon or banner, like SocialGamingPlayer::getAvatar.
  cocos2d::Node* getIconImage(cocos2d::Sprite* placeholder, cocos2d::Sprite* loadingIndicator);
  cocos2d::Node* getBannerImage(cocos2d::Sprite* placeholder, cocos2d::Sprite* loadingIndicator);
  // The end of a fetch; null when it failed.
  void receivedIconImageData(cocos2d::Texture2D* texture);
  void receivedBannerImageData(cocos2d::Texture2D* texture);

 private:
  // One picture kind: what has arrived and the nodes waiting for it.
  struct Image {
    cocos2d::Texture2D* texture = nullptr;
    std::vector<cocos2d::Node*> waiting;
  };

  SocialGamingQuest(const std::string& moduleId, const std::string& questId, const Fields& fields,
                    const std::string& iconImageReference, const std::string& bannerImageReference,
                    uint64_t payloadSize, char* payload);

  cocos2d::Node* imageNode(Image& image, const std::string& reference, int imageType, cocos2d::Sprite* placeholder,
                           cocos2d::Sprite* loadingIndicator);
  static void received(Image& image, cocos2d::Texture2D* texture);
  static void releaseImage(Image& image);

  std::string moduleId_;
  std::string questId_;
  Fields fields_;
  std::string iconReference_;
  std::string bannerReference_;
  uint64_t payloadSize_;
  char* payload_;
  Image icon_;
  Image banner_;
};

}  // namespace qzutil
