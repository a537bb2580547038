#pragma once

#include <vector>

#include "base/Ref.h"
#include "gameevents/IGameEventReceiver.h"

// The interaction-button tags a mission script has blocked, in the order they were blocked. The
// buttons' block components ask it; the list travels with the savegame.
class BlockButtonManager : public cocos2d::Ref, public IGameEventReceiver {
 public:
  // Created on first use.
  static BlockButtonManager* sharedInstance();
  // The next sharedInstance starts with an empty list: a new match must not inherit the last one's.
  static void purgeInstance();

  // It registers for no event, so purging has nothing to unregister.
  void handleEvent(const Message&) override {}

  // A tag already listed stays listed once.
  void addBlockedButton(int tag);
  void removeBlockedButton(int tag);
  bool isInBlockedList(int tag) const;

  std::vector<int> getBlockedButtonTags() const { return blockedTags_; }
  void setBlockedButtonTags(const std::vector<int>& tags) { blockedTags_ = tags; }

 private:
  BlockButtonManager() = default;
  ~BlockButtonManager() override = default;

  static BlockButtonManager* instance_;
  std::vector<int> blockedTags_;
};
