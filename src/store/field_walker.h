/*
 * Turns one layout function into both an encoder and a decoder. The layout calls I2, U1, R4, S and
 * the rest, with or without an offset. The CRTP base sends each element to the value function of
 * Writer or Reader, and that function advances position_. A call with an offset first checks
 * position_ against it, and End checks that the whole length was consumed, so a layout whose field
 * sizes disagree with its offsets throws std::logic_error. Both walkers reject a buffer whose size
 * is not the record length before any byte moves.
 */
#pragma once

// The generic walkers behind every record codec: a layout function names each field
// with its offset, and these walk it, writing or reading little-endian bytes while
// checking the running position against each offset the layout gives.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace pontaro::field_io {

// Calls element for a scalar field once, for an array field once per element in
// storage order.
template <class T, class F>
void Each(T& field, F&& element) {
  // A std::string is also a range, which is why S tests for std::string before it reaches Each;
  // otherwise every character would be treated as a separate text field.
  if constexpr (std::ranges::range<T>) {
    for (auto& item : field) element(item);
  } else {
    element(field);
  }
}

// The shared shape of Writer and Reader: every field call names the offset the
// layout table gives it, and the running position must agree.
template <class Derived>
class FieldWalker {
 public:
  explicit FieldWalker(int length) : length_(length) {}

  // An offset only checks the position and never moves it. Example: an I2 at offset 10, followed
  // by a field declared at 14, throws "expected at byte 14, encoder is at byte 12".
  void At(int offset) const {
    if (offset != position_) {
      throw std::logic_error("record field expected at byte " + std::to_string(offset) +
                             ", encoder is at byte " + std::to_string(position_));
    }
  }
  void End() const { At(length_); }

  // Sub-records: each element must take exactly element_bytes.
  template <class T, class F>
  void Records(int offset, int element_bytes, T& field, const char* name, F&& fields) {
    At(offset);
    Records(element_bytes, field, name, fields);
  }
  template <class T, class F>
  void Records(int element_bytes, T& field, const char*, F&& fields) {
    Each(field, [&](auto& item) {
      // Each element is measured on its own, so a fields callback that skips a member fails at the
      // first element and reports that element's start byte.
      const int start = position_;
      fields(Self(), item);
      if (position_ - start != element_bytes) {
        throw std::logic_error("sub-record at byte " + std::to_string(start) + " takes " +
                               std::to_string(position_ - start) + " bytes, expected " +
                               std::to_string(element_bytes));
      }
    });
  }

  // Each overload that takes an offset checks it and then delegates. The name argument is not used
  // by the walkers.
  template <class T>
  void I4(int offset, T& field, const char* name) {
    At(offset);
    I4(field, name);
  }
  template <class T>
  void I2(int offset, T& field, const char* name) {
    At(offset);
    I2(field, name);
  }
  template <class T>
  void U1(int offset, T& field, const char* name) {
    At(offset);
    U1(field, name);
  }
  template <class T>
  void R4(int offset, T& field, const char* name) {
    At(offset);
    R4(field, name);
  }
  template <class T>
  void S(int offset, int width, T& field, const char* name) {
    At(offset);
    S(width, field, name);
  }

  template <class T>
  void I4(T& field, const char*) {
    // For an array field this calls I4Value once per element in storage order, so a
    // std::array<float, 4> passed to R4 takes 16 bytes.
    Each(field, [this](auto& v) { Self().I4Value(v); });
  }
  template <class T>
  void I2(T& field, const char*) {
    Each(field, [this](auto& v) { Self().I2Value(v); });
  }
  template <class T>
  void U1(T& field, const char*) {
    Each(field, [this](auto& v) { Self().U1Value(v); });
  }
  template <class T>
  void R4(T& field, const char*) {
    Each(field, [this](auto& v) { Self().R4Value(v); });
  }
  template <class T>
  void S(int width, T& field, const char*) {
    // remove_const is needed because Writer walks const records.
    if constexpr (std::is_same_v<std::remove_const_t<T>, std::string>) {
      Self().TextValue(width, field);
    } else {
      Each(field, [this, width](auto& v) { Self().TextValue(width, v); });
    }
  }
  // A one-byte text kept as a raw character.
  template <class T>
  void C(T& field, const char*) {
    // C bypasses Each, so it takes a single char and never an array.
    Self().CharValue(field);
  }

