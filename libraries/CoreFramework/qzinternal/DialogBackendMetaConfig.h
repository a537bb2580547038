#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "qzinternal/DialogConnector.h"
#include "qzutil/DialogDelegate.h"

namespace qzinternal {

// The dialog pool: not a dialog itself, it picks for each prompt one of several other dialog
// modules ("backend.0", "backend.1", … up to the first gap), each as often as its
// "<module>.weight" says, in a shuffled round-robin order. It listens to its members and
// reports their clicks again, a frame later, under its own identifier.
class DialogBackendMetaConfig : public DialogConnector, public qzutil::DialogDelegate {
 public:
  // At most this many distinct members are asked in one check.
  static constexpr int kMaxAttempts = 2;

  DialogBackendMetaConfig(const std::string& moduleId, const std::string& backendType);
  ~DialogBackendMetaConfig() override;

  // False when no member has a weight above 0: the manager then puts a dummy in its place.
  bool create() override;
  bool requestDialog(qzutil::DialogRequestType type) override;
  bool checkShowDialog(qzutil::DialogRequestType type) override;
  void sendDialogButtonPressed(int button) override;
  void onDialogButtonClicked(const std::string& moduleId, int32_t button) override;

  const std::vector<std::string>& getMemberModules() const { return memberModules_; }
  const std::vector<std::string>& getPoolList() const { return poolList_; }
  const std::string& getCurrentModule() const { return currentModule_; }
  size_t getCursor() const { return cursor_; }
  int getAttempts() const { return attempts_; }

  // Every pool of the run shuffles with this one generator, seeded at each launch; it is kept
  // apart from the game's random numbers, on which replays depend, and a re-created pool draws
  // its next numbers.
  static std::mt19937& shuffleSource();

 private:
  // The manager that created this pool, while it is still alive.
  qzutil::DialogManager* liveOwner() const;

  std::vector<std::string> memberModules_;
  std::vector<std::string> poolList_;
  std::string currentModule_;
  size_t cursor_ = 0;
  int attempts_ = 0;
  // A pool that (through another pool) names itself would otherwise ask itself for ever.
  bool checking_ = false;
  qzutil::DialogManager* owner_ = nullptr;
  std::weak_ptr<const void> ownerLifetime_;
};

}  // namespace qzinternal
