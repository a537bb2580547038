/*
 * Reads the fields of a match file in their stored order through one stream and stops at the first
 * that cannot be right, closing the stream on each way out once it is open. Members are filled as
 * the reading goes, so they describe a whole header only after kRead. A file that was refused can
 * then be renamed by keepAside.
 */
#include "scenes/MatchDataHeader.h"

#include <cstdio>

#include "core/DataInputStream.h"
#include "gamedata/LevelData.h"
#include "platform/FileUtils.h"

namespace {

// The least a participant entry takes: an empty id's length and the faction.
constexpr size_t kMinPairBytes = 8;

}  // namespace

MatchDataHeader::Result MatchDataHeader::read(const std::string& path, std::string& reason) {
  if (!cocos2d::FileUtils::getInstance()->isFileExist(path)) return Result::kMissing;
  DataInputStream* in = DataInputStream::createWithFileName(path);
  if (in == nullptr) return Result::kMissing;
  factions.clear();
  auto refuse = [&](const std::string& why) {
    in->close();
    reason = why;
    return Result::kRefused;
  };
  version = in->readInt32();
  if (in->hasFailed()) return refuse("shorter than its version");
  if (version > kPlausibleVersions) return refuse("version " + std::to_string(version) + " is no match file's");
  if (version > kVersion) {
    in->close();
    return Result::kNewer;
  }
  if (version < 1) return refuse("version " + std::to_string(version) + " is no match file's");
  levelId = in->readInt32();
  if (in->hasFailed()) return refuse("cut short in its header");
  if (dunefront::LevelData::getLevelDataById(levelId) == nullptr) {
    return refuse("level " + std::to_string(levelId) + " is not known");
  }
  if (!settings.read(in, version)) return refuse("its start settings are refused");
  winnerId = in->readSizedString();
  if (in->hasFailed()) return refuse("the winner's id runs past the end");
  int count = in->readInt32();
  if (in->hasFailed()) return refuse("cut short before its participants");
  if (count < 0) count = 0;
  // Dividing the remaining bytes avoids the overflow that multiplying the count could bring: with
  // 20 bytes left at most 2 entries pass, and a count of 3 is refused before the loop.
  if (static_cast<size_t>(count) > in->getRemaining() / kMinPairBytes) {
    return refuse(std::to_string(count) + " participants in " + std::to_string(in->getRemaining()) + " bytes");
  }
  for (int i = 0; i < count; ++i) {
    std::string id = in->readSizedString();
    const int faction = in->readInt32();
    if (in->hasFailed()) return refuse("cut short in participant " + std::to_string(i));
    factions.emplace_back(std::move(id), faction);
  }
  in->close();
  return Result::kRead;
}

bool MatchDataHeader::keepAside(const std::string& path) {
  const std::string aside = asidePath(path);
  // An earlier refused copy is removed first, as rename does not replace an existing target on
  // every platform.
  std::remove(aside.c_str());
  return std::rename(path.c_str(), aside.c_str()) == 0;
}
