#pragma once

#include <memory>
#include <string>

#include "qzinternal/dialog/DialogBackendBase.h"

namespace qzbridge {

// An alert asking for a like on the game's social page; once liked, only a forced request
// shows it. Button numbers: 0 the like button, 1 back.
class DialogBackendFacebookLike : public DialogBackendBase {
 public:
  static std::shared_ptr<DialogBackend> create(const std::string& moduleId, const BackendData& data);
  DialogBackendFacebookLike(const std::string& moduleId, const BackendData& data);

  bool hasLiked() const { return mHasLikeButtonPressed; }

 protected:
  bool mayShow(int requestType) override;
  void onPositiveButtonClicked() override;
  void onCancelButtonClicked() override { report(1); }
  std::string setupLines() const override;

 private:
  static bool loadPreferencesData(const BackendData& data);
  static void savePreferencesData(bool liked);

  std::string mFacebookUrl;
  bool mHasLikeButtonPressed = false;
};

}  // namespace qzbridge
