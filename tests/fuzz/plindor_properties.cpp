// Reads arbitrary bytes as a properties text: what was read writes out and reads back to the
// same table, and the bytes resolve as a text against it, through the table's own references
// and through the text processor, without looping on reference cycles.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "plindor/io/Properties.h"
#include "plindor/util/TextProcessor.h"

namespace {

// Values may double through references key by key; a few keys keep that within bounds.
constexpr size_t kMaxKeysToResolve = 8;
constexpr size_t kMaxTextToResolve = 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plindor::Properties properties;
  properties.readFromBuffer(data, size);

  std::ostringstream written;
  properties.writeToStream(written);
  plindor::Properties again;
  again.readFromBuffer(written.str());
  if (again.getAllProperties() != properties.getAllProperties()) __builtin_trap();

  if (properties.getAllProperties().size() > kMaxKeysToResolve || size > kMaxTextToResolve) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  properties.resolveKeysInString(text);
  plindor::TextProcessor processor;
  processor.addExternalRef(&properties);
  processor.resolve(text);
  return 0;
}
