// Skeleton files that are damaged or ask for what the runtime cannot play: null, one log line
// naming the file and the reason, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "LogCapture.h"
#include "SkeletonFixture.h"
#include "spine/CCSpineAtlas.h"
#include "platform/FileUtils.h"
#include "spine/CCSpineSkeletonData.h"

namespace {

using nlohmann::json;

// The edits below reach into this rig by position, so the order of its lines matters: bones[1] is
// arm, slots[0] is s, events[0] is the Boom key, and translate has two keys, at times 0 and 1.
const char* kRecipe = R"(bone root
bone arm parent=root x=5
slot s bone=arm show=r
attach s r
box s hit 0,0 1,0 1,1
event Boom int=3
animation a
  translate arm 0:0,0 1:1,1
  colour s 0:ffffffff 1:ffffff00
  event 0.5 Boom
)";

class DamagedSkeleton : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(files.write("good", kRecipe, "r 4x4\n")) << files.error();
    // The parsed file is kept as a value tree, so each case can start from a good rig and spoil
    // one thing in it.
    std::ifstream(files.path("good.json")) >> good;
    atlas = spine::CCSpineAtlas::createFromFile(files.path("good.txt"));
    ASSERT_NE(atlas, nullptr);
    // This reference keeps the atlas alive for every read in the test; TearDown gives it back, and
    // checks for null because a failed assertion above leaves none.
    atlas->retain();
  }
  void TearDown() override {
    if (atlas) atlas->release();
  }

  // The file's text after edit, read back; the reason logged when it is refused.
  spine::CCSpineSkeletonData* read(const std::string& text, std::string& logged) {
    // Each read overwrites the same file, which is why the expected message can name edited.json
    // for every case.
    const std::string path = files.path("edited.json");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the loader opens it.
    std::ofstream(path, std::ios::binary) << text;
    dftest::LogCapture logs;
    spine::CCSpineSkeletonData* data = spine::CCSpineSkeletonData::createFromFile(path, atlas);
    // Lines are appended, never cleared first, so a string passed to two reads holds the log of
    // both.
    for (const std::string& line : logs.lines()) logged += line;
    return data;
  }
  // Works on a copy, so good stays intact and one case's damage can't leak into the next.
  std::string edited(const std::function<void(json&)>& edit) const {
    json copy = good;
    edit(copy);
    return copy.dump();
  }

  spinetest::SkeletonFixture files;
  json good;
  spine::CCSpineAtlas* atlas = nullptr;
};

TEST_F(DamagedSkeleton, TheWrittenFileReadsAndUnknownKeysAreIgnored) {
  std::string logged;
  EXPECT_NE(read(good.dump(), logged), nullptr);
  // Unknown keys are tried at three depths. The bone's "colour" counts as unknown because the
  // format spells it "color", the key the bad colour case below spoils.
  EXPECT_NE(read(edited([](json& j) {
                   j["whatever"] = {1, 2, 3};
                   j["bones"][1]["colour"] = "shiny";
                   j["animations"]["a"]["notes"] = "ignored";
                 }),
                 logged),
            nullptr);
  // One string went through both reads, so this shows that neither logged anything.
  EXPECT_EQ(logged, "");
}

