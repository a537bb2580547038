#pragma once

#include <cstdint>
#include <string>

class DataInputStream;

namespace dunefront {

class AchievementManager;
class PlayerProfile;

// The byte layouts of "user.sav" and "onlinecfg.sav", in memory. Readers return false for a
// file that is cut short or whose counts promise more than it holds; the profile may then be
// partly overwritten, so callers read into a scratch copy first (see PlayerProfile::loadFrom).
class ProfileFiles {
 public:
  static constexpr int kUserVersion = 12;
  static const char* const kUserFileName;
  static const char* const kOnlineConfigFileName;

  static std::string writeUser(const PlayerProfile& profile, const AchievementManager& achievements);
  static std::string writeOnlineConfig(const PlayerProfile& profile);

  static bool readUser(const std::string& bytes, PlayerProfile& profile, AchievementManager& achievements);
  static bool readOnlineConfig(const std::string& bytes, PlayerProfile& profile);

  // Signed decimal as the profile stores times: leading blanks skipped, 0 when no number.
  static int64_t parseTextNumber(const std::string& text);

 private:
  static bool readUserFields(DataInputStream& in, PlayerProfile& profile, AchievementManager& achievements);
  static void readLegacyAchievements(DataInputStream& in, AchievementManager& achievements);
};

}  // namespace dunefront
