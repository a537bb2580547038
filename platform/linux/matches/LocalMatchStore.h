#pragma once

#include <string>
#include <vector>

#include "matches/LocalMatch.h"

namespace dfplatform {

// The local match service's matches on disk. Written whole through a temporary file after
// every change; a damaged file is set aside as ".bak" with one log line and the service starts
// empty. Not thread-safe: the service runs on the main thread.
class LocalMatchStore {
 public:
  explicit LocalMatchStore(std::string path);

  const std::vector<LocalMatch>& matches() const { return matches_; }
  // Null when there is no match of that id.
  const LocalMatch* find(const std::string& id) const;
  // The next unused match id.
  std::string nextId() const;
  // Adds or replaces by id, the match then last in the list; false (nothing changes) for a bad id or when the file could not be
  // written.
  bool put(const LocalMatch& match);

 private:
  void load();
  bool save(const std::vector<LocalMatch>& matches, long long counter) const;

  std::string path_;
  std::vector<LocalMatch> matches_;
  long long counter_ = 0;
};

}  // namespace dfplatform
