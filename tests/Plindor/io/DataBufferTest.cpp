/*
 * Checks how a byte buffer owns its memory: copies are independent, moves hand the same memory on,
 * and a buffer without bytes compares equal to null. Contents are mostly compared through str(),
 * which keeps the full length.
 */
#include "plindor/io/DataBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace {

using plindor::DataBuffer;

TEST(PlindorIoDataBuffer, EmptyBuffersEqualNull) {
  EXPECT_TRUE(DataBuffer() == nullptr);
  EXPECT_TRUE(DataBuffer(nullptr) == nullptr);
  DataBuffer sized(size_t{0});
  // A buffer made with size 0 counts as null just like a default one, and so does a copy of it.
  EXPECT_TRUE(sized == nullptr);
  EXPECT_FALSE(sized != nullptr);
  EXPECT_TRUE(DataBuffer(sized) == nullptr);
  EXPECT_EQ(DataBuffer().str(), "");
  EXPECT_TRUE(DataBuffer(std::string("x")) != nullptr);
}

TEST(PlindorIoDataBuffer, StrKeepsEmbeddedZeros) {
  // The length of 3 is given because a string made from the bare literal would end at the zero
  // byte.
  const DataBuffer buffer(std::string("a\0b", 3));
  EXPECT_EQ(buffer.size(), 3u);
  EXPECT_EQ(buffer.str(), std::string("a\0b", 3));
  EXPECT_EQ(buffer.str().size(), 3u);
}

TEST(PlindorIoDataBuffer, Checksum) {
  // This is the well-known CRC-32 check value for the digits 1 to 9.
  EXPECT_EQ(DataBuffer(std::string("123456789")).crc32(), 0xCBF43926u);
  EXPECT_EQ(DataBuffer().crc32(), 0u);
  EXPECT_EQ(DataBuffer(size_t{0}).crc32(), 0u);
}

TEST(PlindorIoDataBuffer, CopiesAreDeep) {
  DataBuffer original(std::string("abc"));
  DataBuffer copy(original);
  DataBuffer assigned;
  assigned = original;
  // Changing the original after both copies were made would show up in them if they shared its
  // memory.
  original.data()[0] = 'x';
  EXPECT_EQ(copy.str(), "abc");
  EXPECT_EQ(assigned.str(), "abc");
  EXPECT_NE(copy.data(), original.data());

  DataBuffer& alias = assigned;
  // Assigning a buffer to itself must not free the bytes it is about to copy.
  assigned = alias;
  EXPECT_EQ(assigned.str(), "abc");
  assigned = nullptr;
  EXPECT_TRUE(assigned == nullptr);
  EXPECT_EQ(assigned.size(), 0u);
}

TEST(PlindorIoDataBuffer, MovesLeaveTheSourceEmpty) {
  DataBuffer source(std::string("abc"));
  const uint8_t* bytes = source.data();
  DataBuffer moved(std::move(source));
  EXPECT_TRUE(source == nullptr);  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_EQ(source.size(), 0u);
  // The same address after the move shows that the bytes were handed over and not copied.
  EXPECT_EQ(moved.data(), bytes);

  DataBuffer target(std::string("old"));
  target = std::move(moved);
  EXPECT_TRUE(moved == nullptr);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(target.str(), "abc");
}

TEST(PlindorIoDataBuffer, TakesOverAndCopiesArrays) {
  auto owned = std::make_unique<uint8_t[]>(2);
  owned[0] = 'h';
  owned[1] = 'i';
  DataBuffer fromOwned(std::move(owned), 2);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(fromOwned.str(), "hi");

  // The buffer becomes the owner of the raw array, so the test must not delete it.
  DataBuffer taken = DataBuffer::takeover(new uint8_t[3]{'o', 'n', 'e'}, 3);
  EXPECT_EQ(taken.str(), "one");

  const char text[] = "copied";
  // The array holds seven bytes with its terminator; the length of 6 leaves that out.
  const DataBuffer copied = DataBuffer::copyFrom(text, 6);
  EXPECT_EQ(copied.str(), "copied");
  EXPECT_EQ(std::string(copied.begin(), copied.end()), "copied");
  EXPECT_EQ(copied.cend() - copied.cbegin(), 6);
}

}  // namespace
