/*
 * Builds savegame file names, checks which files exist and deletes them. Level saves are named by
 * level and slot, match saves by an escaped match id. Both kinds become full paths in
 * pathInWritableDir, so checking and deleting look in the same place.
 */
#include <cstdio>

#include "base/Log.h"
#include "gamedata/CampaignData.h"
#include "gamedata/Utility.h"
#include "platform/FileUtils.h"

namespace dunefront {

namespace {

std::string pathInWritableDir(const std::string& name) {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  return files->getSuitableFOpen(files->getWritablePath() + name);
}

bool opensForReading(const std::string& path) {
  // Presence is tested by opening the file, so one that exists but cannot be read counts as
  // absent, and removeIfPresent leaves it alone.
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return false;
  std::fclose(file);
  return true;
}

void removeIfPresent(const std::string& path) {
  if (opensForReading(path)) std::remove(path.c_str());
}

bool isSafeMatchIdChar(char c) {
  // The percent sign is not in this set, so it gets escaped too and cannot be confused with an
  // escape that getTBMPSavegameName writes.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::string Utility::getSavegameName(int levelId, int slot) {
  return "level" + std::to_string(levelId) + "-" + std::to_string(slot) + ".sav";
}

bool Utility::isSavegameAvailable(int levelId, int slot) {
  return opensForReading(pathInWritableDir(getSavegameName(levelId, slot)));
}

void Utility::removeSavegame(int levelId, int slot) { removeSavegame(getSavegameName(levelId, slot)); }

void Utility::removeSavegame(const std::string& name) {
  cocos2d::log("Utility::removeSavegame(int levelId: %s)", name.c_str());
  removeIfPresent(pathInWritableDir(name));
}

std::string Utility::getTBMPSavegameName(const std::string& matchId) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string name = "match_";
  for (char c : matchId) {
    if (isSafeMatchIdChar(c)) {
      name += c;
      continue;
    }
    // Where char is signed, a byte above 127 would be negative and index outside kHex. As an
    // example, "a/b" becomes "match_a%2Fb.sav".
    const unsigned char byte = static_cast<unsigned char>(c);
    name += '%';
    name += kHex[byte >> 4];
    name += kHex[byte & 0x0F];
  }
  return name + ".sav";
}

std::string Utility::getTBMPSavegameFilepath(const std::string& matchId) {
  return pathInWritableDir(getTBMPSavegameName(matchId));
}

void Utility::removeTBMPSavegame(const std::string& matchId) { removeIfPresent(getTBMPSavegameFilepath(matchId)); }

std::vector<std::string> Utility::getAllAvailableSavegames() {
  std::vector<std::string> names;
  for (const CampaignData& campaign : sCampaignData) {
    for (int levelId : campaign.levelIds) {
      // Only slot 0 of each campaign level is looked at.
      if (!isSavegameAvailable(levelId, 0)) continue;
      const std::string name = getSavegameName(levelId, 0);
      cocos2d::log("Utility::getAllAvailableSavegames() - %s", name.c_str());
      names.push_back(name);
    }
  }
  // Added without checking for the file, so the list is never empty and this name comes last.
  names.push_back("user.sav");
  return names;
}

}  // namespace dunefront
