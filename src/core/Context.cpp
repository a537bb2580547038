/*
 * Keeps reference-counted values by key and links contexts into a tree that lookups climb. Reads
 * go through lookUp, which reports both the value and the level that holds it; modify uses that
 * level to write where the key already lives, while set stays local. Values and children are each
 * held by one reference, so every replacement or move has to pair its retain with a release, in an
 * order that survives the release destroying something.
 */
#include "core/Context.h"

#include <algorithm>

#include "base/Log.h"
#include "base/String.h"
#include "core/Float.h"
#include "core/Integer.h"

const std::string Context::CONTEXT_KEY_MOVEMENT_SOUND = "movement.sound";
const std::string Context::CONTEXT_KEY_MOVEMENT_END_SOUND = "movement.end.sound";
const std::string Context::CONTEXT_KEY_ATTACK_SOUND = "attack.sound";
const std::string Context::CONTEXT_KEY_IMPACT_SOUND = "impact.sound";
const std::string Context::CONTEXT_KEY_INFANTRY_IMPACT_SOUND = "infantry.impact.sound";
const std::string Context::CONTEXT_KEY_DEATH_SOUND = "death.sound";
const std::string Context::CONTEXT_KEY_ATTACK_ANIMATION = "attack.animation";
const std::string Context::CONTEXT_KEY_ATTACK_DURATION = "attack.duration";
const std::string Context::CONTEXT_KEY_IMPACT_DURATION = "impact.duration";
const std::string Context::CONTEXT_KEY_DEATH_DURATION = "death.duration";
const std::string Context::CONTEXT_KEY_ACTIVE_PLAYER = "active.player";
const std::string Context::CONTEXT_KEY_WATCHING_PLAYER = "watching.player";
const std::string Context::CONTEXT_KEY_PLAYER_LIST = "player.list";
const std::string Context::CONTEXT_KEY_ACTIVE_SELECTION = "active.selection";
const std::string Context::CONTEXT_KEY_UNIT_SIGHTRANGE = "unit.sightrange";
const std::string Context::CONTEXT_KEY_UNIT_PATH = "unit.path";

namespace {

// Built on first use, so a key can be declared even while other static objects are still being
// initialised.
std::map<std::string, bool>& modifiableKeys() {
  static std::map<std::string, bool> keys;
  return keys;
}

}  // namespace

Context* Context::createWithParent(Context* parent) {
  auto* context = new Context();
  context->initWithParent(parent);
  context->autorelease();
  return context;
}

bool Context::initWithParent(Context* parent) {
  setParentContext(parent);
  childContexts_.clear();
  return true;
}

Context::~Context() {
  // Runs while the parent link is still intact, so a value's destructor that looks up a key here
  // can still climb.
  clearValues();
  values_.clear();

  // The children outlive this context only through the references taken here and the ones
  // their new parent takes; a parent whose count is already 0 is itself being torn down.
  const std::vector<Context*> children = childContexts_;
  // Walks a copy because setParentContext calls back into removeChildContext, which erases from
  // childContexts_ during the loop.
  for (Context* child : children) {
    child->retain();
    if (parentContext_ && parentContext_->getReferenceCount() != 0) {
      child->setParentContext(parentContext_);
    } else {
      // Only the link is cut here, so the entry in childContexts_ and its reference remain for the
      // block below. After a successful move the child is already gone from the list and the
      // search finds nothing.
      child->parentContext_ = nullptr;
    }
    auto it = std::find(childContexts_.begin(), childContexts_.end(), child);
    if (it != childContexts_.end()) {
      childContexts_.erase(it);
      child->release();
    }
    child->release();
  }
  childContexts_.clear();
}

