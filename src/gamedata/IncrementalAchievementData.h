#pragma once

#include "gamedata/BaseAchievementData.h"

namespace dunefront {

// An achievement earned by reaching a count; reaching the target unlocks it, and a smaller
// count later never locks it again.
class IncrementalAchievementData : public BaseAchievementData {
 public:
  void setCurrentValue(int value);
  void incrementValue();
  int getCurrentValue() const { return current_; }
  void setMaxValue(int target) { target_ = target; }
  int getMaxValue() const { return target_; }

  void save(DataOutputStream* stream) override;
  void load(DataInputStream* stream, int version) override;
  int getTyp() const override { return 1; }

 private:
  int current_ = 0;
  int target_ = 0;
};

}  // namespace dunefront
