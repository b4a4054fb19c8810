#include "deals/deal_readers.h"

#include <algorithm>
#include <optional>

#include "base/file_helpers.h"
#include "base/text.h"

namespace pontaro {

namespace {

// Offsets within a record, counted from 0.
constexpr std::size_t kSortedHands = 79;  // the 67 characters after North's first suit sign
constexpr std::size_t kSortedLength = 67;
constexpr std::size_t kRandomFlag = 146;   // "Y" or "N" when the record carries the set's range
constexpr std::size_t kShortRecord = 146;  // without the range
constexpr std::size_t kLongRecord = 156;

std::string FirstLine(const std::string& bytes) {
  return bytes.substr(0, bytes.find_first_of("\r\n,"));
}

bool CarriesRange(const std::string& text, std::size_t offset) {
  const std::size_t at = offset + kRandomFlag;
  return at < text.size() && (text[at] == 'Y' || text[at] == 'N');
}

int RangeNumber(const std::filesystem::path& path, const std::string& text, std::size_t at) {
  const std::optional<int> number = ToInt(text.substr(at, 3));
  if (!number || *number < 1) BadBoard(path, 1, "the set's range is not a board number");
  return *number;
}

// The suit signs (codes 3 to 6) part the 16 sorted holdings, North's spades first.
std::optional<std::array<std::string, 16>> SplitSorted(std::string text) {
  for (char& c : text) {
    if (c >= 3 && c <= 6) c = '.';
  }
  const std::vector<std::string> pieces = SplitAt(text, '.');
  if (pieces.size() != 16) return std::nullopt;
  std::array<std::string, 16> holdings;
  std::copy(pieces.begin(), pieces.end(), holdings.begin());
  return holdings;
}

bool OnlyPadding(const std::string& text, std::size_t from) {
  return text.find_first_not_of(std::string(" \x1a\0", 3), from) == std::string::npos;
}

}  // namespace

void SetDealDUP(const std::filesystem::path& path, HandRecord& record,
                std::vector<std::string>& /*skipped*/) {
  const std::string text = FirstLine(ReadWholeFile(path));
  // Older files hold records of 146 characters without the range: then the records
  // themselves say how many boards there are.
  record.first = 1;
  record.last = kDealBoards;
  if (CarriesRange(text, 0) && text.size() >= kLongRecord) {
    record.first = RangeNumber(path, text, 148);
    record.last = RangeNumber(path, text, 153);
  }
  std::size_t offset = 0;
  for (int board = record.first; board <= std::min(record.last, kDealBoards); ++board) {
    if (OnlyPadding(text, offset)) break;
    if (offset + kShortRecord > text.size()) BadBoard(path, board, "the record is cut short");
    const auto holdings = SplitSorted(text.substr(offset + kSortedHands, kSortedLength));
    if (!holdings) BadBoard(path, board, "the deal does not hold 16 holdings");
    StoreDeal(record, board, *holdings, path);
    offset += CarriesRange(text, offset) ? kLongRecord : kShortRecord;
  }
}

}  // namespace pontaro
