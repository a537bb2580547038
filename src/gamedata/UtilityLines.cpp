#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gamedata/HexLineWalk.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/PathFinder.h"

namespace dunefront {

namespace {

// Line targets reach at least this far, so a short sight still looks along full-length lines.
constexpr int kMinLineRadius = 5;

// Facing of a cone weapon for each cone direction 0..6.
int coneFacing(int coneDir) {
  switch (coneDir) {
    case 2:
      return 3;
    case 3:
      return 2;
    case 4:
      return 1;
    case 5:
      return 0;
    case 6:
      return 5;
    default:
      return 4;
  }
}

bool blocksSeeOverUnits(const HexTile* tile) { return tile->getTileData() && tile->getTileData()->blocksSeeOver; }

bool blocksFire(const HexTile* tile) { return tile->getTileData() && tile->getTileData()->blocksFire; }

bool viewerStandsNextTo(Unit* viewer, const HexTile* tile) {
  if (viewer == nullptr) return false;
  for (int direction = 0; direction < 6; ++direction) {
    const HexTile* neighbour = tile->getNeighbour(direction);
    if (neighbour && neighbour->hasUnit(viewer)) return true;
  }
  return false;
}

// The straight line between two tile centres, for the sight corridor. The direction is worked out
// once per line; the two fused steps are part of the rule: replays depend on this exact rounding.
class SightCorridor {
 public:
  SightCorridor(const HexTile* origin, const HexTile* target) : o_(origin->getPosition()) {
    const cocos2d::Vec2& t = target->getPosition();
    const float vx = t.x - o_.x;
    const float vy = t.y - o_.y;
    const float len = std::sqrt(std::fmaf(vy, vy, vx * vx));
    ux_ = vy / len;
    uy_ = -vx / len;
  }

  // Whether the step tile's centre lies within half a tile width of the line.
  bool contains(const HexTile* step) const {
    const cocos2d::Vec2& s = step->getPosition();
    const float d = std::fmaf(ux_, s.x - o_.x, uy_ * (s.y - o_.y));
    return std::fabs(d / step->getContentSize().width) < 0.5f;
  }

 private:
  cocos2d::Vec2 o_;
  float ux_ = 0.0f;
  float uy_ = 0.0f;
};

// The fire corridor measures in whole pixels; only the root, the last ratio and the comparison
// leave single precision.
class FireCorridor {
 public:
  FireCorridor(const HexTile* origin, const HexTile* target) : o_(origin->getPosition()) {
    const cocos2d::Vec2& t = target->getPosition();
    const int32_t vx = ruleTrunc(t.x - o_.x);
    const int32_t vy = ruleTrunc(t.y - o_.y);
    // Wrapping like the int32 sum it stands for, without signed overflow.
    const auto sumSquares = static_cast<int32_t>(static_cast<uint32_t>(vx) * static_cast<uint32_t>(vx) +
                                                 static_cast<uint32_t>(vy) * static_cast<uint32_t>(vy));
    const auto len = static_cast<float>(std::sqrt(static_cast<double>(sumSquares)));
    ux_ = static_cast<float>(vy) / len;
    uy_ = -static_cast<float>(vx) / len;
  }

  bool contains(const HexTile* step) const {
    const cocos2d::Vec2& s = step->getPosition();
    const int32_t wx = ruleTrunc(s.x - o_.x);
    const int32_t wy = ruleTrunc(s.y - o_.y);
    const float d = std::fmaf(ux_, static_cast<float>(wx), uy_ * static_cast<float>(wy));
    return std::fabs(static_cast<double>(d) / static_cast<double>(step->getContentSize().width)) < 0.5;
  }

