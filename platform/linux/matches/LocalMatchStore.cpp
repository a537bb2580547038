#include "matches/LocalMatchStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/AtomicFile.h"
#include "wrapper/RecordFile.h"

namespace dfplatform {

namespace {

constexpr const char* kHex = "0123456789abcdef";

// The turn data as one word: "-" for none, else two hex digits a byte.
std::string toHex(const std::string& bytes) {
  if (bytes.empty()) return "-";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    text += kHex[c >> 4];
    text += kHex[c & 15];
  }
  return text;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool fromHex(const std::string& text, std::string& bytes) {
  bytes.clear();
  if (text == "-") return true;
  if (text.size() % 2 != 0) return false;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = hexDigit(text[i]);
    const int low = hexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes += static_cast<char>(high * 16 + low);
  }
  return true;
}

bool endsClean(std::istringstream& fields) {
  std::string rest;
  return !(fields >> rest);
}

}  // namespace

LocalMatchStore::LocalMatchStore(std::string path) : path_(std::move(path)) { load(); }

void LocalMatchStore::load() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::vector<LocalMatch> matches;
  long long counter = 0;
  bool damaged = false;
  std::string line;
  while (!damaged && std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "next") {
      damaged = !(fields >> counter) || !endsClean(fields) || counter < 0;
    } else if (kind == "match") {
      LocalMatch m;
      std::string hex;
      damaged = !(fields >> m.id >> m.activeSeat >> m.state >> m.variant >> hex) || !endsClean(fields) ||
                !isLocalMatchId(m.id) || m.activeSeat < 0 || m.activeSeat >= LocalMatch::kSeats ||
                (m.state != LocalMatch::kRunning && m.state != LocalMatch::kFinished) || !fromHex(hex, m.data);
      for (const LocalMatch& earlier : matches) damaged = damaged || earlier.id == m.id;
      if (!damaged) matches.push_back(std::move(m));
    } else {
      damaged = true;
    }
  }
  in.close();
  if (damaged) {
    setAsideDamagedFile(path_, "Local matches");
    return;
  }
  matches_ = std::move(matches);
  counter_ = counter;
}

bool LocalMatchStore::save(const std::vector<LocalMatch>& matches, long long counter) const {
  std::ostringstream text;
  text << "next " << counter << "\n";
  for (const LocalMatch& m : matches) {
    text << "match " << m.id << " " << m.activeSeat << " " << m.state << " " << m.variant << " " << toHex(m.data)
         << "\n";
  }
  return cocos2d::AtomicFile::write(path_, text.str());
}

const LocalMatch* LocalMatchStore::find(const std::string& id) const {
  for (const LocalMatch& m : matches_) {
    if (m.id == id) return &m;
  }
  return nullptr;
}

std::string LocalMatchStore::nextId() const {
  // Above every number handed out before and every one still kept.
  long long n = counter_ + 1;
  while (find("local-" + std::to_string(n))) ++n;
  return "local-" + std::to_string(n);
}

bool LocalMatchStore::put(const LocalMatch& match) {
  if (!isLocalMatchId(match.id) || match.activeSeat < 0 || match.activeSeat >= LocalMatch::kSeats) return false;
  // The match changed last goes to the end: it is the one a restart resumes.
  std::vector<LocalMatch> next;
  bool known = false;
  for (const LocalMatch& m : matches_) {
    if (m.id == match.id) {
      known = true;
    } else {
      next.push_back(m);
    }
  }
  next.push_back(match);
  long long counter = counter_;
  if (!known) {
    const std::string prefix = "local-";
    if (match.id.compare(0, prefix.size(), prefix) == 0) {
      const std::string number = match.id.substr(prefix.size());
      if (!number.empty() && number.size() < 18 && number.find_first_not_of("0123456789") == std::string::npos) {
        counter = std::max(counter, std::stoll(number));
      }
    }
  }
  if (!save(next, counter)) return false;
  matches_ = std::move(next);
  counter_ = counter;
  return true;
}

}  // namespace dfplatform
