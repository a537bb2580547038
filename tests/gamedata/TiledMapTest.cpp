// A level's grid and layers taken from a map drawn in Tiled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SourceCompiler.h"
#include "TempDir.h"
#include "gamedata/LevelFileReader.h"

using namespace dunefront;

namespace {

// 3 x 2 map: terrain ids 0..2 of the first tileset (firstgid 1), one decal tile (gid 11) and a palm.
std::string tiledMap(const std::string& orientation, int badGid) {
  // badGid becomes the sixth terrain entry, the tile at x 2, y 1. The value 1 gives a valid map; 9
  // still lies below the decals' first gid of 10 and so becomes terrain 8, which does not exist.
  return R"({"orientation":")" + orientation + R"(","staggeraxis":"y","staggerindex":"odd","width":3,"height":2,
    "tilesets":[{"firstgid":1,"name":"terrain"},
                {"firstgid":10,"name":"decals","tiles":[{"id":1,"properties":[{"name":"frame","value":"t_rocks_1"}]}]}],
    "layers":[{"type":"tilelayer","name":"Tiles","data":[1,2,3,3,2,)" +
         std::to_string(badGid) + R"(]},
              {"type":"tilelayer","name":"tileset","data":[0,11,0,0,0,11]},
              {"type":"objectgroup","name":"mapobjects","objects":[{"x":12.5,"y":30,"rotation":90,
                "properties":[{"name":"frame","value":"o_palm_1"}]}]}]})";
}

// Names the map by a relative path, so the map file has to lie beside the level file under exactly
// this name.
const char* const kLevel = R"({"campaigns":[{"levels":[{"id":3,"tiledMap":"map.tmj","players":[{}],
  "units":[{"x":2,"y":1}]}]}]})";

// Contents are filled only when ok is true; after a refusal only errors has something to say.
struct Compiled {
  bool ok = false;
  std::vector<std::string> errors;
  LevelFileContents contents;
};

// Writes both files to a temporary directory, compiles the level and reads the bytes back, so the
// tests see what a reader of the level file would get.
Compiled compileWithMap(const std::string& map) {
  dftest::TempDir dir;
  dir.write("map.tmj", map);
  dir.write("level.json", kLevel);
  levelc::SourceLimits limits;
  // Matches the three terrain ids of the map, 0 to 2; a higher one is refused.
  limits.tileCategoryCount = 3;
  limits.templateCount = 1;
  Compiled out;
  std::string bytes;
  out.ok = levelc::SourceCompiler::compileFile(dir.file("level.json"), limits, bytes, out.errors);
  std::string error;
  if (out.ok) {
    EXPECT_TRUE(LevelFileReader::read(bytes, out.contents, error)) << error;
  }
  return out;
}

TEST(TiledMapTest, GridDecalsAndObjectsComeFromTheMap) {
  const Compiled c = compileWithMap(tiledMap("hexagonal", 1));
  ASSERT_TRUE(c.ok) << c.errors.front();
  const LevelData& level = c.contents.campaigns.at(0).levels.at(0);
  EXPECT_EQ(level.mapWidth, 3);
  EXPECT_EQ(level.mapHeight, 2);
  // Gids less the first gid of 1: the data 1,2,3,3,2,1 becomes 0,1,2 and 2,1,0.
  const int expected[2][3] = {{0, 1, 2}, {2, 1, 0}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(level.getTileIndex(x, y), expected[y][x]) << x << "," << y;
  }
  // The layer named Tiles became the grid, so only the decals and the objects are left as layers.
  ASSERT_EQ(level.layerData.size(), 2u);
  const auto* decals = level.layerData[0]->getTileData();
  ASSERT_NE(decals, nullptr);
  // Indexed by x, then y. Data entry 1 is x 1, y 0, and entry 5 is x 2, y 1. Gid 11 less 10 is
  // tile 1, whose frame property supplies the name; an empty cell reads "0".
  EXPECT_EQ((*decals)[1][0], "t_rocks_1");
  EXPECT_EQ((*decals)[0][0], "0");
  EXPECT_EQ((*decals)[2][1], "t_rocks_1");
  const auto* objects = level.layerData[1]->getSpriteData();
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(objects->at(0).frame, "o_palm_1");
  // The map says 12.5; the fraction is dropped.
  EXPECT_EQ(objects->at(0).x, 12);
  EXPECT_EQ(objects->at(0).rotation, 90);
  EXPECT_EQ(level.unitData.at(0).x, 2);
}

TEST(TiledMapTest, MapsTheGameCannotUseAreRefused) {
  const struct {
    const char* name;
    std::string map;
    const char* message;
  } cases[] = {
      {"square map", tiledMap("orthogonal", 1), "map.tmj:/orientation"},
      {"unknown terrain", tiledMap("hexagonal", 9), "map.tmj:/layers/0/data/5: is not a tile category"},
      {"not a map", "[1,2]", "map.tmj: cannot be read"},
  };
  for (const auto& c : cases) {
    const Compiled out = compileWithMap(c.map);
    EXPECT_FALSE(out.ok) << c.name;
    // Fatal, because front() needs at least one error.
    ASSERT_FALSE(out.errors.empty()) << c.name;
    // Only the start of the first error is compared, so the wording after it may change freely.
    EXPECT_EQ(out.errors.front().rfind(c.message, 0), 0u) << c.name << ": " << out.errors.front();
  }
}

}  // namespace
