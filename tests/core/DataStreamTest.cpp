/*
 * Checks a writer and a reader of big-endian binary data, first apart and then together. The
 * writer's bytes are compared with strings built by hand, the reader is fed such strings, and a
 * round trip through a real file joins the two. Most checks run from tables whose rows carry a
 * name, printed when a row fails. The later tests fix what happens at the edges: a reader that
 * runs short raises a failure flag that stays up, a closed stream ignores further use, and a file
 * on disk changes only when its writer closes with success.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Bytes.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "platform/AtomicFile.h"

namespace {

using dftest::Bytes;

// Several tests pass a temporary string, which dies at the end of the statement, and read from the
// stream in later statements. They therefore rely on createWithData keeping bytes of its own.
DataInputStream* over(const std::string& bytes) { return DataInputStream::createWithData(bytes.data(), bytes.size()); }

// What each write puts on disk, byte for byte, against an independent builder.
TEST(DataStreamTest, WriterEncodings) {
  // Values too wide for their field lose their high bits: 70000 is 0x11170, so writeInt16 leaves
  // 0x1170, the bytes 11 70. A sized string is a four-byte length followed by its characters with
  // no terminator, so the empty string is four zero bytes. A negative count for the raw write adds
  // nothing.
  const struct {
    const char* name;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*write)(DataOutputStream*);
    std::string expected;
  } cases[] = {
      {"int8 200", [](DataOutputStream* s) { s->writeInt8(200); }, Bytes().u8(0xC8)},
      {"int8 -1", [](DataOutputStream* s) { s->writeInt8(-1); }, Bytes().u8(0xFF)},
      {"int16 70000", [](DataOutputStream* s) { s->writeInt16(70000); }, Bytes().u8(0x11).u8(0x70)},
      {"int16 -2", [](DataOutputStream* s) { s->writeInt16(-2); }, Bytes().be16(0xFFFE)},
      {"int32 0x12345678", [](DataOutputStream* s) { s->writeInt32(0x12345678); }, Bytes().be32(0x12345678)},
      {"int32 min", [](DataOutputStream* s) { s->writeInt32(std::numeric_limits<int>::min()); },
       Bytes().be32(0x80000000u)},
      {"int64", [](DataOutputStream* s) { s->writeInt64(0x0102030405060708ull); }, Bytes().be64(0x0102030405060708ull)},
      {"float 1.0", [](DataOutputStream* s) { s->writeFloat32(1.0f); }, Bytes().u8(0x3F).u8(0x80).u8(0).u8(0)},
      {"float -0.5", [](DataOutputStream* s) { s->writeFloat32(-0.5f); }, Bytes().bef32(-0.5f)},
      {"bool true", [](DataOutputStream* s) { s->writeInt8(true); }, Bytes().u8(1)},
      {"string abc", [](DataOutputStream* s) { s->writeSizedString("abc"); }, Bytes().be32(3).str("abc")},
      {"empty string", [](DataOutputStream* s) { s->writeSizedString(""); }, Bytes().be32(0)},
      {"raw", [](DataOutputStream* s) { s->write("\x01\x00\x02", 3); }, Bytes().u8(1).u8(0).u8(2)},
      {"raw negative count", [](DataOutputStream* s) { s->write("x", -4); }, Bytes()},
  };
  for (const auto& c : cases) {
    DataOutputStream* stream = DataOutputStream::createInMemory();
    c.write(stream);
    // The expected value is a std::string, which compares by length, so zero bytes inside the data
    // count like any others.
    EXPECT_EQ(stream->getBytes(), c.expected) << c.name;
    EXPECT_EQ(stream->getPosition(), static_cast<int>(c.expected.size())) << c.name;
  }
}

// Narrow reads extend the sign: 0xC8 is 200, and 200 - 256 gives -56. When the data ends early,
// the missing low bytes count as zero, so 12 34 read as an int32 is 0x12340000.
TEST(DataStreamTest, ReaderDecodings) {
  const struct {
    const char* name;
    std::string bytes;
    // One wide signed return type lets every integer width share the table. The int64 row masks
    // its value first and so compares only the low 16 bits, 1 here.
    long long (*read)(DataInputStream*);
    long long expected;
  } cases[] = {
      {"int8 0xC8", Bytes().u8(0xC8), [](DataInputStream* s) -> long long { return s->readInt8(); }, -56},
      {"int8 0x7F", Bytes().u8(0x7F), [](DataInputStream* s) -> long long { return s->readInt8(); }, 127},
      {"int16 0x1170", Bytes().be16(0x1170), [](DataInputStream* s) -> long long { return s->readInt16(); }, 4464},
      {"int16 0x8000", Bytes().be16(0x8000), [](DataInputStream* s) -> long long { return s->readInt16(); }, -32768},
      {"int32 -1", Bytes().be32(0xFFFFFFFFu), [](DataInputStream* s) -> long long { return s->readInt32(); }, -1},
      {"int32 short", Bytes().u8(0x12).u8(0x34), [](DataInputStream* s) -> long long { return s->readInt32(); },
       0x12340000},
      {"int32 at end", Bytes(), [](DataInputStream* s) -> long long { return s->readInt32(); }, 0},
      {"int64", Bytes().be64(0x8000000000000001ull),
       [](DataInputStream* s) -> long long { return static_cast<long long>(s->readInt64() & 0xFFFF); }, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(over(c.bytes)), c.expected) << c.name;

  EXPECT_EQ(over(Bytes().u8(0x3F).u8(0x80).u8(0).u8(0))->readFloat32(), 1.0f);
  // NaN is unequal even to itself, so EXPECT_EQ could not recognise it.
  EXPECT_TRUE(std::isnan(over(Bytes().be32(0x7FC00000u))->readFloat32()));
}

// A zero byte ends the returned text but not the reading: with length 4 and the bytes a b 0 c the
// result is "ab", yet all four are consumed and only the marker 9 remains. A length that is
// negative, cut short or larger than the rest of the data gives an empty string, sets the failure
// flag and uses up the stream.
TEST(DataStreamTest, SizedStrings) {
  const struct {
    const char* name;
    std::string bytes;
    std::string expected;
    bool failed;
    size_t remaining;  // after the read; a trailing marker byte shows how far it went
  } cases[] = {
      {"plain", Bytes().be32(3).str("abc").u8(9), "abc", false, 1},
      {"cut at zero", Bytes().be32(4).str("ab").u8(0).str("c").u8(9), "ab", false, 1},
      {"empty", Bytes().be32(0).u8(9), "", false, 1},
      {"negative length", Bytes().be32(0xFFFFFFFFu).str("abc"), "", true, 0},
      {"length beyond the data", Bytes().be32(1000).str("abc"), "", true, 0},
      {"huge length", Bytes().be32(0x7FFFFFFFu).str("x"), "", true, 0},
      {"truncated length", Bytes().u8(0).u8(0), "", true, 0},
  };
  for (const auto& c : cases) {
    DataInputStream* stream = over(c.bytes);
    EXPECT_EQ(stream->readSizedString(), c.expected) << c.name;
    EXPECT_EQ(stream->hasFailed(), c.failed) << c.name;
    EXPECT_EQ(stream->getRemaining(), c.remaining) << c.name;
  }
}

TEST(DataStreamTest, FailureIsStickyAndLaterReadsAreZero) {
  // Three bytes, 01 02 07. The int16 takes the first two, so the int32 finds only 07, returns
  // 0x07000000 and raises the flag.
  DataInputStream* stream = over(Bytes().be16(0x0102).u8(7));
  EXPECT_EQ(stream->readInt16(), 0x0102);
  EXPECT_FALSE(stream->hasFailed());
  EXPECT_EQ(stream->readInt32(), 0x07000000);
  EXPECT_TRUE(stream->hasFailed());
  EXPECT_EQ(stream->readInt8(), 0);
  EXPECT_EQ(stream->readSizedString(), "");
  char buffer[4] = {1, 1, 1, 1};
  // The result is the number of bytes delivered, hence 0 and not an error code.
  EXPECT_EQ(stream->read(buffer, 4), 0);
  EXPECT_TRUE(stream->hasFailed());
}

TEST(DataStreamTest, EveryTypeRoundTripsThroughAFile) {
  dftest::TempDir dir;
  const std::string path = dir.file("all.dat");
  DataOutputStream* out = DataOutputStream::createWithFileName(path);
  ASSERT_NE(out, nullptr);
  out->writeInt8(-128);
  out->writeInt8(true);
  out->writeInt16(-32768);
  out->writeInt32(std::numeric_limits<int>::max());
  out->writeInt64(std::numeric_limits<uint64_t>::max());
  out->writeFloat32(-1234.5f);
  // The smallest positive float comes back only if its exact bits are stored; flushing it to zero
  // or rounding it would show here.
  out->writeFloat32(std::numeric_limits<float>::denorm_min());
  // Seven ASCII characters and one two-byte UTF-8 character make nine bytes; the length prefix
  // counts bytes, not characters.
  out->writeSizedString("Tobruk \xc3\xa9");
  out->write("xyz", 3);
  // Adds up to 40 bytes, one term per write above; the string contributes 4 for its length and 9
  // for its text.
  EXPECT_EQ(out->getPosition(), 1 + 1 + 2 + 4 + 8 + 4 + 4 + 4 + 9 + 3);
  EXPECT_TRUE(out->close());
  // A position of -1 marks a closed stream.
  EXPECT_EQ(out->getPosition(), -1);

  // The data holds no type marks, so the reads must repeat the order and widths of the writes
  // exactly.
  DataInputStream* in = DataInputStream::createWithFileName(path);
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->readInt8(), -128);
  EXPECT_EQ(in->readInt8(), 1);
  EXPECT_EQ(in->readInt16(), -32768);
  EXPECT_EQ(in->readInt32(), std::numeric_limits<int>::max());
  EXPECT_EQ(in->readInt64(), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(in->readFloat32(), -1234.5f);
  EXPECT_EQ(in->readFloat32(), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(in->readSizedString(), "Tobruk \xc3\xa9");
  char tail[3];
  EXPECT_EQ(in->read(tail, 3), 3);
  EXPECT_EQ(std::string(tail, 3), "xyz");
  EXPECT_EQ(in->getRemaining(), 0u);
  // Reading up to the very last byte is no failure; only asking for more than is left would be.
  EXPECT_FALSE(in->hasFailed());
}

// Closing twice is allowed, and whatever is written after the close is dropped. The bytes gathered
// before it stay readable through getBytes, here the single 0x01. A closed reader answers with
// zeros and empty strings.
TEST(DataStreamTest, ClosedStreamsAreHarmless) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  out->writeInt8(1);
  out->close();
  out->close();
  out->writeInt32(5);
  out->writeSizedString("late");
  EXPECT_EQ(out->getBytes(), std::string(1, '\x01'));
  EXPECT_EQ(out->getPosition(), -1);

  DataInputStream* in = over(Bytes().be32(5));
  in->close();
  in->close();
  EXPECT_EQ(in->readInt32(), 0);
  EXPECT_EQ(in->readFloat32(), 0.0f);
  EXPECT_EQ(in->readSizedString(), "");
}

TEST(DataStreamTest, FilesThatCannotBeOpened) {
  dftest::TempDir dir;
  dftest::LogCapture log;
  EXPECT_EQ(DataInputStream::createWithFileName(dir.file("missing.dat")), nullptr);
  // A directory exists but is no readable file, so it gives null just as a missing path does.
  EXPECT_EQ(DataInputStream::createWithFileName(dir.path()), nullptr);
  // The writer does not create missing parent directories.
  EXPECT_EQ(DataOutputStream::createWithFileName(dir.file("no/such/dir/x.dat")), nullptr);
  EXPECT_EQ(DataOutputStream::createWithFileName(""), nullptr);
}

TEST(DataStreamTest, FailedWriteKeepsTheOldFile) {
  dftest::TempDir dir;
  const std::string path = dir.write("user.sav", "old contents");
  DataOutputStream* out = DataOutputStream::createWithFileName(path);
  ASSERT_NE(out, nullptr);
  for (int i = 0; i < 100; ++i) out->writeInt32(i);
  // Armed only after the writes, since they merely fill the buffer and it is close that goes to
  // the disk.
  cocos2d::AtomicFile::injectFailureAfter(37);
  dftest::LogCapture log;
  EXPECT_FALSE(out->close());
  // The injected failure is not tied to this stream, so it must be cleared before another test
  // writes a file. The check on close above is an EXPECT, which lets the test come this far even
  // when it fails.
  cocos2d::AtomicFile::clearInjectedFailure();
  EXPECT_TRUE(out->hasFailed());
  EXPECT_EQ(dftest::readFile(path), "old contents");
  EXPECT_TRUE(log.contains("Could not write"));
}

// The old file has to stay whole while a new one is being prepared. Here 13 bytes are pending, 4
// for the length and 9 for the text, and the disk still holds the previous contents until close.
TEST(DataStreamTest, NothingReachesTheDiskBeforeClose) {
  dftest::TempDir dir;
  const std::string path = dir.write("match_1.sav", "previous turn");
  DataOutputStream* out = DataOutputStream::createWithFileName(path);
  out->writeSizedString("next turn");
  EXPECT_EQ(dftest::readFile(path), "previous turn");
  out->close();
  EXPECT_EQ(dftest::readFile(path), Bytes().be32(9).str("next turn").data());
}

}  // namespace
