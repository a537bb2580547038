// Feeds arbitrary bytes to the game's big-endian reader and the framework's memory reader, the
// way damaged savegames and turn data from another player would arrive. The first bytes choose
// the sequence of reads, the rest is the stream.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "qzutil/CCDataInputStreamBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t opCount = data[0] % 32;
  if (size < 1 + opCount) return 0;
  const uint8_t* ops = data + 1;
  const char* body = reinterpret_cast<const char*>(data + 1 + opCount);
  const size_t bodySize = size - 1 - opCount;

  DataInputStream* stream = DataInputStream::createWithData(body, bodySize);
  qzutil::CCDataInputStreamBuffer* native = qzutil::CCDataInputStreamBuffer::create(bodySize, body);
  char scratch[64];
  size_t consumed = 0;
  for (size_t i = 0; i < opCount; ++i) {
    switch (ops[i] % 8) {
      case 0:
        consumed += static_cast<size_t>(stream->readInt8() & 1);
        break;
      case 1:
        stream->readInt16();
        native->readInt16();
        break;
      case 2:
        stream->readInt32();
        native->readInt32();
        break;
      case 3:
        stream->readInt64();
        native->readInt64();
        break;
      case 4:
        stream->readFloat32();
        native->readFloat32();
        break;
      case 5:
        consumed += stream->readSizedString().size();
        consumed += native->readString().size();
        break;
      case 6:
        consumed += static_cast<size_t>(stream->read(scratch, ops[i] % sizeof(scratch)));
        break;
      default: {
        int length = 0;
        delete[] native->readData(&length);
        consumed += static_cast<size_t>(length);
      }
    }
  }
  // Nothing can hand out more text than the stream held.
  if (consumed > 2 * bodySize + opCount) __builtin_trap();
  // Stands in for the end of a frame, which frees the autoreleased streams.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
