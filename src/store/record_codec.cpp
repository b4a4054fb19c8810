#include "store/record_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <type_traits>

#include "platform/error_trap.h"

namespace pontaro {

namespace {

// Calls element for a scalar field once, for an array field once per element in
// storage order.
template <class T, class F>
void Each(T& field, F&& element) {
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
      const int start = position_;
      fields(Self(), item);
      if (position_ - start != element_bytes) {
        throw std::logic_error("sub-record at byte " + std::to_string(start) + " takes " +
                               std::to_string(position_ - start) + " bytes, expected " +
                               std::to_string(element_bytes));
      }
    });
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
    if constexpr (std::is_same_v<std::remove_const_t<T>, std::string>) {
      Self().TextValue(width, field);
    } else {
      Each(field, [this, width](auto& v) { Self().TextValue(width, v); });
    }
  }
  // A one-byte text kept as a raw character.
  template <class T>
  void C(T& field, const char*) {
    Self().CharValue(field);
  }

 protected:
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

  void I2Value(int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    out_[position_++] = static_cast<uint8_t>(bits & 0xFF);
    out_[position_++] = static_cast<uint8_t>(bits >> 8);
  }
  void U1Value(uint8_t value) { out_[position_++] = value; }
  void R4Value(float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
      out_[position_++] = static_cast<uint8_t>((bits >> shift) & 0xFF);
    }
  }
  void TextValue(int width, const std::string& text) {
    const std::size_t used = std::min(text.size(), static_cast<std::size_t>(width));
    std::memcpy(out_.data() + position_, text.data(), used);
    std::memset(out_.data() + position_ + used, ' ', static_cast<std::size_t>(width) - used);
    position_ += width;
  }
  void CharValue(char value) { out_[position_++] = static_cast<uint8_t>(value); }

 private:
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

  void I2Value(int16_t& value) {
    const auto bits = static_cast<uint16_t>(in_[position_] | (in_[position_ + 1] << 8));
    value = static_cast<int16_t>(bits);
    position_ += 2;
  }
  void U1Value(uint8_t& value) { value = in_[position_++]; }
  void R4Value(float& value) {
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      bits |= static_cast<uint32_t>(in_[position_++]) << shift;
    }
    value = std::bit_cast<float>(bits);
  }
  void TextValue(int width, std::string& text) {
    const auto* first = reinterpret_cast<const char*>(in_.data() + position_);
    std::size_t used = static_cast<std::size_t>(width);
    while (used > 0 && first[used - 1] == ' ') --used;
    text.assign(first, used);
    position_ += width;
  }
  void CharValue(char& value) { value = static_cast<char>(in_[position_++]); }

 private:
  std::span<const uint8_t> in_;
};

// Which layout and length belong to each record type.
template <class Record>
struct Layout;
template <>
struct Layout<EventRecord> {
  static constexpr int kLength = kEventRecordLength;
  template <class Io, class R>
  static void Walk(Io& io, R& record) {
    EventFields(io, record);
  }
};
template <>
struct Layout<BoardsRecord> {
  static constexpr int kLength = kBoardsRecordLength;
  template <class Io, class R>
  static void Walk(Io& io, R& record) {
    BoardsFields(io, record);
  }
};
template <>
struct Layout<ContractsRecord> {
  static constexpr int kLength = kContractsRecordLength;
  template <class Io, class R>
  static void Walk(Io& io, R& record) {
    ContractsFields(io, record);
  }
};

template <class Record>
void EncodeInto(const Record& record, std::span<uint8_t> out) {
  Writer writer(out, Layout<Record>::kLength);
  Layout<Record>::Walk(writer, record);
}

template <class Record>
std::vector<uint8_t> Encoded(const Record& record) {
  std::vector<uint8_t> bytes(Layout<Record>::kLength);
  EncodeInto(record, std::span<uint8_t>(bytes));
  return bytes;
}

template <class Record>
void DecodeInto(std::span<const uint8_t> bytes, Record& out) {
  Reader reader(bytes, Layout<Record>::kLength);
  Layout<Record>::Walk(reader, out);
}

template <class Record>
Record Decoded(std::span<const uint8_t> bytes) {
  Record record;
  DecodeInto(bytes, record);
  return record;
}

}  // namespace

void EncodeEventRecord(const EventRecord& record, std::span<uint8_t> out) {
  EncodeInto(record, out);
}
std::vector<uint8_t> EncodeEventRecord(const EventRecord& record) {
  return Encoded(record);
}
void DecodeEventRecord(std::span<const uint8_t> bytes, EventRecord& out) {
  DecodeInto(bytes, out);
}
EventRecord DecodeEventRecord(std::span<const uint8_t> bytes) {
  return Decoded<EventRecord>(bytes);
}

void EncodeBoardsRecord(const BoardsRecord& record, std::span<uint8_t> out) {
  EncodeInto(record, out);
}
std::vector<uint8_t> EncodeBoardsRecord(const BoardsRecord& record) {
  return Encoded(record);
}
void DecodeBoardsRecord(std::span<const uint8_t> bytes, BoardsRecord& out) {
  DecodeInto(bytes, out);
}
BoardsRecord DecodeBoardsRecord(std::span<const uint8_t> bytes) {
  return Decoded<BoardsRecord>(bytes);
}

void EncodeContractsRecord(const ContractsRecord& record, std::span<uint8_t> out) {
  EncodeInto(record, out);
}
std::vector<uint8_t> EncodeContractsRecord(const ContractsRecord& record) {
  return Encoded(record);
}
void DecodeContractsRecord(std::span<const uint8_t> bytes, ContractsRecord& out) {
  DecodeInto(bytes, out);
}
ContractsRecord DecodeContractsRecord(std::span<const uint8_t> bytes) {
  return Decoded<ContractsRecord>(bytes);
}

std::string EventRecordProblem(const EventRecord& record, int n) {
  if (record.SlotNumber != 0 && record.SlotNumber != n) {
    return "SlotNumber " + std::to_string(record.SlotNumber);
  }
  if (record.SlotNumber == 0) return {};
  if (record.ComponentCount > kMaxComponents) {
    return "ComponentCount " + std::to_string(record.ComponentCount);
  }
  if (record.IsControlEvent()) {
    for (int i = 1; i <= record.ComponentCount; ++i) {
      const int component = record.Components(i);
      if (component < 1 || component > kMaxEvents) {
        return "component " + std::to_string(i) + " is " + std::to_string(component);
      }
    }
  }
  return {};
}

void CheckEventRecord(const EventRecord& record, int n, const std::filesystem::path& file) {
  const std::string problem = EventRecordProblem(record, n);
  if (!problem.empty()) {
    throw ProgramError(kErrorBadRecord, "Damaged record " + std::to_string(n) + " in " +
                                            file.string() + ": " + problem);
  }
}

}  // namespace pontaro
