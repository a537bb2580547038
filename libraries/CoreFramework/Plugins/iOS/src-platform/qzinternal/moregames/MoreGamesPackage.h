#pragma once

#include <string>

namespace qzbridge {

// Installs a downloaded more-games archive as the package folder. Every entry must stay inside
// the folder: an absolute name or one that climbs out with ".." refuses the whole archive. The
// archive is unpacked into a fresh folder beside the package and swapped in whole, so a broken
// or hostile archive leaves the installed package as it was. Any thread; one install at a time
// per folder is the caller's care.
class MoreGamesPackage {
 public:
  enum class Result { kInstalled, kCannotOpen, kRefused, kFailed };

  static Result install(const std::string& archivePath, const std::string& packageFolder);
  // Whether an archive entry's name stays inside the folder it is unpacked into.
  static bool isSafeEntryName(const std::string& name);
};

}  // namespace qzbridge