 private:
  cocos2d::Vec2 o_;
  float ux_ = 0.0f;
  float uy_ = 0.0f;
};

// The allowed tiles of one call, with constant-time membership and "add unless present" over
// their bounding box: a line walk asks for every step, and linear searches per step dominated the
// sight update. The result keeps the counted format and its order.
class AllowedTiles {
 public:
  explicit AllowedTiles(const std::vector<int>& counted) : counted_(counted) {
    bool first = true;
    CountedTileList::forEach(counted, [&](int x, int y) {
      if (first) {
        minX_ = maxX_ = x;
        minY_ = maxY_ = y;
        first = false;
        return;
      }
      minX_ = std::min(minX_, x);
      maxX_ = std::max(maxX_, x);
      minY_ = std::min(minY_, y);
      maxY_ = std::max(maxY_, y);
    });
    if (first) return;
    width_ = static_cast<int64_t>(maxX_) - minX_ + 1;
    const int64_t cells = width_ * (static_cast<int64_t>(maxY_) - minY_ + 1);
    // A list spread far apart (never one the rules build) keeps the linear searches.
    if (cells > kMaxCells) return;
    allowed_.assign(static_cast<size_t>(cells), false);
    added_.assign(static_cast<size_t>(cells), false);
    CountedTileList::forEach(counted, [&](int x, int y) { allowed_[index(x, y)] = true; });
  }

  bool contains(int x, int y) const {
    if (allowed_.empty()) return CountedTileList::contains(counted_, x, y);
    return inBox(x, y) && allowed_[index(x, y)];
  }

  // Appends the pair to the result unless it is already there.
  void addTo(std::vector<int>& result, int x, int y) {
    if (added_.empty() || !inBox(x, y)) {
      CountedTileList::add(result, x, y);
      return;
    }
    const size_t i = index(x, y);
    if (added_[i]) return;
    added_[i] = true;
    CountedTileList::append(result, x, y);
  }

 private:
  static constexpr int64_t kMaxCells = 1 << 20;

  bool inBox(int x, int y) const { return x >= minX_ && x <= maxX_ && y >= minY_ && y <= maxY_; }
  size_t index(int x, int y) const {
    return static_cast<size_t>((static_cast<int64_t>(y) - minY_) * width_ + (static_cast<int64_t>(x) - minX_));
  }

