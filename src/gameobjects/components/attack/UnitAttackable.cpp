/*
 * Plays one hit on the owner's shared skeleton: startImpactAnimation sets the impact animation
 * frozen, a delayed step sets it running with the first explosion, and events inside it add more
 * until its completion ends the hit. running_ says that this component's animation is on the
 * skeleton, and so decides whether finishing clears the tracks there. Completion, a skip, a lost
 * socket and a start with nothing to show all end in onImpactAnimationFinished, which cancels the
 * hold and reports to the base class. The skeleton's listeners reach the component only through
 * presence_, which tearDown empties.
 */
#include "gameobjects/components/attack/UnitAttackable.h"

#include "2d/Node.h"
#include "BackgroundMap/HexMap.h"
#include "actions/Action.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"

namespace {

// A name of zero or one character counts as no sound, so the empty result of impactSoundFor is not
// played.
constexpr size_t kShortestSoundName = 2;
const char* const kExplosionEvent = "ImpactBone";

float spineSpeed() { return dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed(); }

}  // namespace

UnitAttackable::~UnitAttackable() { tearDown(); }

void UnitAttackable::initComponent() { map_ = HexMap::currentMap; }

std::string UnitAttackable::impactSoundFor(Unit* attacker, Unit* defender) {
  AttackComponent* weapon = attacker ? attacker->getCombatComp(defender) : nullptr;
  if (!weapon || !defender) return "";
  const int category = defender->getCategory();
  const auto& names = dunefront::sUnitCategories;
  // Checked before the index, so a negative or too large category never reaches the name table;
  // the weapon is then asked without a category name.
  if (category < 0 || category >= static_cast<int>(names.size())) return weapon->getImpactSound("");
  return weapon->getImpactSound(names[static_cast<size_t>(category)]);
}

UnitAttackable::Impact UnitAttackable::impactOf(const AttackComponent& weapon, const std::string& category) {
  const std::map<std::string, spine::CCSpineSkeletonData*> skeletons = weapon.getImpactAnimationsSpine();
  const auto found = skeletons.find(category);
  // Skeleton and animation name are chosen as a pair: without a skeleton for the category, both
  // come from the weapon's defaults.
  if (found == skeletons.end())
    return {weapon.getDefaultImpactAnimationSpine(), weapon.getDefaultImpactAnimationNameSpine()};
  return {found->second, weapon.getImpactAnimationsNameSpine()[category]};
}

float UnitAttackable::soundDelayOf(const AttackComponent& weapon, const std::string& category) {
  const std::map<std::string, float> delays = weapon.getPostImpactSoundDelay();
  const auto found = delays.find(category);
  // An entry of zero or less counts as not set. An entry of 0 with a default of 0.3 gives 0.3, and
  // no entry with a default of -1 gives 0.
  if (found != delays.end() && found->second > 0) return found->second;
  const float fallback = weapon.getPostDefaultImpactSoundDelay();
  return fallback > 0 ? fallback : 0.0f;
}

spine::CCSpineSkeletonNode* UnitAttackable::ownSkeleton() const {
  Unit* owner = getOwnerUnit();
  SpineSocketComponent* socket = owner ? owner->getSpineSocketComp() : nullptr;
  return socket ? socket->getSkeletonNode() : nullptr;
}

void UnitAttackable::startImpactAnimation(Unit* attacker, Unit* defender) {
  Unit* owner = getOwnerUnit();
  const Context* context = owner->getContext();
  // Animations off: nothing shows, and only the skip ends the hit.
  if (!context || context->getFloat("animation.speed") == 0.0f) return;
  spine::CCSpineSkeletonNode* skeleton = ownSkeleton();
  // Clears what an earlier hit left, even if that one never finished. It has to come before the
  // new animation and listeners are set, as it would remove those too.
  removeSpineAnimation(skeleton, skeleton != nullptr);
  running_ = false;
  AttackComponent* weapon = attacker ? attacker->getCombatComp(defender) : nullptr;
  if (weapon && defender && skeleton) {
    const std::string category = defender->getCategoryString();
    const Impact impact = impactOf(*weapon, category);
    if (impact.skeleton && skeleton->setAnimation(0, impact.name, false)) {
      running_ = true;
      shownAnimation_ = impact.name;
      // Held still until the sound has had its delay.
      skeleton->setTimeScale(0.0f);
      // The listeners share this pointer instead of capturing the component, so a callback that
      // comes after tearDown finds null and does nothing.
      std::shared_ptr<UnitAttackable*> presence = presence_;
      skeleton->setEventListener([presence](spTrackEntry*, spEvent* event) {
        if (UnitAttackable* self = *presence) self->onAnimationEvent(event);
      });
      skeleton->setCompleteListener([presence](spTrackEntry* entry) {
        if (UnitAttackable* self = *presence) self->onAnimationComplete(entry);
      });
      // This step captures the component itself, which is why hold_ is cancelled both when the hit
      // ends and in tearDown.
      hold_.start(
          owner, soundDelayOf(*weapon, category), [this] { startExplosions(); }, cocos2d::Action::INVALID_TAG);
    }
  }
  // The sound starts now, while the animation is still frozen at time scale 0.
  const std::string sound = impactSoundFor(attacker, defender);
  if (sound.size() >= kShortestSoundName) playSound(sound.c_str());
  // Without an impact skeleton, a socket or the animation on it nothing would end the hit, and
  // the attack waits for its end.
  if (!running_) onImpactAnimationFinished();
}

