/*
 * Checks a CRC-32 accumulator against known checksums and shows that bits, bytes, pointer ranges
 * and iterator ranges lead to the same result. The register is the running state and value() is
 * its inversion, so a calculation can be carried on in another accumulator from either one.
 */
#include "plindor/util/CRC32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using plindor::CRC32;

uint32_t crcOf(const std::string& text) {
  CRC32 crc;
  crc.addData(text.data(), text.size());
  return crc.value();
}

TEST(PlindorUtilCRC32, KnownChecksums) {
  struct Case {
    std::string data;
    uint32_t expected;
  };
  // The explicit length 1 keeps the zero byte, which would otherwise end the string and repeat the
  // empty case.
  const Case cases[] = {
      {"", 0x00000000u},
      {"123456789", 0xCBF43926u},
      {"abc", 0x352441C2u},
      {std::string("\0", 1), 0xD202EF8Du},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
  };
  for (const Case& c : cases) EXPECT_EQ(crcOf(c.data), c.expected) << '"' << c.data << '"';
}

TEST(PlindorUtilCRC32, ContinuesFromAnotherAccumulatorsRegister) {
  CRC32 first;
  first.addData("ab", 2);
  CRC32 second(first.getRegister());
  second.addByte('c');
  EXPECT_EQ(second.value(), crcOf("abc"));

  // A finished value continues once its final inversion is undone.
  CRC32 third(first.value() ^ 0xFFFFFFFFu);
  const std::string rest = "c";
  third.addData(rest.begin(), rest.end());
  EXPECT_EQ(third.value(), crcOf("abc"));
}

TEST(PlindorUtilCRC32, ByteEqualsItsBitsLowestFirst) {
  for (int value = 0; value < 256; ++value) {
    CRC32 byBytes;
    CRC32 byBits;
    byBytes.addByte(static_cast<uint8_t>(value));
    // Sends the lowest bit first: the value 1 goes in as a 1 followed by seven 0s.
    for (int bit = 0; bit < 8; ++bit) byBits.addBit(((value >> bit) & 1) != 0);
    ASSERT_EQ(byBytes.getRegister(), byBits.getRegister()) << value;
  }
}

TEST(PlindorUtilCRC32, RangesOfAnyIteratorMatchPointerData) {
  const std::string text = "123456789";
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  CRC32 fromVector;
  fromVector.addData(bytes.begin(), bytes.end());
  CRC32 fromPointers;
  fromPointers.addData(bytes.data(), bytes.data() + bytes.size());
  EXPECT_EQ(fromVector.value(), 0xCBF43926u);
  EXPECT_EQ(fromPointers.value(), 0xCBF43926u);

  // Empty ranges, even a null pointer with length 0, must leave the register at its starting
  // value.
  CRC32 empty;
  empty.addData(bytes.data(), bytes.data());
  empty.addData(nullptr, 0);
  EXPECT_EQ(empty.getRegister(), CRC32::INITIAL);
}

}  // namespace