void Context::setParentContext(Context* parent) {
  // A loop would make every lookup below it spin forever and keep the loop alive for good.
  for (const Context* ancestor = parent; ancestor; ancestor = ancestor->parentContext_) {
    if (ancestor == this) {
      cocos2d::log("Context: refused a parent that lies below the context itself");
      return;
    }
  }
  // Keeps this context alive while it passes from one parent to the next: the old parent may
  // hold the only reference.
  retain();
  if (parentContext_) {
    Context* oldParent = parentContext_;
    // Cleared before the old parent lets go, so the link never names a parent that has already
    // dropped this context.
    parentContext_ = nullptr;
    oldParent->removeChildContext(this);
  }
  parentContext_ = parent;
  if (parent) {
    parent->addChildContext(this);
  }
  release();
}

void Context::addChildContext(Context* child) {
  if (!child) {
    return;
  }
  child->retain();
  childContexts_.push_back(child);
}

// Gives back the one reference addChildContext took. The child's own parent link is left alone;
// setParentContext is the call that keeps both sides in step.
void Context::removeChildContext(Context* child) {
  auto it = std::find(childContexts_.begin(), childContexts_.end(), child);
  if (it == childContexts_.end()) {
    return;
  }
  childContexts_.erase(it);
  child->release();
}

std::pair<const Context*, cocos2d::Ref*> Context::lookUp(const std::string& key) const {
  // One search per level: the match reads its players and speeds from here every frame.
  for (const Context* context = this; context; context = context->parentContext_) {
    auto it = context->values_.find(key);
    // Tests for the key, not for a non-null value: if a unit holds a key as null and its parent
    // holds 5 there, the result is the unit's null.
    if (it != context->values_.end()) return {context, it->second};
  }
  return {nullptr, nullptr};
}

cocos2d::Ref* Context::get(const std::string& key) const { return lookUp(key).second; }

std::string Context::getString(const std::string& key) const {
  auto* text = dynamic_cast<cocos2d::__String*>(get(key));
  return text ? text->_string : std::string();
}

int Context::getInt(const std::string& key) const {
  auto* box = dynamic_cast<Integer*>(get(key));
  return box ? box->getValue() : 0;
}

float Context::getFloat(const std::string& key) const {
  auto* box = dynamic_cast<Float*>(get(key));
  return box ? box->getValue() : 0.0f;
}

void Context::set(const std::string& key, cocos2d::Ref* value) {
  // Retain first: the new value may be the one being replaced, or be owned only by it.
  if (value) {
    value->retain();
  }
  // Creates the key with null when it is new, so set with a null value still leaves a key that
  // stops lookups.
  cocos2d::Ref*& slot = values_[key];
  cocos2d::Ref* old = slot;
  slot = value;
  // Released last, once the slot holds the new value, because the old value's destructor may read
  // this context.
  if (old) {
    old->release();
  }
}

void Context::setString(const std::string& key, const char* value) {
  set(key, cocos2d::__String::create(value ? value : ""));
}

void Context::setInt(const std::string& key, int value) { set(key, Integer::createWithValue(value)); }

void Context::setFloat(const std::string& key, float value) { set(key, Float::createWithValue(value)); }

// If only the grandparent holds the key, the grandparent's value changes and this level gains no
// key. A key held nowhere is created here.
void Context::modify(const std::string& key, cocos2d::Ref* value) {
  Context* holder = getContextForKey(key);
  (holder ? holder : this)->set(key, value);
}

// One registry serves all contexts. It only records the declaration: set and modify do not consult
// it.
void Context::declareModifiable(const std::string& key) { modifiableKeys()[key] = true; }

bool Context::isDeclaredModifiable(const std::string& key) { return modifiableKeys().count(key) != 0; }

Context* Context::getContextForKey(const std::string& key) { return const_cast<Context*>(lookUp(key).first); }

void Context::clearValues() {
  for (auto& entry : values_) {
    cocos2d::Ref* value = entry.second;
    // Emptied before the release, so a destructor that reads this key gets null instead of the
    // object being destroyed.
    entry.second = nullptr;
    if (value) {
      value->release();
    }
  }
}
