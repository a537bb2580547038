/*
 * Turns calls through the recording thunks into a log, picks their return values and sends results
 * back to the game's managers. A thunk is a plain function without an object, so it fills a
 * BridgeCall through capture and hands it to the static record, which finds the bridge through
 * active(). Answers must be scripted before the call that needs them, and a service configured
 * before fire() can reach its receiver.
 */
#include "RecordingBridge.h"

#include <cstring>
#include <memory>

#include "qzinternal/NativeMessageHandler.h"
#include "wrapper/BackendDictionary.h"
#include "wrapper/FrameworkWrapper.h"

namespace dftest {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
  // Without the size check a text shorter than the suffix would wrap the subtraction and make
  // compare throw.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "AdManager_configure" belongs to the service "AdManager".
std::string serviceOf(const std::string& function) { return function.substr(0, function.find('_')); }

// The line break keeps the two parts apart; an empty module id makes the key that stands for every
// module.
std::string answerKey(const std::string& function, const std::string& moduleId) { return function + "\n" + moduleId; }

}  // namespace

std::string BridgeCall::line() const {
  std::string text = function;
  if (!moduleId.empty()) text += " " + moduleId;
  for (const std::string& t : texts) text += " " + t;
  for (long long n : numbers) text += " " + std::to_string(n);
  for (long long length : byteLengths) text += " bytes:" + std::to_string(length);
  return text;
}

RecordingBridge::RecordingBridge() { active() = this; }

RecordingBridge::~RecordingBridge() {
  // Backwards, because a table installed twice saved the recording functions the second time; the
  // first save, restored last, holds the functions from before the test.
  for (auto restore = restorers_.rbegin(); restore != restorers_.rend(); ++restore) (*restore)();
  if (active() == this) active() = nullptr;
}

RecordingBridge*& RecordingBridge::active() {
  static RecordingBridge* bridge = nullptr;
  return bridge;
}

std::vector<std::string> RecordingBridge::lines(const std::string& prefix) const {
  std::vector<std::string> result;
  for (const BridgeCall& call : calls_) {
    if (call.function.compare(0, prefix.size(), prefix) == 0) result.push_back(call.line());
  }
  return result;
}

void RecordingBridge::answer(const std::string& function, long long number) { answer(function, "", number); }

void RecordingBridge::answer(const std::string& function, const std::string& moduleId, long long number) {
  answers_[answerKey(function, moduleId)].number = number;
}

void RecordingBridge::answerText(const std::string& function, const std::string& text) {
  // Number and text share one entry, so a text scripted alone for a createModule also turns its
  // number from the default 1 into 0.
  answers_[answerKey(function, "")].text = text;
}

RecordingBridge::Dictionary RecordingBridge::dictionary(const std::string& moduleId) const {
  auto found = dictionaries_.find(moduleId);
  return found == dictionaries_.end() ? Dictionary() : found->second;
}

int RecordingBridge::receiverId(const std::string& service) const {
  auto found = receivers_.find(service);
  return found == receivers_.end() ? 0 : found->second;
}

void RecordingBridge::fire(const std::string& service, int messageId, const std::string& moduleId,
                           const std::vector<std::string>& arguments, const std::vector<char>& bytes) const {
  // The handler gets a heap copy, not the caller's buffer; empty bytes go as null with size 0.
  char* data = nullptr;
  if (!bytes.empty()) {
    data = new char[bytes.size()];
    std::memcpy(data, bytes.data(), bytes.size());
  }
  qzinternal::NativeMessageHandler::fireNativeCallback(receiverId(service), messageId, moduleId, arguments,
                                                       bytes.size(), data);
}

RecordingBridge::Answer RecordingBridge::answerFor(const BridgeCall& call) const {
  for (const std::string& moduleId : {call.moduleId, std::string()}) {
    auto found = answers_.find(answerKey(call.function, moduleId));
    if (found != answers_.end()) return found->second;
  }
  Answer fallback;
  // A backend class the bridge can create, unless the script says otherwise.
  if (endsWith(call.function, "_createModule")) fallback.number = 1;
  return fallback;
}

RecordingBridge::Answer RecordingBridge::record(BridgeCall call) {
  RecordingBridge* bridge = active();
  if (!bridge) return Answer();
  if (endsWith(call.function, "_configure") && !call.numbers.empty()) {
    bridge->receivers_[serviceOf(call.function)] = static_cast<int>(call.numbers.front());
  }
  if (endsWith(call.function, "_createModule")) {
    // As the platform bridge does: the backend takes the dictionary, which is then cleared.
    bridge->dictionaries_[call.moduleId] = dfplatform::BackendDictionary::current();
    FrameworkWrapper_clearDictionary();
  }
  // Chosen before the observer runs: an answer the observer scripts counts from the next call on.
  const Answer answer = bridge->answerFor(call);
  bridge->calls_.push_back(std::move(call));
  if (bridge->observer_) {
    // A copy: the observer may call the bridge again.
    const BridgeCall seen = bridge->calls_.back();
    bridge->observer_(seen);
  }
  return answer;
}

// The index counts all arguments, not just texts: for the arguments (7, "a") the module id stays
// empty and "a" goes to texts. A null text is kept as an empty one.
void RecordingBridge::capture(BridgeCall& call, size_t index, const char* text) {
  const std::string value = text ? text : "";
  if (index == 0) {
    call.moduleId = value;
  } else {
    call.texts.push_back(value);
  }
}

}  // namespace dftest