 protected:
  // The downcast is valid because Writer and Reader each derive from FieldWalker with themselves
  // as Derived.
  Derived& Self() { return static_cast<Derived&>(*this); }
  int position_ = 0;

 private:
  int length_;
};

class Writer : public FieldWalker<Writer> {
 public:
  Writer(std::span<uint8_t> out, int length) : FieldWalker(length), out_(out) {
    if (out.size() != static_cast<std::size_t>(length)) {
      throw std::invalid_argument("record buffer of " + std::to_string(out.size()) +
                                  " bytes, expected " + std::to_string(length));
    }
  }

  // Bytes go lowest first in two's complement. An I2 of 300 writes 2C 01, and -1 (kTrue) writes FF
  // FF.
  void I4Value(int32_t value) { Unsigned(static_cast<uint32_t>(value), 4); }
  void I2Value(int16_t value) { Unsigned(static_cast<uint16_t>(value), 2); }
  void U1Value(uint8_t value) { out_[position_++] = value; }
  void R4Value(float value) { Unsigned(std::bit_cast<uint32_t>(value), 4); }
  // Text longer than width is cut, and shorter text is padded with blanks: "NS" at width 4 becomes
  // "NS  ".
  void TextValue(int width, const std::string& text) {
    const std::size_t used = std::min(text.size(), static_cast<std::size_t>(width));
    std::memcpy(out_.data() + position_, text.data(), used);
    std::memset(out_.data() + position_ + used, ' ', static_cast<std::size_t>(width) - used);
    position_ += width;
  }
  void CharValue(char value) { out_[position_++] = static_cast<uint8_t>(value); }

 private:
  // Shifting by 8*i selects byte i of the value, which gives little-endian order.
  void Unsigned(uint32_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) out_[position_++] = static_cast<uint8_t>(bits >> (8 * i));
  }

  std::span<uint8_t> out_;
};

class Reader : public FieldWalker<Reader> {
 public:
  Reader(std::span<const uint8_t> in, int length) : FieldWalker(length), in_(in) {
    if (in.size() != static_cast<std::size_t>(length)) {
      throw std::invalid_argument("record buffer of " + std::to_string(in.size()) +
                                  " bytes, expected " + std::to_string(length));
    }
  }

  void I4Value(int32_t& value) { value = static_cast<int32_t>(Unsigned(4)); }
  // Going through uint16_t first keeps the sign: bytes FF FF give 0xFFFF, which becomes -1.
  void I2Value(int16_t& value) { value = static_cast<int16_t>(static_cast<uint16_t>(Unsigned(2))); }
  void U1Value(uint8_t& value) { value = in_[position_++]; }
  void R4Value(float& value) { value = std::bit_cast<float>(Unsigned(4)); }
  void TextValue(int width, std::string& text) {
    const auto* first = reinterpret_cast<const char*>(in_.data() + position_);
    // Only trailing blanks are trimmed. Zero bytes are kept, so a never-written field reads as
    // width NUL characters and is written back unchanged.
    std::size_t used = static_cast<std::size_t>(width);
    while (used > 0 && first[used - 1] == ' ') --used;
    text.assign(first, used);
    position_ += width;
  }
  void CharValue(char& value) { value = static_cast<char>(in_[position_++]); }

 private:
  uint32_t Unsigned(int bytes) {
    uint32_t bits = 0;
    for (int i = 0; i < bytes; ++i) bits |= static_cast<uint32_t>(in_[position_++]) << (8 * i);
    return bits;
  }

  std::span<const uint8_t> in_;
};

}  // namespace pontaro::field_io
