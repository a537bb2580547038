#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

namespace plindor {

// The standard CRC-32 (reflected polynomial 0x04C11DB7, as zlib and Ethernet compute it),
// fed in any number of pieces. The register holds the state before the final inversion, so a
// finished value v continues in a fresh accumulator started with v ^ 0xFFFFFFFF.
class CRC32 {
 public:
  static constexpr uint32_t POLYNOMIAL = 0xEDB88320u;
  static constexpr uint32_t INITIAL = 0xFFFFFFFFu;

  CRC32() = default;
  explicit CRC32(uint32_t start) : register_(start) {}

  void addBit(bool bit) {
    const bool low = (register_ & 1u) != 0;
    register_ >>= 1;
    if (low != bit) register_ ^= POLYNOMIAL;
  }

  // Bit 0 first, as the reflected CRC reads a byte.
  void addByte(uint8_t byte) { addData(&byte, 1); }

  void addData(const void* data, size_t size);

  template <typename Iterator>
  void addData(Iterator first, Iterator last) {
    using Category = typename std::iterator_traits<Iterator>::iterator_category;
    if constexpr (std::is_pointer_v<Iterator>) {
      static_assert(sizeof(*first) == 1, "CRC32 takes byte ranges");
      if (first != last) addData(static_cast<const void*>(first), static_cast<size_t>(last - first));
    } else {
      static_assert(std::is_base_of_v<std::input_iterator_tag, Category>, "CRC32 takes iterator ranges");
      for (; first != last; ++first) addByte(static_cast<uint8_t>(*first));
    }
  }

  uint32_t getRegister() const { return register_; }
  uint32_t value() const { return register_ ^ 0xFFFFFFFFu; }

 private:
  uint32_t register_ = INITIAL;
};

}  // namespace plindor
