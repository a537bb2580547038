#pragma once

#include <functional>
#include <string>
#include <vector>

// The one-time gold gift for phones and tablets of one maker's line: whether this device
// qualifies (its maker's name, or its model in a fixed table) and the payment itself.
class SpecialRewards {
 public:
  using DeviceFact = std::function<std::string()>;

  virtual ~SpecialRewards() = default;

  // Empties the model table and fills it again.
  static void init();
  // Adds a model for the rest of the run; an empty name is ignored.
  static void addXperiaDevice(const std::string& model);
  static bool isXperiaDevice();
  static bool isSamsungDevice() { return false; }
  // Also sets the gift and its texts once a device qualifies.
  static bool isRewardableDevice();
  static int getPlayerGoldReward() { return playerGoldReward_; }
  static std::string getRewardTextKey() { return rewardTextKey_; }
  // Pays the gift and marks it received, but only after isRewardableDevice found a gift to pay.
  static void rewardPlayer();

  static const std::vector<std::string>& getDeviceNames() { return xperiaDeviceNames_; }
  // Where the maker and model names come from (the platform's, when null); also forgets the
  // table and the gift, as at the start of a run.
  static void setDeviceFacts(DeviceFact vendor, DeviceFact model);

 private:
  static void fillTableIfEmpty();

  static std::vector<std::string> xperiaDeviceNames_;
  static int playerGoldReward_;
  static std::string rewardTextKey_;
};
