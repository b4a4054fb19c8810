#pragma once

#include <array>
#include <cstddef>

#include "platform/error_trap.h"

namespace pontaro {

// A fixed array indexed from 1 in every dimension, stored with the first index
// varying fastest: the same order as the record files, so a record's array is
// encoded by walking its elements in storage order.
template <class T, int... Dims>
class Array1 {
 public:
  static constexpr int kSize = (Dims * ...);

  template <class... Index>
  T& operator()(Index... index) {
    return items_[Position(static_cast<int>(index)...)];
  }
  template <class... Index>
  const T& operator()(Index... index) const {
    return items_[Position(static_cast<int>(index)...)];
  }

  void Fill(const T& value) { items_.fill(value); }

  T* begin() { return items_.data(); }
  T* end() { return items_.data() + kSize; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + kSize; }

  bool operator==(const Array1&) const = default;

 private:
  template <class... Index>
  static std::size_t Position(Index... index) {
    static_assert(sizeof...(Index) == sizeof...(Dims), "one index per dimension");
    constexpr std::array<int, sizeof...(Dims)> dims{Dims...};
    const std::array<int, sizeof...(Dims)> at{index...};
    std::size_t position = 0;
    for (std::size_t k = dims.size(); k-- > 0;) {
      if (at[k] < 1 || at[k] > dims[k])
        throw ProgramError(kErrorSubscript, "Subscript out of range");
      position = position * dims[k] + static_cast<std::size_t>(at[k] - 1);
    }
    return position;
  }

  std::array<T, kSize> items_{};
};

}  // namespace pontaro