TEST_F(DamagedSkeleton, DamagedOrUnplayableFilesGiveNullAndNameThePathAndTheReason) {
  // Truncation and NaN are made on the text itself, since the JSON library writes a NaN value as
  // null. The search for "time":1 relies on dump() putting no spaces after colons.
  const std::string full = good.dump();
  // Some cases turn on numbers in the recipe: the hit box has 3 vertices, so a count of 4 is
  // short, and 1e300 is valid JSON but far beyond a float's range of about 3.4e38. Renaming arm to
  // root also leaves slot s without its bone, so that case expects the duplicate to be reported
  // ahead of the missing bone.
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"truncated", full.substr(0, full.size() / 2), "not valid JSON"},
      {"empty", "", "cannot be read"},
      {"not an object", "[1, 2]", "does not hold an object"},
      {"bone x is a string", edited([](json& j) { j["bones"][1]["x"] = "five"; }), "'x' is not a number"},
      {"bones not a list", edited([](json& j) { j["bones"] = 7; }), "'bones' is not a list"},
      {"unknown parent", edited([](json& j) { j["bones"][1]["parent"] = "ghost"; }), "parent 'ghost'"},
      {"slot on a missing bone", edited([](json& j) { j["slots"][0]["bone"] = "ghost"; }), "bone 'ghost'"},
      {"region not in the atlas", edited([](json& j) { j["skins"]["default"]["s"]["r"]["path"] = "nowhere"; }),
       "region 'nowhere' is not in the atlas"},
      {"key times going back",
       edited([](json& j) { j["animations"]["a"]["bones"]["arm"]["translate"][1]["time"] = -1; }), "key times go back"},
      {"NaN", std::string(full).replace(full.find("\"time\":1"), 8, "\"time\":NaN"), "not valid JSON"},
      {"huge number", edited([](json& j) { j["bones"][1]["y"] = 1e300; }), "out of range"},
      {"mesh attachment", edited([](json& j) { j["skins"]["default"]["s"]["r"]["type"] = "mesh"; }),
       "attachment type 'mesh' is not supported"},
      {"shear timeline", edited([](json& j) { j["animations"]["a"]["bones"]["arm"]["shear"] = json::array(); }),
       "timeline 'shear' is not supported"},
      {"deform timeline", edited([](json& j) {
         j["animations"]["a"]["deform"] = {{"default", 1}};
       }),
       "timeline 'deform' is not supported"},
      {"bezier curve", edited([](json& j) {
         j["animations"]["a"]["bones"]["arm"]["translate"][0]["curve"] = {0.25, 0, 0.75, 1};
       }),
       "curve"},
      {"ik constraint", edited([](json& j) {
         j["ik"] = {{{"name", "x"}}};
       }),
       "ik constraints"},
      {"undefined event", edited([](json& j) { j["animations"]["a"]["events"][0]["name"] = "Bang"; }),
       "event 'Bang' is not defined"},
      {"bad colour", edited([](json& j) { j["slots"][0]["color"] = "red"; }), "bad colour 'red'"},
      {"box vertices short", edited([](json& j) { j["skins"]["default"]["s"]["hit"]["vertexCount"] = 4; }),
       "vertexCount"},
      {"draw order out of range", edited([](json& j) {
         // There is a single slot, at index 0, so moving it by 5 would land past the end of the
         // draw order.
         j["animations"]["a"]["drawOrder"] = {{{"time", 0}, {"offsets", {{{"slot", "s"}, {"offset", 5}}}}}};
       }),
       "cannot move by 5"},
      {"duplicate bone", edited([](json& j) { j["bones"][1]["name"] = "root"; }), "defined twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string logged;
    EXPECT_EQ(read(c.text, logged), nullptr);
    // The reason follows this prefix, so the path is checked apart from the wording of each case.
    EXPECT_NE(logged.find("Error: Error reading skeleton '" + files.path("edited.json") + "': "), std::string::npos)
        << logged;
    EXPECT_NE(logged.find(c.reason), std::string::npos) << logged;
  }
}

TEST_F(DamagedSkeleton, TheMessageNamesThePathTheCallerGaveNotTheFullPath) {
  std::ofstream(files.path("named.json")) << "{";
  // Put at the front of the search list, so the bare name resolves to the file just written.
  cocos2d::FileUtils::getInstance()->addSearchPath(files.dir(), true);
  dftest::LogCapture logs;
  EXPECT_EQ(spine::CCSpineSkeletonData::createFromFile("named.json", atlas), nullptr);
  EXPECT_TRUE(logs.contains("Error reading skeleton 'named.json': "));
  EXPECT_FALSE(logs.contains("Error reading skeleton '" + files.path("named.json")));
  std::vector<std::string> paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
  // The path added above sits first, so it is dropped by position. FileUtils is shared, and
  // leaving the entry in would change how later tests find their files.
  paths.erase(paths.begin());
  cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
}

}  // namespace
