/*
 * Checks the binary stream buffers, the CCData block and whole-file reading, above all their
 * sizes, failures and ownership. Values carry no type tag in the stream, so a reader has to ask
 * for them in the order they were written. Strings and data blocks start with a 32-bit length,
 * which the reader must test against the bytes that are left. Blocks handed out as raw pointers
 * belong to the caller.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Bytes.h"
#include "TempDir.h"
#include "qzutil/CCData.h"
#include "qzutil/CCDataInputStreamBuffer.h"
#include "qzutil/CCDataOutputStreamBuffer.h"
#include "qzutil/Compatibility.h"

namespace {

using dftest::Bytes;
using qzutil::CCDataInputStreamBuffer;
using qzutil::CCDataOutputStreamBuffer;

// The size is passed along with the pointer, so zero bytes inside the input do not cut it short.
CCDataInputStreamBuffer* over(const std::string& bytes) {
  return CCDataInputStreamBuffer::create(bytes.size(), bytes.data());
}

TEST(DataBufferTest, NativeOrderLayoutAndRoundTrip) {
  CCDataOutputStreamBuffer* out = CCDataOutputStreamBuffer::create();
  out->writeInt16(-2);
  out->writeInt32(1);
  out->writeString("abc");
  const std::string written(out->getBuffer(), out->getBufferSize());
  // -2 is stored as FE FF, and the string as its length 3 and three bytes with no closing zero.
  // The expected bytes are little-endian, so the test needs such a machine.
  EXPECT_EQ(written, Bytes().le16(0xFFFE).le32(1).le32(3).str("abc").data());

  CCDataInputStreamBuffer* in = over(written);
  EXPECT_EQ(in->readInt16(), -2);
  EXPECT_EQ(in->readInt32(), 1);
  EXPECT_EQ(in->readString(), "abc");
  EXPECT_FALSE(in->hasFailed());
}

TEST(DataBufferTest, EveryTypeRoundTrips) {
  CCDataOutputStreamBuffer* out = CCDataOutputStreamBuffer::create();
  out->writeChar('Q');
  out->writeInt64(-5000000000LL);
  out->writeFloat32(3.25f);
  out->writeData(3, "\x00\x01\x02");
  // A negative length is written as an empty block: it reads back as null with length 0, and the
  // stream has not failed.
  out->writeData(-3, "ignored");
  // Starts one byte in, past the 'Q', so the reads that follow are also unaligned.
  CCDataInputStreamBuffer* in = CCDataInputStreamBuffer::create(out->getBufferSize() - 1, out->getBuffer() + 1);
  EXPECT_EQ(in->readInt64(), -5000000000LL);
  EXPECT_EQ(in->readFloat32(), 3.25f);
  int length = -1;
  char* block = in->readData(&length);
  ASSERT_EQ(length, 3);
  EXPECT_EQ(std::string(block, 3), std::string("\x00\x01\x02", 3));
  delete[] block;
  EXPECT_EQ(in->readData(&length), nullptr);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(in->getRemaining(), 0u);
  EXPECT_FALSE(in->hasFailed());
}

TEST(DataBufferTest, ShortAndHostileInput) {
  CCDataInputStreamBuffer* three = over("\x01\x02\x03");
  // Three bytes are too few for an int32, so the read gives 0 and takes nothing; the int16 after
  // it still sees 01 02 and leaves one byte.
  EXPECT_EQ(three->readInt32(), 0);
  EXPECT_EQ(three->readInt16(), 0x0201);
  EXPECT_EQ(three->getRemaining(), 1u);

  CCDataInputStreamBuffer* none = CCDataInputStreamBuffer::create(0, nullptr);
  EXPECT_EQ(none->readInt16(), 0);
  EXPECT_EQ(none->readInt32(), 0);
  EXPECT_EQ(none->readInt64(), 0);
  EXPECT_EQ(none->readString(), "");

  const struct {
    const char* name;
    std::string bytes;
    std::string text;
    bool failed;
  } strings[] = {
      {"zero inside", Bytes().le32(3).str("a").u8(0).str("b"), "a", false},
      {"negative", Bytes().le32(0x80000000u).str("abc"), "", true},
      {"too long", Bytes().le32(4).str("abc"), "", true},
      {"huge", Bytes().le32(0x7FFFFFFFu), "", true},
  };
  for (const auto& c : strings) {
    CCDataInputStreamBuffer* stream = over(c.bytes);
    EXPECT_EQ(stream->readString(), c.text) << c.name;
    EXPECT_EQ(stream->hasFailed(), c.failed) << c.name;
    // A bad length also uses up the rest of the input, so no later read can take stray bytes for a
    // value.
    EXPECT_EQ(stream->getRemaining(), 0u) << c.name;

    CCDataInputStreamBuffer* asData = over(c.bytes);
    int length = -1;
    char* block = asData->readData(&length);
    EXPECT_EQ(block == nullptr, c.failed) << c.name;
    EXPECT_EQ(length, c.failed ? 0 : 3) << c.name;
    delete[] block;
  }
}

TEST(DataBufferTest, CCDataOwnsItsBytes) {
  // Under AddressSanitizer a block that is not released, or released twice, fails the test.
  qzutil::CCData* data = qzutil::CCData::create(3, new char[3]{'a', 'b', 'c'}, false);
  EXPECT_EQ(std::string(data->getData(), data->getSize()), "abc");
  // With false the object takes over the array itself, and it has to release the earlier one here.
  data->setData(2, new char[2]{'x', 'y'}, false);
  EXPECT_EQ(std::string(data->getData(), data->getSize()), "xy");
  char local[4] = {'1', '2', '3', '4'};
  data->setData(4, local, true);
  // With true the bytes are copied, so a change to the source must not show.
  local[0] = '9';
  EXPECT_EQ(std::string(data->getData(), data->getSize()), "1234");
  // A null pointer overrides the stated size of 10.
  data->setData(10, nullptr, true);
  EXPECT_EQ(data->getSize(), 0u);
  EXPECT_EQ(data->getData(), nullptr);
}

TEST(DataBufferTest, WholeFileReading) {
  dftest::TempDir dir;
  const std::string path = dir.write("l10n/en.strings", "\"T_A\" = \"a\";");
  const std::string empty = dir.write("empty.bin", "");
  long size = -1;
  EXPECT_EQ(qzutil::Compatibility::readFileData("", &size, true), nullptr);
  EXPECT_EQ(size, 0);
  unsigned char* bytes = qzutil::Compatibility::readFileData(path, &size, true);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size), "\"T_A\" = \"a\";");
  qzutil::Compatibility::destroyFileData(bytes);
  // An empty file gives null just like a missing one, so callers cannot tell them apart by the
  // result.
  EXPECT_EQ(qzutil::Compatibility::readFileData(empty, &size, true), nullptr);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(qzutil::Compatibility::readFileData(dir.file("missing"), nullptr, true), nullptr);
  qzutil::Compatibility::destroyFileData(nullptr);
}

}  // namespace
