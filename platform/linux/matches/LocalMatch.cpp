#include "matches/LocalMatch.h"

namespace dfplatform {

bool isLocalMatchId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string localSeatId(int seat) { return "seat-" + std::to_string(seat); }

}  // namespace dfplatform
