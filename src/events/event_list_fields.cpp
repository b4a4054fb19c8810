#include "events/event_list_fields.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "store/event_files_hold.h"
#include "store/field_walker.h"
#include "store/record_codec.h"
#include "store/record_file.h"
#include "store/record_layout.h"

namespace pontaro {
namespace {

constexpr std::array<std::string_view, 15> kListedFields = {
    "SlotNumber",    "EventKind",          "Session",           "Teams",
    "Rounds",        "LowBoard",           "HighBoard",         "ComponentCount",
    "Components",    "EventName",          "EventDate",         "SectionName",
    "ScoringMethod", "BridgeWebsUploaded", "ResultsFileWritten"};

// Walks the record layout and decodes a field only when the list shows it: every
// field names its offset, so the reader jumps there and the rest of a 32 KB record,
// with its team and player names, is never touched.
class ListedFieldsReader : public field_io::Reader {
 public:
  using Reader::Reader;

  template <class T>
  void I4(int offset, T& field, const char* name) {
    if (JumpTo(offset, name)) Reader::I4(field, name);
  }
  template <class T>
  void I2(int offset, T& field, const char* name) {
    if (JumpTo(offset, name)) Reader::I2(field, name);
  }
  template <class T>
  void U1(int offset, T& field, const char* name) {
    if (JumpTo(offset, name)) Reader::U1(field, name);
  }
  template <class T>
  void R4(int offset, T& field, const char* name) {
    if (JumpTo(offset, name)) Reader::R4(field, name);
  }
  template <class T>
  void S(int offset, int width, T& field, const char* name) {
    if (JumpTo(offset, name)) Reader::S(width, field, name);
  }
  // The layout's end check: the reader stops wherever the last listed field ended.
  void End() const {}
  // No sub-record is listed.
  template <class T, class F>
  void Records(int, int, T&, const char*, F&&) {}

 private:
  bool JumpTo(int offset, const char* name) {
    if (std::find(kListedFields.begin(), kListedFields.end(), name) == kListedFields.end()) {
      return false;
    }
    position_ = offset;
    return true;
  }
};

}  // namespace

void ScanListedFields(const EventStore& store,
                      const std::function<bool(int, const EventRecord&)>& visit) {
  const EventFilesHold hold(store.Paths());
  RecordFile file(store.Paths().events, kEventRecordLength, RecordFile::Mode::kRead);
  const int count = std::min(file.RecordCount(), kMaxEvents);
  std::vector<uint8_t> buffer(kEventRecordLength);
  EventRecord scratch;
  for (int n = 1; n <= count; ++n) {
    file.ReadOrZero(n, buffer);
    ListedFieldsReader reader(buffer, kEventRecordLength);
    EventFields(reader, scratch);
    CheckEventRecord(scratch, n, file.Path());
    if (!visit(n, scratch)) break;
  }
  file.Close();
}

}  // namespace pontaro
