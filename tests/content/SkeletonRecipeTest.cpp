/*
 * Turns recipe text into skeleton JSON and checks the result against what the recipe says.
 * RecipeParser::parse() fills a SkeletonRecipe, SkeletonJson::text() writes it out using the atlas
 * regions, and written() joins the two and reads the text back as a document. One test compares
 * the raw text instead, because the order of the sections is lost once it is parsed. The refusals
 * go through the same path, so an error may come from either step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RecipeParser.h"
#include "SkeletonJson.h"

namespace {

using skeletons::RecipeParser;
using skeletons::Region;
using skeletons::SkeletonJson;
using skeletons::SkeletonRecipe;

// Timeline keys read time:value, so "1:45" on the rotate line means 45 degrees at second 1. A name
// of none hides the attachment from that time on.
const char kRecipe[] = R"(# a lamp that swings and blinks
bone root
bone arm parent=root x=10 y=20 rotation=90
bone lamp parent=arm x=30 scaleX=0.5
slot lamp bone=lamp show=bulb colour=ffffff80
attach lamp bulb y=4
attach lamp bulb_off
box lamp hit 0,0 10,0 10,10
event Blink int=3 float=0.25
animation swing
  rotate arm 0:0 1:45 2:0
  translate lamp 0:0,0 2:5,-5
  colour lamp 0:ffffffff 2:ffffff00
  attachment lamp 0:bulb 1.5:none 1.75:bulb_off
  draworder 1 lamp:0
  event 1.25 Blink
)";

// The attach lines in the recipes give no size, so the width 40 and height 20 expected in the JSON
// come from here.
const std::vector<Region> kRegions = {{"bulb", 40, 20}, {"bulb_off", 40, 20}};

// Returns a null document when either step refuses, with the reason in error; the writer does not
// run if the parser failed. Callers therefore test is_object() or is_null() before looking inside.
nlohmann::json written(const std::string& recipeText, std::string& error) {
  SkeletonRecipe recipe;
  std::string text;
  if (!RecipeParser::parse(recipeText, recipe, error) || !SkeletonJson::text(recipe, kRegions, text, error)) {
    return nlohmann::json();
  }
  return nlohmann::json::parse(text);
}

// The expected strings have their keys in alphabetical order because nlohmann::json sorts them
// when parsing, so these comparisons say nothing about the order in the written text.
TEST(SkeletonRecipe, WritesBonesSlotsEventsAndKeysAsAuthored) {
  std::string error;
  const nlohmann::json doc = written(kRecipe, error);
  ASSERT_TRUE(doc.is_object()) << error;
  EXPECT_EQ(doc["skeleton"]["spine"], SkeletonJson::kFormatVersion);
  // Values the recipe leaves out are left out of the JSON too: root has only its name, and lamp
  // has x but no y.
  EXPECT_EQ(doc["bones"].dump(), R"([{"name":"root"},{"name":"arm","parent":"root","rotation":90,"x":10,"y":20},)"
                                 R"({"name":"lamp","parent":"arm","scaleX":0.5,"x":30}])");
  EXPECT_EQ(doc["slots"][0].dump(), R"({"attachment":"bulb","bone":"lamp","color":"ffffff80","name":"lamp"})");
  const nlohmann::json& skin = doc["skins"]["default"]["lamp"];
  EXPECT_EQ(skin["bulb"].dump(), R"({"height":20,"width":40,"y":4})");
  EXPECT_EQ(skin["hit"]["type"], "boundingbox");
  EXPECT_EQ(skin["hit"]["vertexCount"], 3);
  EXPECT_EQ(doc["events"]["Blink"].dump(), R"({"float":0.25,"int":3,"string":"Blink"})");
  const nlohmann::json& swing = doc["animations"]["swing"];
  EXPECT_EQ(swing["bones"]["arm"]["rotate"].dump(),
            R"([{"angle":0,"time":0},{"angle":45,"time":1},{"angle":0,"time":2}])");
  EXPECT_EQ(swing["bones"]["lamp"]["translate"][1].dump(), R"({"time":2,"x":5,"y":-5})");
  // The none key becomes a JSON null, not the text "none" and not a dropped key.
  EXPECT_EQ(swing["slots"]["lamp"]["attachment"].dump(),
            R"([{"name":"bulb","time":0},{"name":null,"time":1.5},{"name":"bulb_off","time":1.75}])");
  EXPECT_EQ(swing["slots"]["lamp"]["color"][1].dump(), R"({"color":"ffffff00","time":2})");
  EXPECT_EQ(swing["drawOrder"].dump(), R"([{"offsets":[{"offset":0,"slot":"lamp"}],"time":1}])");
  // The key in the recipe gives just a time and a name; its int 3 and float 0.25 are filled in
  // from the event's definition.
  EXPECT_EQ(swing["events"].dump(), R"([{"float":0.25,"int":3,"name":"Blink","string":"Blink","time":1.25}])");
}

// Listeners tell shots apart by the values one event carries at each firing (a shot number, a draw order).
TEST(SkeletonRecipe, EventKeysMayCarryTheirOwnValues) {
  std::string error;
  const nlohmann::json doc = written(
      "bone root\nevent Shot int=1 float=0.5\nanimation fire\n rotate root 0:0 1:0\n"
      " event 0.1 Shot\n event 0.2 Shot int=2\n event 0.3 Shot int=3 float=1\n event 0.4 Shot float=-1\n",
      error);
  ASSERT_TRUE(doc.is_object()) << error;
  const nlohmann::json& keys = doc["animations"]["fire"]["events"];
  ASSERT_EQ(keys.size(), 4u);
  // A value missing on a key falls back to the definition, int 1 and float 0.5, not to the key
  // before it. The second key thus keeps 0.5, and the fourth returns to int 1 although the third
  // had 3.
  const std::pair<int, double> expected[] = {{1, 0.5}, {2, 0.5}, {3, 1.0}, {1, -1.0}};
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i]["int"], expected[i].first) << i;
    EXPECT_DOUBLE_EQ(keys[i]["float"].get<double>(), expected[i].second) << i;
    EXPECT_EQ(keys[i]["string"], "Shot") << i;
  }
  // Values given on a key must not change the definition that the other keys share.
  EXPECT_EQ(doc["events"]["Shot"].dump(), R"({"float":0.5,"int":1,"string":"Shot"})");
}

// The recipe is parsed once and written twice, so the writer must not depend on anything left over
// from an earlier call.
TEST(SkeletonRecipe, SameRecipeSameBytesInAFixedKeyOrder) {
  SkeletonRecipe recipe;
  std::string error, first, second;
  ASSERT_TRUE(RecipeParser::parse(kRecipe, recipe, error)) << error;
  ASSERT_TRUE(SkeletonJson::text(recipe, kRegions, first, error)) << error;
  ASSERT_TRUE(SkeletonJson::text(recipe, kRegions, second, error)) << error;
  EXPECT_EQ(first, second);
  // The header comes first and the sections in the order of the format, not alphabetically.
  const size_t order[] = {first.find("\"skeleton\""), first.find("\"bones\""),  first.find("\"slots\""),
                          first.find("\"skins\""),    first.find("\"events\""), first.find("\"animations\"")};
  for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << first;
}

TEST(SkeletonRecipe, RefusesWhatTheRuntimeCouldNotResolve) {
  const struct {
    const char* label;
    const char* text;
    const char* error;
  } cases[] = {
      {"parent defined later", "bone root\nbone a parent=b\nbone b parent=root\nanimation x\n rotate a 0:0 1:1\n",
       "parent 'b', which is not defined above it"},
      {"second root", "bone root\nbone other\nanimation x\n rotate root 0:0 1:1\n", "bone 'other' needs a parent"},
      {"slot on unknown bone", "bone root\nslot s bone=arm\nanimation x\n rotate root 0:0 1:1\n",
       "slot 's' is on bone 'arm', which does not exist"},
      {"region not in the atlas",
       "bone root\nslot s bone=root show=lamp\nattach s lamp\nanimation x\n rotate root 0:0 1:1\n",
       "region 'lamp', which the atlas does not hold"},
      {"shown attachment it lacks", "bone root\nslot s bone=root show=bulb\nanimation x\n rotate root 0:0 1:1\n",
       "shows 'bulb', which it has no attachment for"},
      {"keys back in time", "bone root\nanimation x\n rotate root 0:0 2:1 1:5\n", "line 3: key times must start at 0"},
      {"undefined event", "bone root\nanimation x\n rotate root 0:0 1:1\n event 0.5 Boom\n",
       "event 'Boom' is not defined"},
      {"animation of no length", "bone root\nanimation x\n rotate root 0:0\n", "would last no time"},
      {"timeline outside an animation", "bone root\nrotate root 0:0 1:1\n",
       "line 2: 'rotate' needs an 'animation NAME'"},
      {"malformed key", "bone root\nanimation x\n translate root 0:1\n", "line 3: bad value in key '0:1'"},
      {"unknown option", "bone root size=3\n", "line 1: unexpected 'size=3'"},
      {"bad int on an event key", "bone root\nevent Boom\nanimation x\n rotate root 0:0 1:1\n event 0.5 Boom int=two\n",
       "line 5: bad int value"},
      {"unknown option on an event key",
       "bone root\nevent Boom\nanimation x\n rotate root 0:0 1:1\n event 0.5 Boom colour=1\n",
       "line 5: unexpected 'colour=1'"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case keeps the error of an earlier recipe from satisfying a later
    // one.
    std::string error;
    EXPECT_TRUE(written(c.text, error).is_null()) << c.label;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.label << ": " << error;
  }
}

}  // namespace
