#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "qzinternal/manager/Backend.h"

namespace dftest {

// What the fake backends were asked, one line per call: "<module> <selector> <arguments>", in
// call order. Getters answer from `answers` (0, false or "" when not set). Main thread only.
struct BackendJournal {
  static BackendJournal& get();

  std::vector<std::string> lines;
  std::map<std::string, long long> answers;
  std::map<std::string, std::string> textAnswers;
  // The settings each fake was built with, by module id.
  std::map<std::string, qzbridge::BackendData> data;

  void clear() {
    lines.clear();
    answers.clear();
    textAnswers.clear();
    data.clear();
  }
  long long answer(const std::string& selector) const {
    auto found = answers.find(selector);
    return found == answers.end() ? 0 : found->second;
  }
};

inline void describe(std::ostream& out, const std::string& text) { out << " '" << text << "'"; }
inline void describe(std::ostream& out, const qzbridge::Data& bytes) { out << " bytes:" << bytes.size(); }
inline void describe(std::ostream& out, const std::optional<qzbridge::Data>& bytes) {
  if (bytes) {
    describe(out, *bytes);
  } else {
    out << " none";
  }
}
inline void describe(std::ostream& out, bool flag) { out << ' ' << (flag ? "true" : "false"); }
template <class Number>
void describe(std::ostream& out, Number number) {
  out << ' ' << number;
}

// The base of every fake: keeps its module id and records calls under it.
class FakeBackendBase {
 public:
  FakeBackendBase(const std::string& moduleId, const qzbridge::BackendData& data) : moduleId_(moduleId) {
    BackendJournal::get().data[moduleId] = data;
  }

 protected:
  template <class... Arguments>
  void note(const char* selector, const Arguments&... arguments) const {
    std::ostringstream line;
    line << moduleId_ << ' ' << selector;
    (describe(line, arguments), ...);
    BackendJournal::get().lines.push_back(line.str());
  }
  long long answer(const char* selector) const { return BackendJournal::get().answer(selector); }

 private:
  std::string moduleId_;
};

// Registers every fake under its class name ("FakeAdBackend", ...).
void registerFakeBackends();

}  // namespace dftest
