/*
 * Turns a skeleton file name into a retained Spine node and takes such a node down again.
 * createNode derives the atlas name, fetches the data from the resource manager and passes it to
 * the node builder; a null from either step comes out as a null node. The caller owns one
 * reference and gives it back through releaseNode.
 */
#include "gameobjects/system/abilities/AbilityAnimation.h"

#include "base/Director.h"
#include "base/Log.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

constexpr float kNodeScale = 0.5f;
constexpr size_t kJsonSuffix = 5;  // ".json"

// The atlas that goes with a skeleton file "Name.json": "Name.txt".
std::string atlasOf(const std::string& skeletonFile) {
  // Only the length of the suffix counts, not its text: "Hero.json" keeps 4 of 9 characters and
  // gives "Hero.txt", while a name of five characters or fewer gives just ".txt".
  const size_t keep = skeletonFile.size() > kJsonSuffix ? skeletonFile.size() - kJsonSuffix : 0;
  return skeletonFile.substr(0, keep) + ".txt";
}

// The cached skeleton data, not retained.
spine::CCSpineSkeletonData* createAnimationData(const std::string& skeletonFile, const std::string& atlasFile) {
  if (skeletonFile.empty()) return nullptr;
  spine::CCSpineSkeletonData* data =
      velmora::ResourceManager::sharedInstance()->findSpineSkeleton(skeletonFile, atlasFile);
  if (data == nullptr) cocos2d::log("Ability skeleton %s cannot be loaded", skeletonFile.c_str());
  return data;
}

spine::CCSpineSkeletonNode* createAnimationNodeForBackground(spine::CCSpineSkeletonData* data) {
  if (data == nullptr) return nullptr;
  spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(data);
  if (node == nullptr) return nullptr;
  node->retain();
  node->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  node->setScale(kNodeScale);
  if (cocos2d::Director* director = cocos2d::Director::getInstance()) {
    const cocos2d::Size window = director->getWinSize();
    node->setPosition(cocos2d::Vec2(window.width * 0.5f, window.height * 0.5f));
  }
  return node;
}

}  // namespace

spine::CCSpineSkeletonNode* AbilityAnimation::createNode(const std::string& skeletonFile) {
  return createAnimationNodeForBackground(createAnimationData(skeletonFile, atlasOf(skeletonFile)));
}

void AbilityAnimation::releaseNode(spine::CCSpineSkeletonNode*& node) {
  if (node == nullptr) return;
  node->setEventListener(nullptr);
  node->setCompleteListener(nullptr);
  // The reference taken at creation keeps the node valid through removeFromParent, so it is
  // dropped afterwards.
  node->removeFromParent();
  node->release();
  node = nullptr;
}