  const std::vector<int>& counted_;
  int minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
  int64_t width_ = 0;
  std::vector<bool> allowed_;
  std::vector<bool> added_;
};

std::vector<int> startResult(bool includeOrigin, int ox, int oy, AllowedTiles& allowed) {
  std::vector<int> result{1};
  if (includeOrigin) allowed.addTo(result, ox, oy);
  return result;
}

// Walks a line from the origin to every candidate target within max(range, 5) and hands each
// allowed map tile reached to examine(corridor, step, x, y), which returns false where the line
// is blocked.
template <class Corridor, class Examine>
void walkCandidateLines(const HexMap* map, const HexTile* originTile, int range, int minRange,
                        const AllowedTiles& allowedTiles, Examine&& examine) {
  const int ox = originTile->getMapPositionX();
  const int oy = originTile->getMapPositionY();
  const std::vector<int> candidates = PathFinder::getTilesInRange(ox, oy, std::max(range, kMinLineRadius), minRange);
  CountedTileList::forEach(candidates, [&](int tx, int ty) {
    const HexTile* target = map->getTile(tx, ty);
    if (target == nullptr || target == originTile) return;
    const Corridor corridor(originTile, target);
    walkHexLine(ox, oy, tx, ty, [&](int sx, int sy) {
      if (!allowedTiles.contains(sx, sy)) return true;
      const HexTile* step = map->getTile(sx, sy);
      return step == nullptr || examine(corridor, step, sx, sy);
    });
  });
}

std::vector<int> coneTiles(const HexTile* origin, int coneDir, int range, int minRange) {
  std::vector<int> result{1};
  if (range < 1 || origin == nullptr) return result;
  const int facing = coneFacing(coneDir);
  const int sides[2] = {(facing + 2) % 6, (facing + 4) % 6};
  const HexTile* axis = origin->getNeighbour(facing);
  int spread = 1;
  for (int i = 1; i <= range && axis != nullptr; ++i) {
    axis = axis->getNeighbour(facing);
    if (axis == nullptr) break;
    CountedTileList::append(result, axis->getMapPositionX(), axis->getMapPositionY());
    for (int side : sides) {
      const HexTile* tile = axis;
      for (int k = 0; k < spread; ++k) {
        tile = tile->getNeighbour(side);
        if (tile == nullptr) break;
        CountedTileList::append(result, tile->getMapPositionX(), tile->getMapPositionY());
      }
    }
    if ((i - minRange) % 2 == 0) ++spread;
  }
  return result;
}

}  // namespace

void Utility::getNextTile(int& x, int& y, int dx, int dy) {
  const int rowStep = dy == -1 ? -1 : 1;
  if (dx == 1) {
    x += (y & 1);
    y += rowStep;
  } else if (dx == -1) {
    if ((y & 1) == 0) x -= 1;
    y += rowStep;
  } else if (dx == 0) {
    x += rowStep;
  }
}

std::vector<int> Utility::calculateSightTiles(Unit* viewer, int range, cocos2d::Vec2 origin,
                                              const std::vector<int>& allowed, bool includeOrigin, int minRange) {
  const int ox = ruleTrunc(origin.x);
  const int oy = ruleTrunc(origin.y);
  AllowedTiles allowedTiles(allowed);
  std::vector<int> result = startResult(includeOrigin, ox, oy, allowedTiles);
  HexMap* map = HexMap::currentMap;
  const HexTile* originTile = map ? map->getTile(ox, oy) : nullptr;
  if (originTile == nullptr) {
    cocos2d::log("Sight from (%d, %d): no map tile there", ox, oy);
    return result;
  }
  const bool ignoresBlocking = viewer && viewer->isIgnoreingSightBlock();
  const bool isAirplane = viewer && viewer->getAirplaneComp();
  const bool seeOver = originTile->getIgnoreSightBlocking();

  walkCandidateLines<SightCorridor>(map, originTile, range, minRange, allowedTiles,
                                    [&](const SightCorridor& corridor, const HexTile* step, int sx, int sy) {
                                      if (step->hasSmoke()) {
                                        if (!viewerStandsNextTo(viewer, step)) {
                                          // An airplane flies over far smoke; anyone else loses it and everything
                                          // behind it.
                                          return isAirplane;
                                        }
                                        if (corridor.contains(step)) allowedTiles.addTo(result, sx, sy);
                                      } else if (!ignoresBlocking || step->getHasSandstorm()) {
                                        if (corridor.contains(step)) allowedTiles.addTo(result, sx, sy);
                                      } else {
                                        allowedTiles.addTo(result, sx, sy);
                                        return true;
                                      }
                                      if (ignoresBlocking && !(step->hasSmoke() && !isAirplane)) return true;
                                      const bool terrainBlocks =
                                          (!seeOver || blocksSeeOverUnits(step)) && step->getIsBlockingSight();
                                      return !(terrainBlocks || step->hasSmoke() || step->getHasSandstorm());
                                    });
  return result;
}

std::vector<int> Utility::calculateFireTiles(int templateId, int coneDir, int range, cocos2d::Vec2 origin,
                                             const std::vector<int>& allowed, bool includeOrigin, int minRange) {
  const int ox = ruleTrunc(origin.x);
  const int oy = ruleTrunc(origin.y);
  HexMap* map = HexMap::currentMap;
  const HexTile* originTile = map ? map->getTile(ox, oy) : nullptr;
  if (coneDir != 0) return coneTiles(originTile, coneDir, range, minRange);

  AllowedTiles allowedTiles(allowed);
  std::vector<int> result = startResult(includeOrigin, ox, oy, allowedTiles);
  if (originTile == nullptr) {
    cocos2d::log("Fire lines from (%d, %d): no map tile there", ox, oy);
    return result;
  }
  const UnitData* data = UnitData::get(templateId);
  const bool flies = data && !data->airplaneData.empty();
  const bool seeOver = originTile->getIgnoreSightBlocking();

  walkCandidateLines<FireCorridor>(map, originTile, range, minRange, allowedTiles,
                                   [&](const FireCorridor& corridor, const HexTile* step, int sx, int sy) {
                                     if (corridor.contains(step)) allowedTiles.addTo(result, sx, sy);
                                     if (flies) return true;
                                     return !((!seeOver || blocksSeeOverUnits(step)) && blocksFire(step));
                                   });
  return result;
}

}  // namespace dunefront
