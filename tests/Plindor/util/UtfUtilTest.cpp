/*
 * Checks helpers that walk through UTF-8 by character: whitespace tests, lengths from the lead
 * byte, counting, substrings and iteration. The byte length announced by a lead byte decides how
 * far each step goes, and broken input must still move forward and stop at the end of the data.
 */
#include "plindor/util/UtfUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plindor::UtfUtil;

TEST(PlindorUtilUtf, WhitespaceIsTheSpaceFamilyOnly) {
  for (int code : {0x20, 0xA0, 0x2000, 0x2005, 0x200B, 0x202F, 0x205F, 0x3000, 0xFEFF}) {
    EXPECT_TRUE(UtfUtil::isWhitespace(code)) << std::hex << code;
  }
  // Tab and line breaks are not whitespace here, and 0x200C lies just past the end of an accepted
  // range.
  for (int code : {0x09, 0x0A, 0x0D, 0x1F, 0x21, 0x1FFF, 0x200C, 0x2028, 0xFEFE, -1}) {
    EXPECT_FALSE(UtfUtil::isWhitespace(code)) << std::hex << code;
  }
}

TEST(PlindorUtilUtf, LeadByteLengths) {
  struct Case {
    int byte;
    int length;
  };
  // The length is the number of leading one bits: 0xE0 is 1110 0000, so 3. Continuation bytes
  // (0x80 to 0xBF) and 0xFF count as 1, so a loop always advances.
  const Case cases[] = {{0x00, 1}, {0x41, 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1}, {0xC0, 2}, {0xDF, 2}, {0xE0, 3},
                        {0xEF, 3}, {0xF0, 4}, {0xF7, 4}, {0xF8, 5}, {0xFC, 6}, {0xFE, 7}, {0xFF, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(UtfUtil::getMultibyteCharacterLength(static_cast<uint8_t>(c.byte)), c.length) << std::hex << c.byte;
  }
}

TEST(PlindorUtilUtf, LengthAndSubstrCountCharacters) {
  const std::string three = "\xC3\xA4\xC3\xB6\xC3\xBC";  // äöü
  EXPECT_EQ(UtfUtil::length(three), 3u);
  // Start and count are in characters. A count past the end is cut to what is left, and a start at
  // or past the end gives an empty string.
  EXPECT_EQ(UtfUtil::substr(three, 1, 5), "\xC3\xB6\xC3\xBC");
  EXPECT_EQ(UtfUtil::substr(three, 0, 1), "\xC3\xA4");
  EXPECT_EQ(UtfUtil::substr(three, 3, 1), "");
  EXPECT_EQ(UtfUtil::substr(three, 9, 9), "");

  // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
  // one.
  const std::string mixed =
      "a\xE2\x82\xAC"
      "b\xF0\x9F\x98\x80";  // a€b😀
  EXPECT_EQ(UtfUtil::length(mixed), 4u);
  EXPECT_EQ(UtfUtil::substr(mixed, 1, 2),
            "\xE2\x82\xAC"
            "b");
  EXPECT_EQ(UtfUtil::length(""), 0u);
}

TEST(PlindorUtilUtf, MalformedBytesAreSingleCharactersAndCutCharactersEndAtTheEnd) {
  // A stray continuation byte and 0xFF are one byte each; the last lead byte announces three
  // bytes but only two remain.
  const std::string text =
      "\x80\xFF"
      "a\xE2\x82";
  std::vector<std::string> seen;
  const char* end = text.data() + text.size();
  const char* stop = UtfUtil::iterateCharacters(text.data(), end, 100,
                                                [&seen](const char* b, const char* e) { seen.emplace_back(b, e); });
  EXPECT_EQ(stop, end);
  EXPECT_EQ(seen, (std::vector<std::string>{"\x80", "\xFF", "a", "\xE2\x82"}));
}

TEST(PlindorUtilUtf, IterationStopsAfterTheCountAndReturnsTheNextPosition) {
  const std::string text = "\xC3\xA4xyz";
  int calls = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // The first character has two bytes and "x" has one, so the next position is 3.
  EXPECT_EQ(UtfUtil::iterateCharacters(begin, end, 2, [&calls](const char*, const char*) { ++calls; }), begin + 3);
  EXPECT_EQ(calls, 2);
  // With a count of 0 or an empty range the callback is not called, so null may be passed.
  EXPECT_EQ(UtfUtil::iterateCharacters(begin, end, 0, nullptr), begin);
  EXPECT_EQ(UtfUtil::iterateCharacters(end, end, 5, nullptr), end);
}

}  // namespace
