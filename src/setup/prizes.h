#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/user_dialogs.h"
#include "store/event_record.h"

namespace pontaro {

inline constexpr int kPrizeGridRows = kMaxPrizes;
inline constexpr int kMaxPrizePlaces = 32768;

// One row of the "Set Prizes" grid as typed.
struct PrizeGridRow {
  std::string category;
  std::string number;
};

// The grid's rows from the event's prize table, up to the first blank Kind (always
// 20 rows; the rest blank).
std::vector<PrizeGridRow> PrizeGridFromEvent(const EventRecord& event);

// One key typed into a grid cell: a printable character (codes 30 to 136) is
// appended, Backspace (8) removes the last character, Delete (127) empties the cell.
void TypeIntoPrizeCell(std::string& cell, int key_code);

// OK of the "Set Prizes" screen: checks the rows up to the first blank category and
// refills the prize table, "P" rows first. False (after its message) when a number is
// refused; the table is then left as it was.
bool SetPrizeTable(UserDialogs& dialogs, EventRecord& event, const std::vector<PrizeGridRow>& grid);

// A ranked competitor as the prize marking sees it.
struct PrizeCompetitor {
  int rank = 0;  // 0 = unranked
  std::string category;
};

// The prize mark ("P", "1", "2", "3", a category letter, or "") of every competitor,
// in the order given. None (after its message) when the qualifier rows are
// inconsistent.
std::optional<std::vector<std::string>> SetPrizes(UserDialogs& dialogs,
                                                  const Array1<Prize, kMaxPrizes>& prizes,
                                                  const std::vector<PrizeCompetitor>& competitors);

}  // namespace pontaro
