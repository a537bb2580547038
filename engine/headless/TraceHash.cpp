/*
 * Boils the director's scene graph, actions and timers down to one 64-bit number per frame, so two
 * runs can be compared. TraceHash hooks the end of the frame and calls compute, which sends a
 * StateWalk through a fresh hasher. The walk visits nodes first because it numbers them on the
 * way, and the later steps use those numbers to tell whether a target lies in the graph. Feeding
 * order matters: moving or adding an add call makes new hashes incomparable with stored ones.
 */
#include "headless/TraceHash.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>
#include <unordered_map>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "2d/Transition.h"
#include "actions/ActionManager.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "base/WallClockTargets.h"

namespace cocos2d {

void StateHasher::addBytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    _hash ^= bytes[i];
    _hash *= 1099511628211ull;
  }
}

// Hashes the bit pattern, not the numeric value: 0.0 and -0.0 compare equal but hash differently.
void StateHasher::add(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  addBytes(&bits, sizeof bits);
}

void StateHasher::add(int64_t value) { addBytes(&value, sizeof value); }

void StateHasher::add(uint64_t value) { addBytes(&value, sizeof value); }

// The length goes first to mark where the text ends; without it "ab" then "c" would feed the same
// bytes as "a" then "bc".
void StateHasher::add(const std::string& value) {
  add(static_cast<uint64_t>(value.size()));
  addBytes(value.data(), value.size());
}

namespace {

// Pointers differ between runs; nodes are named by their place in draw order instead.
class StateWalk {
 public:
  // Groups the actions by target once, so visit can look up a node's actions without scanning the
  // whole list; each group keeps the manager's order.
  StateWalk(Director* director, StateHasher& hasher) : _director(director), _hasher(hasher) {
    for (const ActionManager::ActionInfo& info : director->getActionManager()->actions()) {
      _actionsByTarget[info.target].push_back(info);
    }
  }

  void run() {
    visitRoot(_director->getRunningScene());
    visitRoot(_director->getNotificationNode());
    hashActionsOutsideTheGraph();
    hashTimers();
  }

 private:
  void visitRoot(Node* root) {
    _hasher.add(root != nullptr);
    if (!root) {
      return;
    }
    visit(root, 0);
    // The scenes a transition shows are drawn by it but are not its children.
    if (auto* transition = dynamic_cast<TransitionScene*>(root)) {
      visitRoot(transition->getOutScene());
      visitRoot(transition->getInScene());
    }
  }

  void visit(Node* node, int depth) {
    // A node reached a second time, by way of a transition for example, keeps its first number and
    // adds nothing.
    if (_indexOf.count(node) > 0) {
      return;
    }
    _indexOf[node] = static_cast<int64_t>(_indexOf.size());
    _hasher.add(depth);
    _hasher.add(node->getTag());
    _hasher.add(node->getLocalZOrder());
    _hasher.add(node->isVisible());
    _hasher.add(node->isRunning());
    _hasher.add(static_cast<int>(node->getOpacity()));
    const Mat4& transform = node->getNodeToParentTransform();
    for (float value : transform.m) {
      _hasher.add(value);
    }
    hashActionsOf(node);
    // Must come before the children are read, so that a pending reorder does not leave them in a
    // stale order.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    _hasher.add(static_cast<uint64_t>(children.size()));
    for (Node* child : children) {
      visit(child, depth + 1);
    }
  }

  void hashAction(const ActionManager::ActionInfo& info) {
    _hasher.add(info.tag);
    _hasher.add(info.duration);
    _hasher.add(info.elapsed);
    _hasher.add(info.paused);
  }

  void hashActionsOf(const Node* node) {
    auto found = _actionsByTarget.find(node);
    if (found == _actionsByTarget.end()) {
      _hasher.add(uint64_t{0});
      return;
    }
    _hasher.add(static_cast<uint64_t>(found->second.size()));
    for (const auto& info : found->second) {
      hashAction(info);
    }
  }

  void hashActionsOutsideTheGraph() {
    for (const ActionManager::ActionInfo& info : _director->getActionManager()->actions()) {
      // Actions of visited nodes were already hashed with their node, so this takes the rest and
      // needs both roots walked beforehand.
      if (_indexOf.count(info.target) == 0 && !isWallClockTarget(info.target)) {
        hashAction(info);
      }
    }
  }

  void hashTimers() {
    std::vector<Scheduler::TimerInfo> timers = _director->getScheduler()->timers();
    // Removed before the count is hashed, so these timers do not affect the result even by their
    // number.
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [](const Scheduler::TimerInfo& timer) { return isWallClockTarget(timer.target); }),
                 timers.end());
    _hasher.add(static_cast<uint64_t>(timers.size()));
    for (const Scheduler::TimerInfo& timer : timers) {
      auto found = _indexOf.find(static_cast<const Node*>(timer.target));
      // -1 marks a target outside the walked graph. The cast pointer is only a lookup key and is
      // not dereferenced, since it need not be a Node.
      _hasher.add(found == _indexOf.end() ? int64_t{-1} : found->second);
      if (!timer.bySelector) {
        _hasher.add(timer.key);
      }
      _hasher.add(timer.interval);
      _hasher.add(timer.delay);
      _hasher.add(timer.elapsed);
      _hasher.add(timer.repeat);
      _hasher.add(timer.timesExecuted);
      _hasher.add(timer.paused);
    }
    _hasher.add(static_cast<uint64_t>(_director->getScheduler()->updateTargetCount()));
  }

  Director* _director;
  StateHasher& _hasher;
  std::unordered_map<const Node*, std::vector<ActionManager::ActionInfo>> _actionsByTarget;
  std::unordered_map<const void*, int64_t> _indexOf;
};

}  // namespace

TraceHash::~TraceHash() { stop(); }

uint64_t TraceHash::compute(Director* director, const ExtraState& extra) {
  StateHasher hasher;
  StateWalk(director, hasher).run();
  if (extra) {
    extra(hasher);
  }
  return hasher.value();
}

// Ends a running trace first, so a failed start leaves this object stopped, with the earlier
// hashes still readable.
bool TraceHash::start(Director* director, const std::string& path) {
  stop();
  if (!director) {
    return false;
  }
  if (!path.empty()) {
    _file = std::fopen(path.c_str(), "w");
    if (!_file) {
      log("TraceHash: cannot write %s", path.c_str());
      return false;
    }
  }
  _director = director;
  _hashes.clear();
  _hookId = director->addFrameEndHook([this] { onFrameEnd(); });
  return true;
}

// A second call does nothing, as both pointers are cleared. The hook is removed through the
// director, which must therefore still exist, also when the destructor calls this.
void TraceHash::stop() {
  if (_director) {
    _director->removeFrameEndHook(_hookId);
    _hookId = 0;
    _director = nullptr;
  }
  if (_file) {
    std::fclose(_file);
    _file = nullptr;
  }
}

void TraceHash::onFrameEnd() {
  // Every frame starts from a new hasher, so a hash describes that frame alone and does not carry
  // earlier differences along.
  const uint64_t hash = compute(_director, _extra);
  if (_file) {
    std::fprintf(_file, "%" PRIu64 " %016" PRIx64 "\n", _director->getTotalFrames(), hash);
  }
  _hashes.push_back(hash);
}

}  // namespace cocos2d
