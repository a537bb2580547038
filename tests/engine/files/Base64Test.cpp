/*
 * Tests the Base64 encoder and decoder against known texts, by round trips, and with input that
 * must be refused. Two helpers wrap the C-style calls, copy the result into a string and free the
 * returned buffer, so the tests compare plain strings. A refusal is recognised by a null output
 * pointer together with a length of zero.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LogCapture.h"
#include "base/Base64.h"

namespace {

std::string encode(const std::string& bytes) {
  char* out = nullptr;
  const int n = cocos2d::base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<unsigned>(bytes.size()), &out);
  std::string text = out ? std::string(out, static_cast<size_t>(n)) : std::string();
  std::free(out);
  return text;
}

// Returns "<null>" when the decoder refused the input.
std::string decode(const std::string& text) {
  unsigned char* out = nullptr;
  const int n = cocos2d::base64Decode(reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<unsigned>(text.size()), &out);
  // A null buffer with a length other than zero is a contradiction, and "<bad>" keeps it apart
  // from a proper refusal.
  if (out == nullptr) return n == 0 ? "<null>" : "<bad>";
  std::string bytes(reinterpret_cast<char*>(out), static_cast<size_t>(n));
  std::free(out);
  return bytes;
}

struct Known {
  std::string bytes;
  std::string text;
};

TEST(Base64, KnownVectorsBothWays) {
  // The row starting with a NUL needs its explicit length of 3, as the literal would otherwise end
  // at once. The last two rows bring out + and /.
  const Known table[] = {
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},
      {"\xfb\xff", "+/8="},
  };
  for (const Known& k : table) {
    EXPECT_EQ(encode(k.bytes), k.text);
    EXPECT_EQ(decode(k.text), k.bytes) << k.text;
  }
}

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  // The lengths run 1, 38, 75 and on to 223, leaving remainders 1, 2 and 0 by three, so each form
  // of padding occurs.
  for (size_t length = 1; length <= bytes.size(); length += 37) {
    const std::string slice = bytes.substr(0, length);
    EXPECT_EQ(decode(encode(slice)), slice) << length;
  }
}

TEST(Base64, LineBreaksAndMissingPaddingAreAccepted) {
  EXPECT_EQ(decode("Zm9v\nYmFy\r\n"), "foobar");
  EXPECT_EQ(decode("Zm8"), "fo");
  EXPECT_EQ(decode("Zg"), "f");
}

TEST(Base64, InvalidInputIsRefusedWithALogLine) {
  const char* invalid[] = {"Zm9v!", "Z", "Zm9vY", "Zg===", "Zg=a", "=Zg=", "Zm9v====", "Zm9vYg=x"};
  for (const char* text : invalid) {
    dftest::LogCapture log;
    EXPECT_EQ(decode(text), "<null>") << text;
    EXPECT_TRUE(log.contains("base64Decode")) << text;
  }
}

TEST(Base64, EmptyInputGivesNoBytes) {
  // Decoding nothing looks the same as a refusal to the caller: null and zero.
  EXPECT_EQ(decode(""), "<null>");
  EXPECT_EQ(encode(""), "");
}

}  // namespace
