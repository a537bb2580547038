// The weighted draw that places a spawned or dropped unit: the bands of one draw, and the search
// that widens its circle, on a small compiled map with set generator states.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MapFixture.h"
#include "gameobjects/system/abilities/AbilityTileDraw.h"
#include "qzutil/Rand.h"

namespace {

using Where = AbilityTileDraw::Where;

TEST(AbilityTileDrawPickTest, BandsOfOneDraw) {
  const struct {
    int d, nNeighbour, nOuter;
    bool centre;
    Where where;
    int index;
  } cases[] = {
      // Three neighbours and four outer tiles, no centre: outer band 36 wide, neighbour band 63.
      {0, 3, 4, false, Where::kOuter, 0},
      {35, 3, 4, false, Where::kOuter, 3},
      {36, 3, 4, false, Where::kNeighbour, 0},
      {98, 3, 4, false, Where::kNeighbour, 2},
      {99, 3, 4, false, Where::kNone, 0},
      {100, 3, 4, false, Where::kNone, 0},
      // One list alone takes 0 to 99; 100 draws again.
      {0, 3, 0, false, Where::kNeighbour, 0},
      {99, 3, 0, false, Where::kNeighbour, 2},
      {100, 3, 0, false, Where::kNone, 0},
      {0, 0, 4, false, Where::kOuter, 0},
      {99, 0, 4, false, Where::kOuter, 3},
      {100, 0, 4, false, Where::kNone, 0},
      // All 19 tiles of radius 2: 12 outer in 0..17, 6 neighbours in 18..83, the centre above.
      {0, 6, 12, true, Where::kOuter, 0},
      {17, 6, 12, true, Where::kOuter, 11},
      {18, 6, 12, true, Where::kNeighbour, 0},
      {83, 6, 12, true, Where::kNeighbour, 5},
      {84, 6, 12, true, Where::kCentre, 0},
      {100, 6, 12, true, Where::kCentre, 0},
      // A band one value wide gives its first tile.
      {0, 0, 1, true, Where::kOuter, 0},
      {1, 0, 1, true, Where::kCentre, 0},
  };
  for (const auto& c : cases) {
    const AbilityTileDraw::Pick pick = AbilityTileDraw::pick(c.d, c.nNeighbour, c.nOuter, c.centre);
    EXPECT_EQ(pick.where, c.where) << "d=" << c.d << " n " << c.nNeighbour << " o " << c.nOuter << " c " << c.centre;
    EXPECT_EQ(pick.index, c.index) << "d=" << c.d << " n " << c.nNeighbour << " o " << c.nOuter;
  }
  const struct {
    float x;
    int rounded;
  } rounding[] = {{0.5f, 1}, {0.49f, 0}, {-0.5f, -1}, {2.5f, 3}, {0.0f, 0}};
  for (const auto& r : rounding) EXPECT_EQ(AbilityTileDraw::round(r.x), r.rounded) << r.x;
}

class AbilityTileDrawTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    buildTinyMap(9, 9);
    centre_ = map()->getTile(4, 4);
  }
  // Only the listed tiles qualify.
  static std::function<bool(HexTile*)> only(const std::set<HexTile*>& tiles) {
    return [tiles](HexTile* t) { return tiles.count(t) != 0; };
  }
  std::vector<HexTile*> ring(int distance) const {
    std::vector<HexTile*> tiles;
    const std::vector<HexTile*> inner = map()->getTilesInRadius(centre_, distance - 1, true);
    for (HexTile* t : map()->getTilesInRadius(centre_, distance, true)) {
      if (std::find(inner.begin(), inner.end(), t) == inner.end()) tiles.push_back(t);
    }
    return tiles;
  }

  HexTile* centre_ = nullptr;
};

TEST_F(AbilityTileDrawTest, OneEligibleTileTakesNoDraw) {
  qzutil::Rand rand(1234);
  const uint64_t before = rand.getCurrentSeed();
  EXPECT_EQ(AbilityTileDraw::drawAround(*map(), *centre_, 2, true, only({centre_}), rand), centre_);
  // The target never counts without its centre: nothing else qualifies on the whole map.
  EXPECT_EQ(AbilityTileDraw::drawAround(*map(), *centre_, 1, false, only({centre_}), rand), nullptr);
  EXPECT_EQ(rand.getCurrentSeed(), before);
}

TEST_F(AbilityTileDrawTest, WidensTheCircleUntilATileQualifies) {
  const std::vector<HexTile*> third = ring(3);
  ASSERT_FALSE(third.empty());
  qzutil::Rand rand(99);
  const uint64_t before = rand.getCurrentSeed();
  EXPECT_EQ(AbilityTileDraw::drawAround(*map(), *centre_, 2, true, only({third.front()}), rand), third.front());
  EXPECT_EQ(rand.getCurrentSeed(), before);
}

TEST_F(AbilityTileDrawTest, EachDrawIsOneValueOfZeroToHundred) {
  // All of radius 2 qualifies: the tile follows from one value of the same generator state.
  const std::vector<HexTile*> area = map()->getTilesInRadius(centre_, 2, true);
  const std::set<HexTile*> all(area.begin(), area.end());
  std::vector<HexTile*> neighbours, outer;
  for (HexTile* t : area) {
    if (t == centre_) continue;
    (t->isNeighbourOf(centre_) ? neighbours : outer).push_back(t);
  }
  ASSERT_EQ(neighbours.size(), 6u);
  ASSERT_EQ(outer.size(), 12u);
  for (unsigned long seed : {1ul, 7ul, 42ul, 2026ul, 65535ul}) {
    qzutil::Rand rand(seed);
    qzutil::Rand replay(seed);
    const AbilityTileDraw::Pick pick = AbilityTileDraw::pick(replay.inRange(0, 100), 6, 12, true);
    HexTile* expected = pick.where == Where::kCentre      ? centre_
                        : pick.where == Where::kNeighbour ? neighbours[static_cast<size_t>(pick.index)]
                                                          : outer[static_cast<size_t>(pick.index)];
    EXPECT_EQ(AbilityTileDraw::drawAround(*map(), *centre_, 2, true, only(all), rand), expected) << seed;
    EXPECT_EQ(rand.getCurrentSeed(), replay.getCurrentSeed()) << "one draw for seed " << seed;
  }
}

TEST_F(AbilityTileDrawTest, ValuesAboveTheBandsDrawAgain) {
  // Two neighbours only: 0..99 land, 100 draws again, so some seed needs a second draw.
  HexTile* a = centre_->getNeighbour(0);
  HexTile* b = centre_->getNeighbour(3);
  int redrawn = 0;
  for (unsigned long seed = 1; seed < 2000 && redrawn == 0; ++seed) {
    qzutil::Rand probe(seed);
    if (probe.inRange(0, 100) != 100) continue;
    const int second = probe.inRange(0, 100);
    qzutil::Rand rand(seed);
    HexTile* got = AbilityTileDraw::drawAround(*map(), *centre_, 1, false, only({a, b}), rand);
    const AbilityTileDraw::Pick pick = AbilityTileDraw::pick(second, 2, 0, false);
    if (pick.where == Where::kNone) continue;
    EXPECT_EQ(got, pick.index == 0 ? a : b);
    EXPECT_EQ(rand.getCurrentSeed(), probe.getCurrentSeed());
    ++redrawn;
  }
  EXPECT_EQ(redrawn, 1) << "no seed below 2000 draws 100 first";
}

}  // namespace