void UnitAttackable::startExplosions() {
  spine::CCSpineSkeletonNode* skeleton = ownSkeleton();
  // The socket went while the animation was held: it can no longer end by itself.
  if (!skeleton) {
    onImpactAnimationFinished();
    return;
  }
  skeleton->setTimeScale(spineSpeed());
  playSpineFireAnimationOnBone(1, 0);
}

void UnitAttackable::onAnimationEvent(spEvent* event) {
  if (!running_ || !event || event->stringValue != kExplosionEvent) return;
  // The event carries the bone number in its integer and the draw order in its float.
  playSpineFireAnimationOnBone(event->intValue, dunefront::ruleTrunc(event->floatValue));
}

void UnitAttackable::onAnimationComplete(spTrackEntry* entry) {
  // The skeleton also plays other presentations' animations, so the name is compared: the end of
  // another one must not end this hit.
  if (!running_ || !entry || !entry->animation || entry->animation->name != shownAnimation_) return;
  onImpactAnimationFinished();
}

void UnitAttackable::playSpineFireAnimationOnBone(int n, int drawOrder) {
  Unit* attacker = getAttacker();
  Unit* defender = getDefender();
  AttackComponent* weapon = attacker && defender ? attacker->getCombatComp(defender) : nullptr;
  // Points above the weapon's explosion count are dropped. With a count of 2, points 1 and 2
  // explode and 3 does not; with 0 even the first point shows nothing.
  if (!weapon || n > weapon->getImpactExplosionCount()) return;
  const Impact impact = impactOf(*weapon, defender->getCategoryString());
  spine::CCSpineSkeletonNode* skeleton = ownSkeleton();
  if (!impact.skeleton || !skeleton) return;
  spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(impact.skeleton);
  if (!node) return;
  releaseCurrentExplosionNode();
  // The node is retained twice, once for currentExplosionNode_ and once for explosionNodes_,
  // because the two are released separately.
  node->retain();
  currentExplosionNode_ = node;
  node->retain();
  explosionNodes_.push_back(node);
  std::string bone = "IP_" + std::to_string(n);
  if (!getOwnerUnit()->getSpineSocketComp()->hasBone(bone)) bone = "root";
  skeleton->attachToBone(bone, node, drawOrder);
  node->setTimeScale(getExplosionTimeScale() * spineSpeed());
  node->setAnimation(0, impact.name, false);
}

void UnitAttackable::onImpactAnimationFinished() {
  // The report lets the combat go on, which may take this unit down.
  retain();
  // A skip can arrive during the hold; without the cancel, startExplosions would still run for a
  // hit that is over.
  hold_.cancel(getOwnerUnit());
  // Only a hit this component showed is taken off the socket.
  spine::CCSpineSkeletonNode* skeleton = ownSkeleton();
  removeSpineAnimation(skeleton, running_);
  // A skip during the hold would leave the socket stopped for whatever plays on it next.
  if (running_ && skeleton && skeleton->getTimeScale() == 0.0f) skeleton->setTimeScale(spineSpeed());
  // Cleared before the report, so that a new hit started from within the report keeps its own
  // running_ value.
  running_ = false;
  AbstractAttackable::onImpactAnimationFinished();
  release();
}

void UnitAttackable::playImpactSound() {
  const std::string sound = impactSoundFor(getAttacker(), getDefender());
  if (getAttacker() && getDefender() && sound.size() >= kShortestSoundName) playSound(sound.c_str());
}

// Finishes the hit even when running_ is false, which is how a hit received with animations off
// gets its end.
void UnitAttackable::skipAnimation() {
  if (Unit* owner = getOwnerUnit()) owner->stopAllActions();
  sound_.stop();
  onImpactAnimationFinished();
}

void UnitAttackable::releaseCurrentExplosionNode() {
  if (!currentExplosionNode_) return;
  currentExplosionNode_->release();
  currentExplosionNode_ = nullptr;
}

void UnitAttackable::removeSpineAnimation(spine::CCSpineSkeletonNode* skeleton, bool clearTracks) {
  std::vector<spine::CCSpineSkeletonNode*> nodes;
  // The member list is emptied before any node is let go, so a nested call finds nothing to
  // release a second time.
  nodes.swap(explosionNodes_);
  for (spine::CCSpineSkeletonNode* node : nodes) {
    // Detached before the release, while the list's reference still keeps the node alive.
    if (skeleton) skeleton->detachFromBones(node);
    node->release();
  }
  releaseCurrentExplosionNode();
  if (skeleton && clearTracks) {
    skeleton->clearTracks();
    skeleton->setEventListener(nullptr);
    skeleton->setCompleteListener(nullptr);
  }
}

// Runs on removal and again from the destructor. The second call finds tornDown_ set and works
// with a null owner, and the lists and pointers it meets are already empty.
void UnitAttackable::tearDown() {
  *presence_ = nullptr;
  // Only the first call, while the owner is whole, may touch it: the component can outlive it.
  auto* alive = tornDown_ ? nullptr : dynamic_cast<Unit*>(getOwner());
  tornDown_ = true;
  hold_.cancel(alive);
  // Without a live owner the nodes are still released, but the skeleton is neither looked up nor
  // cleared.
  removeSpineAnimation(alive ? ownSkeleton() : nullptr, alive && running_);
  running_ = false;
  sound_.drop();
  map_ = nullptr;
}

void UnitAttackable::removeThisComponent() {
  tearDown();
  AbstractAttackable::removeThisComponent();
}
