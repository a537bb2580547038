#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qzinternal {
struct AdBridge;
struct AnalyticsBridge;
struct BillingBridge;
struct DialogBridge;
struct ExpansionFileBridge;
struct InputBridge;
struct InterstitialBridge;
struct VirtualCurrencyBridge;
struct MoreGamesBridge;
struct MultiplayerBridge;
struct CloudStorageBridge;
struct SocialGamingBridge;
}  // namespace qzinternal

namespace dftest {

// Fills a service's bridge table with recording functions (RecordingBridgeTables.cpp).
void fillRecording(qzinternal::AdBridge& table);
void fillRecording(qzinternal::AnalyticsBridge& table);
void fillRecording(qzinternal::BillingBridge& table);
void fillRecording(qzinternal::DialogBridge& table);
void fillRecording(qzinternal::ExpansionFileBridge& table);
void fillRecording(qzinternal::InputBridge& table);
void fillRecording(qzinternal::InterstitialBridge& table);
void fillRecording(qzinternal::VirtualCurrencyBridge& table);
void fillRecording(qzinternal::MoreGamesBridge& table);
void fillRecording(qzinternal::MultiplayerBridge& table);
void fillRecording(qzinternal::CloudStorageBridge& table);
void fillRecording(qzinternal::SocialGamingBridge& table);

// One call a connector made into a bridge: the entry function's name, the module id (its first
// text), then the other texts, the numbers (bools as 0 or 1) and the byte lengths in argument
// order. Texts are the `const char*` arguments, so a table types its byte buffers as another
// pointer (`const unsigned char*`); a buffer's length is the number passed just before it.
struct BridgeCall {
  std::string function;
  std::string moduleId;
  std::vector<std::string> texts;
  std::vector<long long> numbers;
  std::vector<long long> byteLengths;

  // "AdManager_setAdVisiblity MyAds 1": the function, the module id, texts, numbers, "bytes:N".
  std::string line() const;
};

// Stands in for the platform bridges in tests. install<Table>() fills a service's bridge table
// with functions that record every call in order, answer getters from a script and keep the
// dictionary each module hands over at createModule; the destructor puts the tables back.
// Answers travel as the platform's would: fire() goes through the native-message handler, so
// they reach the manager one frame later.
//
// Adding a service: declare fillRecording for its table above and define it in
// RecordingBridgeTables.cpp, one bind line per slot under its entry function's name.
class RecordingBridge {
 public:
  using Dictionary = std::map<std::string, std::string>;

  RecordingBridge();
  ~RecordingBridge();
  RecordingBridge(const RecordingBridge&) = delete;
  RecordingBridge& operator=(const RecordingBridge&) = delete;

  template <class Table>
  void install() {
    Table& current = Table::current();
    const Table saved = current;
    fillRecording(current);
    restorers_.push_back([saved] { Table::current() = saved; });
  }

  const std::vector<BridgeCall>& calls() const { return calls_; }
  // Every call as its line; or only those of functions whose name starts with prefix.
  std::vector<std::string> lines(const std::string& prefix = "") const;
  void clearCalls() { calls_.clear(); }
  // Sees each call just after it is recorded, while the caller is still inside it.
  void setObserver(std::function<void(const BridgeCall&)> observer) { observer_ = std::move(observer); }

  // What a getter (or createModule, which answers true unless told) returns, for every
  // module or for one; a module's own answer wins.
  void answer(const std::string& function, long long number);
  void answer(const std::string& function, const std::string& moduleId, long long number);
  void answerText(const std::string& function, const std::string& text);

  // The settings the module handed over at its last createModule (empty when none).
  Dictionary dictionary(const std::string& moduleId) const;
  // The receiver id a service's bridge was last configured with ("AdManager"), 0 when never.
  int receiverId(const std::string& service) const;
  // Reports a result to the service's manager, as the platform's backend would.
  void fire(const std::string& service, int messageId, const std::string& moduleId,
            const std::vector<std::string>& arguments, const std::vector<char>& bytes = {}) const;

  // Points the table slot Slot at a recording function named function.
  template <auto Slot, class Table>
  static void bind(Table& table, const char* function);

 private:
  struct Answer {
    long long number = 0;
    std::string text;
  };
  template <class SlotType, SlotType Slot>
  struct Thunk;

  static RecordingBridge*& active();
  static Answer record(BridgeCall call);
  Answer answerFor(const BridgeCall& call) const;

  template <class Result>
  static Result convert(const Answer& answer) {
    if constexpr (std::is_same_v<Result, std::string>) {
      return answer.text;
    } else {
      return static_cast<Result>(answer.number);
    }
  }

  static void capture(BridgeCall& call, size_t index, const char* text);
  template <class T>
  static void capture(BridgeCall& call, size_t, T value) {
    if constexpr (std::is_pointer_v<T>) {
      call.byteLengths.push_back(call.numbers.empty() ? 0 : call.numbers.back());
    } else {
      call.numbers.push_back(static_cast<long long>(value));
    }
  }

  std::vector<BridgeCall> calls_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, Dictionary> dictionaries_;
  std::map<std::string, int> receivers_;
  std::vector<std::function<void()>> restorers_;
  std::function<void(const BridgeCall&)> observer_;
};

template <class Table, class Result, class... Arguments, Result (*Table::*Slot)(Arguments...)>
struct RecordingBridge::Thunk<Result (*Table::*)(Arguments...), Slot> {
  static const char*& name() {
    static const char* function = "";
    return function;
  }
  static Result call(Arguments... arguments) {
    BridgeCall recorded;
    recorded.function = name();
    size_t index = 0;
    (capture(recorded, index++, arguments), ...);
    [[maybe_unused]] const Answer answer = record(std::move(recorded));
    if constexpr (!std::is_void_v<Result>) return convert<Result>(answer);
  }
};

template <auto Slot, class Table>
void RecordingBridge::bind(Table& table, const char* function) {
  using Recorder = Thunk<decltype(Slot), Slot>;
  Recorder::name() = function;
  table.*Slot = &Recorder::call;
}

}  // namespace dftest
