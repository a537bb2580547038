#pragma once

#include <string>

#include "base/Ref.h"
#include "util/MyMultiplayerDelegate.h"

// Opens the match the service reports as pending once the player has logged in, unless the
// splash scene still runs: the splash opens a pending match itself.
class DeepLinkHandler : public cocos2d::Ref, public MyMultiplayerDelegate {
 public:
  // False, changing nothing, when the handler exists already.
  static bool init();
  // Nothing when there is no handler.
  static void purgeInstance();
  static DeepLinkHandler* sharedInstance() { return instance_; }

  void onLoginSuccess(const std::string& moduleId, qzutil::MultiplayerParticipant* participant) override;

 private:
  DeepLinkHandler() = default;
  ~DeepLinkHandler() override = default;

  static DeepLinkHandler* instance_;
};
