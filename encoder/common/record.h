// A program line becomes one record of fixed size in the control's program file.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qvr::encoder {

enum class ByteOrder { kLittleEndian, kBigEndian };

// Where a value lies in a record.
struct Bytes {
  constexpr Bytes(size_t first_byte, size_t byte_count) : first(first_byte), count(byte_count) {}
  constexpr size_t end() const { return first + count; }

  size_t first;
  size_t count;
};

constexpr Bytes Byte(size_t index) { return {index, 1}; }
inline constexpr Bytes kNoBytes(0, 0);

// A flag in a record. Most are presence bits, which tell the control that a field was given.
struct Bit {
  constexpr Bit(size_t byte_index, int bit_mask) : byte(byte_index), mask(bit_mask) {}

  size_t byte;
  int mask;
};

inline constexpr Bit kNoBit(0, 0);

// Starts as all zeros. Bytes 4 and 5 are one 16-bit word of presence bits, which tables give in
// little-endian order; in a big-endian record the two change places like those of any other word.
class ProgramRecord {
 public:
  static constexpr size_t kMaxSize = 100;

  ProgramRecord(size_t size, ByteOrder order) : size_(size), order_(order) {}

  uint8_t operator[](size_t index) const { return static_cast<uint8_t>(bytes_[Checked(index)]); }
  std::string_view bytes() const { return {bytes_.data(), size_}; }

  // The part of `place` that holds the `count` low bytes of its value.
  Bytes LowPart(Bytes place, size_t count) const;

  // All zeros again, for the next line. A fill of the array would start a string instruction, slow
  // to start, or call the C library; for every line, sixteen bytes at a time cost less.
  void Reset() {
#ifdef __SSE2__
    for (size_t i = 0; i < bytes_.size(); i += 16) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(&bytes_[i]), _mm_setzero_si128());
    }
#else
    bytes_.fill(0);
#endif
  }

  // Stores as many of the value's low bytes as there is room for. Places and bits are passed by
  // reference: on Windows a copy goes through memory, and is read back before its stores are done.
  void Store(const Bytes& place, int32_t value) {
    CheckRoomFor(place);
    StoreWithin(place, value);
  }

  // Refuses a place or a bit beyond the room.
  static void CheckRoomFor(const Bytes& place) {
    if (place.end() > kMaxSize) throw std::out_of_range("a value beyond the record");
  }
  static void CheckRoomFor(const Bit& bit) { Checked(bit.byte); }

  // Stores as Store does, without the check, for a place that is known to lie within the room, as
  // those of a readied encoder's rows are: checking every value of a program costs more than
  // storing it.
  void StoreWithin(const Bytes& place, int32_t value) {
    if (place.count == 0) return;
    // Most values fill one, two or four bytes, which are stored at once. This machine's byte order
    // is little-endian.
    static_assert(std::endian::native == std::endian::little);
    const bool swaps = order_ == ByteOrder::kBigEndian;
    if (place.count == 1) {
      bytes_[place.first] = static_cast<char>(value);
    } else if (place.count == 4) {
      auto bits = static_cast<uint32_t>(value);
      if (swaps) bits = bits >> 24 | (bits >> 8 & 0xFF00) | (bits << 8 & 0xFF0000) | bits << 24;
      std::memcpy(&bytes_[place.first], &bits, sizeof bits);
    } else if (place.count == 2) {
      auto bits = static_cast<uint16_t>(value);
      if (swaps) bits = static_cast<uint16_t>(bits >> 8 | bits << 8);
      std::memcpy(&bytes_[place.first], &bits, sizeof bits);
    } else {
      StoreByBytes(place, value);
    }
  }
  void Set(const Bit& bit) { bytes_[Checked(IndexOf(bit, order_))] |= static_cast<char>(bit.mask); }
  void Clear(const Bit& bit) {
    bytes_[Checked(IndexOf(bit, order_))] &= static_cast<char>(~bit.mask);
  }

  // Where a bit's byte lies in a record of that byte order.
  static size_t IndexOf(const Bit& bit, ByteOrder order) {
    const bool swaps = order == ByteOrder::kBigEndian && (bit.byte == 4 || bit.byte == 5);
    return swaps ? bit.byte ^ 1 : bit.byte;
  }

  // Sets bits of the byte at that index of the stored record, which IndexOf gives for a table's bit
  // and which is known to lie within the room, as those of a readied encoder's rows are.
  void SetWithin(size_t index, uint8_t mask) { bytes_[index] |= static_cast<char>(mask); }

 private:
  void StoreByBytes(const Bytes& place, int32_t value);

  static size_t Checked(size_t index) {
    if (index >= kMaxSize) throw std::out_of_range("a byte beyond the record");
    return index;
  }

  std::array<char, (kMaxSize + 15) / 16 * 16> bytes_{};  // whole sixteens, for Reset
  size_t size_;
  ByteOrder order_;
};

}  // namespace qvr::encoder
