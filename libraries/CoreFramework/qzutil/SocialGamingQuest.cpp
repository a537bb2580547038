/*
 * Holds one quest's fields, its payload and two images, icon and banner, which share the same
 * fetch logic. A getter shows a texture that is already here; otherwise its node joins that
 * image's waiting list until the matching received call settles the whole list. The image type
 * tells the two fetches apart, since both are requested under the quest id.
 */
#include "qzutil/SocialGamingQuest.h"

#include <new>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "qzutil/SocialGamingManager.h"
#include "qzutil/SocialGamingPicture.h"
#include "renderer/Texture2D.h"

namespace qzutil {

// Takes over payload, which must come from new[] or be null, whether or not the quest can be made.
SocialGamingQuest* SocialGamingQuest::create(const std::string& moduleId, const std::string& questId,
                                             const Fields& fields, const std::string& iconImageReference,
                                             const std::string& bannerImageReference, uint64_t payloadSize,
                                             char* payload) {
  auto* quest = new (std::nothrow)
      SocialGamingQuest(moduleId, questId, fields, iconImageReference, bannerImageReference, payloadSize, payload);
  if (!quest) {
    // The constructor never ran, so no destructor will free the buffer.
    delete[] payload;
    return nullptr;
  }
  quest->autorelease();
  return quest;
}

SocialGamingQuest::SocialGamingQuest(const std::string& moduleId, const std::string& questId, const Fields& fields,
                                     const std::string& iconImageReference, const std::string& bannerImageReference,
                                     uint64_t payloadSize, char* payload)
    : moduleId_(moduleId),
      questId_(questId),
      fields_(fields),
      iconReference_(iconImageReference),
      bannerReference_(bannerImageReference),
      payloadSize_(payloadSize),
      payload_(payload) {}

SocialGamingQuest::~SocialGamingQuest() {
  delete[] payload_;
  releaseImage(icon_);
  releaseImage(banner_);
}

// Takes over the new payload as create does. The image references, loaded textures and waiting
// nodes stay as they were.
void SocialGamingQuest::updateQuest(const Fields& fields, uint64_t payloadSize, char* payload) {
  fields_ = fields;
  // Passing the buffer already held is allowed; deleting it here would leave payload_ dangling.
  if (payload != payload_) delete[] payload_;
  payload_ = payload;
  payloadSize_ = payloadSize;
}

cocos2d::Node* SocialGamingQuest::getIconImage(cocos2d::Sprite* placeholder, cocos2d::Sprite* loadingIndicator) {
  return imageNode(icon_, iconReference_, SocialGamingTypes::IMAGE_REQUEST_QUEST_ICON, placeholder, loadingIndicator);
}

cocos2d::Node* SocialGamingQuest::getBannerImage(cocos2d::Sprite* placeholder, cocos2d::Sprite* loadingIndicator) {
  return imageNode(banner_, bannerReference_, SocialGamingTypes::IMAGE_REQUEST_QUEST_BANNER, placeholder,
                   loadingIndicator);
}

void SocialGamingQuest::receivedIconImageData(cocos2d::Texture2D* texture) { received(icon_, texture); }

void SocialGamingQuest::receivedBannerImageData(cocos2d::Texture2D* texture) { received(banner_, texture); }

cocos2d::Node* SocialGamingQuest::imageNode(Image& image, const std::string& reference, int imageType,
                                            cocos2d::Sprite* placeholder, cocos2d::Sprite* loadingIndicator) {
  cocos2d::Node* node = SocialGamingPicture::createNode(placeholder);
  if (!node) return nullptr;
  if (image.texture) {
    SocialGamingPicture::show(node, image.texture);
    return node;
  }
  // The node is autoreleased, so the waiting list needs its own retain to reach it on a later
  // frame.
  node->retain();
  image.waiting.push_back(node);
  if (reference.empty()) return node;
  SocialGamingPicture::addIndicator(node, loadingIndicator);
  // The first waiter asks; the others join its fetch.
  if (image.waiting.size() == 1) {
    SocialGamingManager::sharedInstance()->requestImage(questId_, static_cast<ImageRequestType>(imageType), reference,
                                                        moduleId_);
  }
  return node;
}

void SocialGamingQuest::received(Image& image, cocos2d::Texture2D* texture) {
  if (texture) {
    // Retain comes before release so that receiving the held texture again cannot destroy it.
    texture->retain();
    if (image.texture) image.texture->release();
    image.texture = texture;
  }
  std::vector<cocos2d::Node*> waiting;
  // Emptying the list on success and failure alike is what permits a retry: after a failed fetch
  // the next getter call brings the size from 0 to 1 and asks again, while a second call during a
  // fetch makes it 2 and only waits.
  waiting.swap(image.waiting);
  for (cocos2d::Node* node : waiting) {
    if (texture) {
      SocialGamingPicture::show(node, texture);
    } else {
      SocialGamingPicture::removeIndicator(node);
    }
    // Gives back the retain taken in imageNode; a node that was added to a parent lives on through
    // it.
    node->release();
  }
}

void SocialGamingQuest::releaseImage(Image& image) {
  for (cocos2d::Node* node : image.waiting) node->release();
  image.waiting.clear();
  if (image.texture) image.texture->release();
  image.texture = nullptr;
}

}  // namespace qzutil
