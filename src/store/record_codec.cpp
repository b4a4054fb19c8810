/*
 * Ties each record type to its layout function and its byte length, so every public encode and
 * decode function goes through the same Writer or Reader path. It also checks decoded event
 * records for values that would break later indexing. EncodeInto and DecodeInto build a walker
 * with the length from Layout, and the walker throws std::invalid_argument for a buffer of any
 * other size. Encoded and Decoded wrap these with a freshly sized vector or a default-constructed
 * record.
 */
#include "store/record_codec.h"

#include "platform/error_trap.h"
#include "store/field_walker.h"

namespace pontaro {

namespace {

using field_io::Reader;
using field_io::Writer;

// Which layout and length belong to each record type.
template <class Record>
struct Layout;
// Walk is a template over R, so one layout serves a const record for Writer and a mutable record
// for Reader.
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
  // Decoded starts from a default-constructed record. The overloads that take an out parameter
  // instead overwrite the fields of a record that already exists.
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
  // SlotNumber is checked first. Example: record 12 holding SlotNumber 7 reports "SlotNumber 7".
  if (record.SlotNumber != 0 && record.SlotNumber != n) {
    return "SlotNumber " + std::to_string(record.SlotNumber);
  }
  // A free slot is accepted whatever its other fields hold.
  if (record.SlotNumber == 0) return {};
  // ComponentCount is limited for every event in use, not only for control events.
  if (record.ComponentCount > kMaxComponents) {
    return "ComponentCount " + std::to_string(record.ComponentCount);
  }
  if (record.IsControlEvent()) {
    // Components is indexed from 1. Example: a control event with ComponentCount 3 and
    // Components(2) equal to 0 reports "component 2 is 0".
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
