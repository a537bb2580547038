#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"

// A bag of shared state, linked into a tree: a lookup that misses here continues in the parent,
// so a unit sees its own keys first, then its player's, the map's and finally the
// application's. A key may hold null on purpose, which hides whatever a parent holds under it.
//
// A parent retains its children; a child does not retain its parent. When a context dies its
// children move up to its parent, so their lookups keep reaching the keys above.
class Context : public cocos2d::Ref {
 public:
  static const std::string CONTEXT_KEY_MOVEMENT_SOUND;
  static const std::string CONTEXT_KEY_MOVEMENT_END_SOUND;
  static const std::string CONTEXT_KEY_ATTACK_SOUND;
  static const std::string CONTEXT_KEY_IMPACT_SOUND;
  static const std::string CONTEXT_KEY_INFANTRY_IMPACT_SOUND;
  static const std::string CONTEXT_KEY_DEATH_SOUND;
  static const std::string CONTEXT_KEY_ATTACK_ANIMATION;
  static const std::string CONTEXT_KEY_ATTACK_DURATION;
  static const std::string CONTEXT_KEY_IMPACT_DURATION;
  static const std::string CONTEXT_KEY_DEATH_DURATION;
  // Keys of the application context that the whole match reads.
  static const std::string CONTEXT_KEY_ACTIVE_PLAYER;
  static const std::string CONTEXT_KEY_WATCHING_PLAYER;
  static const std::string CONTEXT_KEY_PLAYER_LIST;
  static const std::string CONTEXT_KEY_ACTIVE_SELECTION;
  // Per-unit tile sets.
  static const std::string CONTEXT_KEY_UNIT_SIGHTRANGE;
  static const std::string CONTEXT_KEY_UNIT_PATH;

  // Autoreleased; parent may be null for a root.
  static Context* createWithParent(Context* parent);

  ~Context() override;

  bool initWithParent(Context* parent);

  // Refuses (with a log line) a parent that is this context or lies below it.
  void setParentContext(Context* parent);
  Context* getParentContext() const { return parentContext_; }
  void addChildContext(Context* child);
  void removeChildContext(Context* child);
  const std::vector<Context*>& getChildContexts() const { return childContexts_; }

  // The value of the nearest context holding the key, null included; null when none holds it.
  cocos2d::Ref* get(const std::string& key) const;
  // Typed reads stop at the nearest holder: a null or differently typed value there reads as
  // "", 0 or 0.0 rather than falling through to a parent.
  std::string getString(const std::string& key) const;
  int getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;

  // Always writes into this context.
  void set(const std::string& key, cocos2d::Ref* value);
  void setString(const std::string& key, const char* value);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  // Writes into the nearest context that already holds the key, or into this one.
  void modify(const std::string& key, cocos2d::Ref* value);

  static void declareModifiable(const std::string& key);
  static bool isDeclaredModifiable(const std::string& key);

  // The nearest context holding the key, or null.
  Context* getContextForKey(const std::string& key);
  bool hasOwnKey(const std::string& key) const { return values_.count(key) != 0; }

  // Drops every value but keeps the keys, so lookups still stop here and read null.
  void clearValues();
  void dumpContext() const {}

 private:
  Context() = default;

  // The nearest level holding key, with its value there; both null when no level holds it.
  std::pair<const Context*, cocos2d::Ref*> lookUp(const std::string& key) const;

  std::map<std::string, cocos2d::Ref*> values_;
  Context* parentContext_ = nullptr;
  std::vector<Context*> childContexts_;
};
