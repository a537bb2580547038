/*
 * Runs small name lists through content::NameList and checks either the entries they give or the
 * line number the error names. Each table row goes through parse() with "sheet" as the default
 * family; describe() flattens a good result into one string, while a refused list is judged by the
 * start of its error. A separate test calls load() on a path that does not exist.
 */
#include <gtest/gtest.h>

#include "NameList.h"

namespace {

struct ListCase {
  const char* label;
  const char* text;
  const char* expected;  // "name:WxH:family|..." or the error's prefix when ok is false
  bool ok;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.label; }

std::string describe(const content::NameList& list) {
  std::string out;
  for (const content::NameEntry& e : list.entries()) {
    if (!out.empty()) out += "|";
    out += e.name + ":" + std::to_string(e.width) + "x" + std::to_string(e.height) + ":" + e.family;
  }
  return out;
}

// In "directives apply below", a keeps 32x32 and sheet, b takes both directives, and c takes the
// new size but stays in hud: @size leaves the family alone.
const ListCase kCases[] = {
    {"defaults", "a\nb\n", "a:32x32:sheet|b:32x32:sheet", true},
    {"comments and blanks", "# head\n\n  a  \n# tail\n", "a:32x32:sheet", true},
    {"directives apply below", "a\n@size 64x74\n@family hud\nb\n@size 8x9\nc\n", "a:32x32:sheet|b:64x74:hud|c:8x9:hud",
     true},
    {"inner spaces kept", "supplies icon\r\nammo icon\n", "supplies icon:32x32:sheet|ammo icon:32x32:sheet", true},
    {"repeated name", "a\nb\na\n", "line 3:", false},
    {"size without x", "@size 64\na\n", "line 1:", false},
    {"zero size", "@size 0x5\n", "line 1:", false},
    {"size with junk", "@size 6x5px\n", "line 1:", false},
    {"empty family", "a\n@family   \n", "line 2:", false},
    {"unknown directive", "@colour red\n", "line 1:", false},
};

class NameListCases : public ::testing::TestWithParam<ListCase> {};

TEST_P(NameListCases, ParsesOrPointsAtTheLine) {
  const ListCase& c = GetParam();
  content::NameList list;
  ASSERT_EQ(list.parse(c.text, "sheet"), c.ok) << list.error();
  if (c.ok) {
    EXPECT_EQ(describe(list), c.expected);
  } else {
    EXPECT_EQ(list.error().rfind(c.expected, 0), 0u) << list.error();
  }
}

INSTANTIATE_TEST_SUITE_P(All, NameListCases, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.label;
  // gtest accepts only letters, digits and underscores here, so "size with junk" becomes
  // size_with_junk; labels must still differ after that.
  for (char& ch : name) {
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

TEST(NameList, MissingFileIsAnErrorNotACrash) {
  content::NameList list;
  EXPECT_FALSE(list.load("/nonexistent/names.txt", "x"));
  EXPECT_NE(list.error().find("/nonexistent/names.txt"), std::string::npos);
}

}  // namespace
