#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/program.h"

namespace pontaro {

// The lists of the "MP Scale" screen, in their order.
const std::vector<std::string>& MPScaleList();
const std::vector<std::string>& MPEventTypeList();
const std::vector<std::string>& MPBoardsList();
const std::vector<std::string>& MPWinAwardList();
// The list position of a scale code (first two characters compared); nullopt for none.
std::optional<int> MPScalePosition(const std::string& code);

inline constexpr int kAwardGridRows = 9;
inline constexpr int kSpGridRows = kMaxPlaceAwards;
inline constexpr int kTaGridRows = 4;
const std::array<std::string, kAwardGridRows>& AwardGridRowNames();

// What the "MP Scale" screen holds: lists as positions, grid cells as typed.
struct MPScaleForm {
  int scale = 1;
  int event_type = 0;
  bool blue_pointed = false;
  bool stratified = false;
  int tables = 0;  // 0 "Unused", else 1..500
  int boards = 0;
  int win_award = 0;
  int club_factor = 4;
  std::array<std::string, kAwardGridRows> awards{};
  std::array<std::array<std::string, 3>, kSpGridRows> sp{};  // low place, top, decrement
  bool round_up_quarter = true;
  std::array<std::array<std::string, 3>, kTaGridRows> ta{};  // top, lowest, percent
  int full_tables = 50;

  std::string Code() const;
};

// Opening the screen for event n.
MPScaleForm LoadMPScale(Program& program, int n);

// OK: checks the grids of an "SP" or "TA" scale and stores the choice into event n, its
// settings, and saves. False when a grid failed and the scorer chose to correct it.
bool ApplyMPScale(Program& program, int n, const MPScaleForm& form);

// "Clear All Grid Entries", after asking.
void ClearMPScaleGrids(UserDialogs& dialogs, MPScaleForm& form);

// "Store as Club Defaults" and "Restore Club Defaults".
void StoreMPClubDefaults(SettingsStore& settings, const MPScaleForm& form);
void RestoreMPClubDefaults(SettingsStore& settings, MPScaleForm& form);

// The grid checks, each showing its message on failure.
bool ValidSpGrid(UserDialogs& dialogs, const MPScaleForm& form);
bool ValidTaGrid(UserDialogs& dialogs, const MPScaleForm& form);
bool ValidAwardGrid(UserDialogs& dialogs, const MPScaleForm& form);

}  // namespace pontaro
