#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dunefront {

struct FactionData {
  int id = 0;
  std::string suffix;
  std::string nameKey;
  // The display text of nameKey, looked up when the file is read.
  std::string name;
  // Template ids of the faction's multiplayer reinforcements.
  std::vector<int> reinforcements;

  template <class V>
  void fields(V& v) {
    v.i32("id", id);
    v.str("suffix", suffix);
    v.str("nameKey", nameKey);
    v.templateRefList("reinforcements", reinforcements);
  }

  // Turns a text key into display text when factions are read; the default keeps the key.
  static void setTextLookup(std::function<std::string(const std::string&)> lookup);
  static std::string lookUpText(const std::string& key);
  static const FactionData* get(int id);
};

// The first record of an id stays; a later one of the same id is dropped.
extern std::map<int, std::unique_ptr<FactionData>> factionMap;

}  // namespace dunefront
