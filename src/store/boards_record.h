#pragma once

#include <array>
#include <cstdint>

#include "store/array1.h"
#include "store/event_record.h"

namespace pontaro {

inline constexpr int kBoardsRecordLength = 32000;
inline constexpr int kContractsRecordLength = 32000;

// Score values with a meaning of their own.
inline constexpr int16_t kScoreNotEntered = 1;
// An arbitral adjustment of 50% to each side (10000 + 100 x NS% + EW%).
inline constexpr int16_t kScoreArbitral = 15050;
inline constexpr int16_t kScorePassedOut = 0;

// One table result of a board, seen from North-South.
struct ResultLine {
  int16_t NSTeam = 0;
  int16_t EWTeam = 0;
  int16_t Score = 0;
  std::array<uint8_t, 4> Spare{};
  bool operator==(const ResultLine&) const = default;
};

// The contract, lead, result and players behind the same table result.
struct ContractLine {
  uint8_t Player1NS = 0;
  uint8_t Player2NS = 0;
  uint8_t Player1EW = 0;
  uint8_t Player2EW = 0;
  uint8_t ContractCode = 0;
  char Declarer = 0;  // S1: 'N', 'E', 'S', 'W' or blank
  uint8_t LeadCode = 0;
  uint8_t ResultCode = 0;
  std::array<uint8_t, 2> Spare{};
  bool operator==(const ContractLine&) const = default;
};

// Result(board, line) of every board of one event.
struct BoardsRecord {
  Array1<ResultLine, kMaxLinesPerBoard, kMaxBoards> lines;  // stored line-fastest
  ResultLine& Result(int board, int line) { return lines(line, board); }
  const ResultLine& Result(int board, int line) const { return lines(line, board); }
  bool operator==(const BoardsRecord&) const = default;
};

// Contract(board, line) of every board of one event.
struct ContractsRecord {
  Array1<ContractLine, kMaxLinesPerBoard, kMaxBoards> lines;  // stored line-fastest
  ContractLine& Contract(int board, int line) { return lines(line, board); }
  const ContractLine& Contract(int board, int line) const { return lines(line, board); }
  bool operator==(const ContractsRecord&) const = default;
};

}  // namespace pontaro
