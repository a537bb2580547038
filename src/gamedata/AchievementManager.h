#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "gamedata/BaseAchievementData.h"
#include "gamedata/IncrementalAchievementData.h"

class DataInputStream;
class DataOutputStream;

namespace dunefront {

// The local table of achievements: what the conditions unlock and count, what the profile file
// keeps and what the achievements screen lists.
class AchievementManager {
 public:
  // How reading the achievements block of the profile ended.
  enum class LoadResult {
    Complete,
    // A record of a type this build does not know: its length is unknown, so nothing after it
    // can be read safely and the remaining entries keep their state.
    StoppedAtUnknownType,
    // The count promises more records than the stream holds.
    Damaged,
  };

  AchievementManager() { init(); }
  ~AchievementManager();

  static AchievementManager* sharedInstance();
  static void purgeInstance();

  void init();

  template <class T>
  T* getAchievementByID(const std::string& id) const {
    static_assert(std::is_base_of<BaseAchievementData, T>::value, "an achievement type");
    for (BaseAchievementData* entry : achievements_)
      if (entry->hasId(id)) return dynamic_cast<T*>(entry);
    return nullptr;
  }

  void unlockAchievement(const std::string& id);
  // The counter after the step, or -1 when no counting achievement has that id.
  int incrementAchievement(const std::string& id);
  int achievementsUnlocked() const;
  std::vector<BaseAchievementData*> getFilteredAchievementData() const;
  static bool compareBasicAchievementData(const BaseAchievementData* a, const BaseAchievementData* b);

  const std::vector<BaseAchievementData*>& getAchievementData() const { return achievements_; }
  void addAchievement(BaseAchievementData* entry);
  // Hands ownership of the removed entry back to the caller.
  void removeAchievement(BaseAchievementData* entry);
  void removeAchievement(const std::string& id);

  void save(DataOutputStream* stream) const;
  LoadResult load(DataInputStream* stream, int version);

 private:
  void clear();

  std::vector<BaseAchievementData*> achievements_;
  static std::unique_ptr<AchievementManager> instance;
};

}  // namespace dunefront
