/*
 * Loads a weapon's effect skeleton once and puts a fresh copy of it on a socket bone for each
 * shot. nodes_ collects the copies until removeAll, while current_ holds the latest one with a
 * reference of its own. Both have to let go before this object's share in a copy ends.
 */
#include "gameobjects/components/attack/FireEffects.h"

#include "BackgroundMap/HexMap.h"
#include "gamedata/PlayerProfile.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "util/ResourceManager.h"

namespace {

float spineSpeed() { return dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed(); }

}  // namespace

FireEffects::~FireEffects() {
  // The weapon normally lets everything go before; whatever is left is only this one's to drop.
  removeAll(nullptr);
  releaseSkeleton();
}

void FireEffects::load(const std::string& path) {
  if (path.empty()) return;
  animationName_ = AttackComponent::animationNameOf(path);
  data_ = velmora::ResourceManager::sharedInstance()->findSpineSkeleton(path, "");
  if (data_) data_->retain();
}

void FireEffects::releaseSkeleton() {
  if (!data_) return;
  data_->release();
  data_ = nullptr;
}

bool FireEffects::endHold(spine::CCSpineSkeletonNode* skeleton) {
  if (!skeleton) return false;
  skeleton->setTimeScale(spineSpeed());
  return true;
}

// For shot 2 at a ground unit the order is GW_2, DF_2, root. With no defender, or on another
// layer, the prefix is empty, so plain 2 is tried before DF_2.
std::string FireEffects::boneForShot(const SpineSocketComponent& socket, const Unit* defender, int n) {
  const int layer = defender ? defender->getLayer() : -1;
  const char* prefix = layer == HexMap::LAYER_GROUND_UNITS      ? "GW_"
                       : layer == HexMap::LAYER_FLYING_AIRCRAFT ? "AA_"
                                                                : "";
  const std::string number = std::to_string(n);
  std::string bone = prefix + number;
  if (socket.hasBone(bone)) return bone;
  bone = "DF_" + number;
  return socket.hasBone(bone) ? bone : "root";
}

void FireEffects::playOnBone(const SpineSocketComponent* socket, const Unit* defender, int n, int drawOrder,
                             float fireEffectTimeScale) {
  releaseCurrent();
  spine::CCSpineSkeletonNode* skeleton = socket ? socket->getSkeletonNode() : nullptr;
  if (!data_ || !skeleton) return;
  spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(data_);
  if (!node) return;
  node->retain();
  current_ = node;
  // The second reference is for nodes_; the first went to current_ and is dropped at the next
  // shot.
  node->retain();
  nodes_.push_back(node);
  skeleton->attachToBone(boneForShot(*socket, defender, n), node, drawOrder);
  // The two factors multiply: a weapon scale of 0.5 at a player speed of 2 plays at 1.
  node->setTimeScale(fireEffectTimeScale * spineSpeed());
  node->setAnimation(0, animationName_, false);
}

void FireEffects::releaseCurrent() {
  if (!current_) return;
  current_->release();
  current_ = nullptr;
}

bool FireEffects::removeAll(spine::CCSpineSkeletonNode* skeleton) {
  releaseCurrent();
  std::vector<spine::CCSpineSkeletonNode*> nodes;
  // The list is emptied before the copies are detached and released, so a second call finds none
  // and returns false.
  nodes.swap(nodes_);
  for (spine::CCSpineSkeletonNode* node : nodes) {
    // Without a skeleton the copies are only released, not detached.
    if (skeleton) skeleton->detachFromBones(node);
    node->release();
  }
  return !nodes.empty();
}
