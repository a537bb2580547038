/*
 * Tests who owns the bytes in a Data object, and how ResizableBufferAdapter lets one reader fill
 * different containers. The Data tests follow a block through copying, adopting, moving and
 * releasing. The adapter tests send the same bytes through fill() into a string, a vector, a Data
 * and a type with its own specialisation.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/Data.h"
#include "base/ResizableBuffer.h"

using cocos2d::Data;
using cocos2d::ResizableBuffer;
using cocos2d::ResizableBufferAdapter;

namespace {

TEST(Data, CopyOwnsItsBytesAndFastSetTakesTheBlock) {
  unsigned char bytes[] = {1, 2, 3};
  Data data;
  EXPECT_TRUE(data.isNull());
  data.copy(bytes, sizeof(bytes));
  bytes[0] = 9;
  ASSERT_EQ(data.getSize(), 3u);
  EXPECT_EQ(data.getBytes()[0], 1);

  // Allocated with malloc because fastSet adopts the block itself, without copying; the test must
  // not free it afterwards.
  auto* block = static_cast<unsigned char*>(std::malloc(2));
  block[0] = 7;
  block[1] = 8;
  data.fastSet(block, 2);
  EXPECT_EQ(data.getBytes(), block);

  Data copy = data;
  EXPECT_NE(copy.getBytes(), data.getBytes());
  EXPECT_EQ(std::memcmp(copy.getBytes(), block, 2), 0);

  Data moved = std::move(copy);
  EXPECT_TRUE(copy.isNull());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(moved.getSize(), 2u);

  size_t size = 0;
  // takeBuffer hands ownership to the caller, which is why the block is freed here and moved is
  // left null.
  unsigned char* taken = moved.takeBuffer(&size);
  EXPECT_EQ(size, 2u);
  EXPECT_TRUE(moved.isNull());
  std::free(taken);

  data.clear();
  EXPECT_TRUE(data.isNull());
  EXPECT_EQ(data.getSize(), 0u);
}

TEST(Data, CopyOfNothingIsNull) {
  Data data;
  // A null source wins over the size of 5, so no size is reported for bytes that do not exist.
  data.copy(nullptr, 5);
  EXPECT_TRUE(data.isNull());
  EXPECT_EQ(data.getSize(), 0u);
}

// Fills any adapter the way a file reader does: size it once, then write through buffer().
void fill(ResizableBuffer* buffer, const std::string& bytes) {
  // Resizing may move the storage, so the pointer is fetched afterwards.
  buffer->resize(bytes.size());
  std::memcpy(buffer->buffer(), bytes.data(), bytes.size());
}

TEST(ResizableBufferAdapter, EachContainerEndsUpHoldingExactlyTheBytes) {
  const std::string bytes("ab\0cd", 5);

  // Starting with more than the 5 new bytes shows that resizing also shrinks, leaving no old tail
  // behind.
  std::string text = "previous content that is longer";
  ResizableBufferAdapter<std::string> textAdapter(&text);
  fill(&textAdapter, bytes);
  EXPECT_EQ(text, bytes);

  std::vector<char> chars;
  ResizableBufferAdapter<std::vector<char>> charsAdapter(&chars);
  fill(&charsAdapter, bytes);
  EXPECT_EQ(std::string(chars.begin(), chars.end()), bytes);

  Data data;
  ResizableBufferAdapter<Data> dataAdapter(&data);
  fill(&dataAdapter, bytes);
  ASSERT_EQ(data.getSize(), bytes.size());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data.getBytes()), data.getSize()), bytes);
}

TEST(ResizableBufferAdapter, SizingToZeroLeavesNoBuffer) {
  std::string text = "x";
  ResizableBufferAdapter<std::string> adapter(&text);
  adapter.resize(0);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(adapter.buffer(), nullptr);
}

// A game type plugged in through its own specialisation, as the framework does.
struct GameBuffer {
  std::vector<unsigned char> bytes;
};

}  // namespace

namespace cocos2d {
// A specialisation must be declared in a namespace enclosing the template, so the unnamed
// namespace is closed around it, and it must precede the first use of the adapter with GameBuffer.
template <>
class ResizableBufferAdapter<GameBuffer> : public ResizableBuffer {
 public:
  explicit ResizableBufferAdapter(GameBuffer* target) : target_(target) {}
  void resize(size_t size) override { target_->bytes.assign(size, 0); }
  void* buffer() const override { return target_->bytes.data(); }

 private:
  // Not owned: the target must outlive the adapter.
  GameBuffer* target_;
};
}  // namespace cocos2d

namespace {

TEST(ResizableBufferAdapter, AGameSpecialisationIsUsedLikeTheBuiltInOnes) {
  GameBuffer game;
  ResizableBufferAdapter<GameBuffer> adapter(&game);
  fill(&adapter, "xyz");
  EXPECT_EQ(std::string(game.bytes.begin(), game.bytes.end()), "xyz");
}

}  // namespace
