/*
 * Decides from the maker's name or the model whether the device earns the gift, and pays it. State
 * is static and filled on demand: the model table on first use, the amount and text key when
 * isRewardableDevice succeeds. That call therefore has to come before the getters are read or
 * rewardPlayer is called. The two sources of device names can be replaced, which also resets the
 * rest of the state.
 */
#include "util/SpecialRewards.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/Log.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/Framework.h"

std::vector<std::string> SpecialRewards::xperiaDeviceNames_;
int SpecialRewards::playerGoldReward_ = 0;
std::string SpecialRewards::rewardTextKey_;

namespace {

constexpr int kGift = 5000;
const char* const kTextKey = "T_XPERIA_REWARDS_POPUP_TEXT";

// Model identifiers as the devices report them, letter case included ("S0-03C" carries a zero).
const char* const kModels[] = {
    "IS11S",       "SO-02C",      "SO-03D", "IS12S",  "LT26w",  "LT15a",  "LT15i",  "SO-01C", "LT18a",  "LT18i",
    "WT19a",       "WT19i",       "WT18i",  "MT11a",  "MT11i",  "MT15a",  "MT15i",  "MT16a",  "MT16i",  "E15a",
    "E15i",        "E16i",        "X10a",   "X10i",   "SO-01B", "E10a",   "E10i",   "MK16a",  "SK17i",  "U20a",
    "U20i",        "ST17a",       "ST17i",  "ST15a",  "ST15i",  "S51SE",  "ST18a",  "ST18i",  "S0-03C", "R800a",
    "R800at",      "R800i",       "R800x",  "SO-01D", "Z1i",    "LT22i",  "LT26i",  "ST25a",  "ST25i",  "LT28at",
    "LT28i",       "SGPT111US/S", "SG1",    "ST21a",  "ST21i",  "ST21a2", "ST21i2", "MT27i",  "ST23a",  "ST23i",
    "ST27a",       "ST27i",       "LT29i",  "SO-04D", "LT30a",  "LT30at", "LT30p",  "LT25h",  "LT25c",  "SO-01e",
    "ST26i",       "ST26a",       "C1504",  "C1505",  "C1604",  "C1605",  "C6602",  "C6603",  "C6606",  "C6616",
    "L36h",        "SO-02E",      "C6502",  "C6503",  "C6506",  "L35h",   "SGP321", "SGP351", "SGP361", "SGP341",
    "SGP311_(16)", "SGP311_(32)", "SO-03E", "C5302",  "C5303",  "C5306",  "M35c",   "M35h",   "M35t",   "C2104",
    "C2105",       "S36h",        "C5502",  "C5503",  "M36h",   "SO-04E", "C1904",  "C1905",  "C2004",  "C2005",
    "C6902",       "C6903",       "C6906",  "C6916",  "C6943",  "C6802",  "C6806",  "C6833",  "C6843",  "XL39h",
};

// The replaceable source of the maker's name. It starts empty, and vendorName then asks the
// platform; modelSource works the same way for the model.
SpecialRewards::DeviceFact& vendorSource() {
  static SpecialRewards::DeviceFact source;
  return source;
}

SpecialRewards::DeviceFact& modelSource() {
  static SpecialRewards::DeviceFact source;
  return source;
}

std::string vendorName() { return vendorSource() ? vendorSource()() : qzutil::Framework::getVendorName(); }
std::string modelName() { return modelSource() ? modelSource()() : qzutil::Framework::getDeviceName(); }

}  // namespace

void SpecialRewards::init() { xperiaDeviceNames_.assign(std::begin(kModels), std::end(kModels)); }

void SpecialRewards::fillTableIfEmpty() {
  if (xperiaDeviceNames_.empty()) init();
}

void SpecialRewards::addXperiaDevice(const std::string& model) {
  // The fixed models go in first. If the new name went into an empty table, the table would no
  // longer count as empty and the fixed models would never be loaded.
  fillTableIfEmpty();
  if (model.empty()) return;
  xperiaDeviceNames_.push_back(model);
}

bool SpecialRewards::isXperiaDevice() {
  const std::string vendor = vendorName();
  // The maker's name settles it without the table. Only these two spellings count; one in capitals
  // falls through to the model check.
  if (vendor.find("Sony") != std::string::npos || vendor.find("sony") != std::string::npos) return true;
  fillTableIfEmpty();
  const std::string model = modelName();
  // The whole name must match, letter case included: "LT26i" is found, "lt26i" is not.
  return std::find(xperiaDeviceNames_.begin(), xperiaDeviceNames_.end(), model) != xperiaDeviceNames_.end();
}

bool SpecialRewards::isRewardableDevice() {
  if (!isXperiaDevice()) return false;
  // Success has a side effect: the gift goes from 0 to 5000 and the text key is set. Whether the
  // player already received the gift is not looked at here.
  playerGoldReward_ = kGift;
  rewardTextKey_ = kTextKey;
  return true;
}

void SpecialRewards::rewardPlayer() {
  // Setting the one-time flag without paying would lose the gift for good.
  if (playerGoldReward_ <= 0) {
    cocos2d::log("SpecialRewards: no gift to pay before the device qualified; nothing paid or marked");
    return;
  }
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  // The gold and the flag are both set before the single save, so they are stored together.
  profile->addGold(playerGoldReward_);
  profile->setReceivedSpecialReward();
  profile->save();
}

void SpecialRewards::setDeviceFacts(DeviceFact vendor, DeviceFact model) {
  vendorSource() = std::move(vendor);
  modelSource() = std::move(model);
  // The next device query refills the table with the fixed models; names added by addXperiaDevice
  // are lost.
  xperiaDeviceNames_.clear();
  playerGoldReward_ = 0;
  rewardTextKey_.clear();
}
