#pragma once

#include <string>

namespace cocos2d {

// Keeps a file the program is about to give up on (unreadable, refused, about to be replaced)
// under a name of its own beside it: "<path><suffix>", or "<path><suffix>.1", ".2" and so on when
// that name is taken. An earlier copy is never overwritten, so every refused generation of a
// player's file survives.
class KeptCopy {
 public:
  // The file stays where it is and is also reachable under the new name (a hard link: the
  // bytes survive when the original is later replaced). The new path, or "" with errno set.
  static std::string copyAside(const std::string& path, const std::string& suffix);
  // The file leaves its place for the new name. The new path, or "" with errno set.
  static std::string moveAside(const std::string& path, const std::string& suffix);
};

}  // namespace cocos2d
