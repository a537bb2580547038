/*
 * Spreads dialog prompts over several member modules. create() reads the pool's settings,
 * registers as a delegate of its members and builds a shuffled list in which a module may occur
 * more than once. checkShowDialog() walks that list from a cursor kept between calls and leaves
 * the member it settled on in currentModule_, which requestDialog() and sendDialogButtonPressed()
 * then address. Members are reached through the owning manager, not directly, and liveOwner() must
 * confirm that it still exists.
 */
#include "qzinternal/DialogBackendMetaConfig.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/Log.h"
#include "qzinternal/MetaPool.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/Convert.h"
#include "qzutil/DialogManager.h"

namespace qzinternal {

namespace {

std::string setting(const std::map<std::string, std::string>& settings, const std::string& key) {
  auto found = settings.find(key);
  return found == settings.end() ? std::string() : found->second;
}

}  // namespace

DialogBackendMetaConfig::DialogBackendMetaConfig(const std::string& moduleId, const std::string& backendType)
    : DialogConnector(moduleId, backendType, "", PlatformData()) {}

DialogBackendMetaConfig::~DialogBackendMetaConfig() {
  // Through the manager that owns this pool and only while it lives: during its destruction
  // the delegate lists go with it, and asking the singleton instead could make a new manager.
  qzutil::DialogManager* owner = liveOwner();
  if (!owner) return;
  for (const std::string& member : memberModules_) owner->removeDelegate(this, member);
}

std::mt19937& DialogBackendMetaConfig::shuffleSource() {
  static std::mt19937 source = metapool::launchSeededSource();
  return source;
}

// owner_ is a plain pointer, so the token decides whether it may be used. Before create() the
// token is empty and counts as expired, which also gives null.
qzutil::DialogManager* DialogBackendMetaConfig::liveOwner() const {
  return ownerLifetime_.expired() ? nullptr : owner_;
}

bool DialogBackendMetaConfig::create() {
  qzutil::DialogManager* manager = qzutil::DialogManager::sharedInstance();
  owner_ = manager;
  ownerLifetime_ = manager->lifetimeToken();

  const auto settings = manager->getBackendData(getModuleIdentifier());
  std::vector<int> weights;
  for (const std::string& member : metapool::listedModules(settings)) {
    if (member == getModuleIdentifier()) {
      cocos2d::log("Warning: Dialog pool %s lists itself and skips that entry", member.c_str());
      continue;
    }
    // A name without a module has no type and stays: each check of it fails with a log line.
    if (manager->getModuleType(member) == "dummy") continue;
    // Names and weights are matched by index in buildPool(), so both lists must grow together; the
    // skips above come before either push.
    memberModules_.push_back(member);
    weights.push_back(qzutil::convertOrZero<int32_t>(setting(settings, member + ".weight")));
    manager->addDelegate(this, member);
  }

  poolList_ = metapool::buildPool(memberModules_, weights);
  if (poolList_.empty()) return false;
  metapool::shuffle(poolList_, shuffleSource());
  cursor_ = 0;
  currentModule_ = poolList_.front();
  // Counts different modules, not entries: a pool of A, A, A, B allows 2 attempts, a pool of A, A
  // only 1. checkShowDialog() relies on this bound to end its loop.
  const std::set<std::string> distinct(poolList_.begin(), poolList_.end());
  attempts_ = static_cast<int>(std::min<size_t>(kMaxAttempts, distinct.size()));
  return true;
}

bool DialogBackendMetaConfig::checkShowDialog(qzutil::DialogRequestType type) {
  qzutil::DialogManager* owner = liveOwner();
  if (attempts_ == 0 || poolList_.empty() || !owner || checking_) return false;
  checking_ = true;
  std::vector<std::string> tried;
  int left = attempts_;
  bool shown = false;
  while (left > 0) {
    currentModule_ = poolList_[cursor_];
    cursor_ = (cursor_ + 1) % poolList_.size();
    // A repeated entry moves the cursor but uses up no attempt. With A, A, B and the cursor at 0,
    // a refusal by A leaves one attempt, the second A is skipped, B is asked, and the cursor is
    // back at 0.
    if (std::find(tried.begin(), tried.end(), currentModule_) != tried.end()) continue;
    if (owner->checkShowDialog(type, currentModule_)) {
      shown = true;
      break;
    }
    tried.push_back(currentModule_);
    --left;
  }
  checking_ = false;
  return shown;
}

bool DialogBackendMetaConfig::requestDialog(qzutil::DialogRequestType type) {
  if (!checkShowDialog(type)) return false;
  // The check has applied the caller's condition already.
  qzutil::DialogManager* owner = liveOwner();
  return owner && owner->requestDialog(qzutil::DIALOG_REQUEST_ALWAYS, currentModule_);
}

// The press goes to the member of the last check; before any check that is the first pool entry,
// set by create().
void DialogBackendMetaConfig::sendDialogButtonPressed(int button) {
  if (qzutil::DialogManager* owner = liveOwner()) {
    owner->sendDialogButtonPressed(button, currentModule_);
  }
}

void DialogBackendMetaConfig::onDialogButtonClicked(const std::string&, int32_t button) {
  qzutil::DialogManager* owner = liveOwner();
  if (!owner || owner->getReceiverId() <= 0) return;
  NativeMessageHandler::fireNativeCallback(owner->getReceiverId(), qzutil::DialogManager::kMessageButtonPressed,
                                           getModuleIdentifier(), {qzutil::toString(button)}, 0, nullptr);
}

}  // namespace qzinternal
