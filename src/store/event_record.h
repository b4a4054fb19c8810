#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/array1.h"

namespace pontaro {

inline constexpr int kMaxEvents = 250;
inline constexpr int kMaxTeams = 50;
inline constexpr int kMaxBoards = 64;
inline constexpr int kMaxRounds = 30;
inline constexpr int kMaxLinesPerBoard = 50;
inline constexpr int kMaxPlayers = 12;
inline constexpr int kMaxComponents = 72;
inline constexpr int kMaxPrizes = 20;
inline constexpr int kMaxPlaceAwards = 20;
inline constexpr int kMaxWeightedScores = 5;

inline constexpr int kEventRecordLength = 32767;
// Where an event record keeps its SlotNumber (0 for a free slot) and its EventKind.
inline constexpr int kSlotNumberOffset = 1101;
inline constexpr int kEventKindOffset = 6452;

// Flags in records: -1 true, 0 false.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

// EventKind values with a meaning of their own.
inline constexpr uint8_t kKindMultiSection = 9;
inline constexpr uint8_t kKindMultiSession = 10;
inline constexpr uint8_t kKindNoMovement = 99;

struct PlaceAward {
  int16_t LowPlace = 0;
  float TopAward = 0;
  float Decrement = 0;
  bool operator==(const PlaceAward&) const = default;
};

struct LinkEntry {
  uint8_t FromSection = 0;
  uint8_t FromLow = 0;
  uint8_t FromHigh = 0;
  uint8_t ToSection = 0;
  uint8_t ToLow = 0;
  uint8_t ToHigh = 0;
  bool operator==(const LinkEntry&) const = default;
};

struct Prize {
  std::string Kind;  // S1
  uint8_t Value = 0;
  bool operator==(const Prize&) const = default;
};

struct WeightedPart {
  uint8_t Percent = 0;
  int16_t Score = 0;
  std::string Side;  // S4: "Both", "NS  ", "EW  "
  bool operator==(const WeightedPart&) const = default;
};

struct WeightedScore {
  int16_t InUse = 0;
  uint8_t Board = 0;
  uint8_t Line = 0;
  std::array<WeightedPart, 5> Parts{};
  bool operator==(const WeightedScore&) const = default;
};

// One event: its details, movement, names and options. Text fields hold ANSI bytes
// with the trailing blanks of the file trimmed (a never-assigned field keeps its zero
// bytes, so it is written back as it was read).
struct EventRecord {
  int16_t AcrossSectionsScoring = 0;
  Array1<float, kMaxTeams> TeamAdjust;
  uint8_t BMUpdateFromRound = 0;
  uint8_t BoardsPerRound = 0;
  std::string BridgeWebsClub;  // S30
  std::string BridgeWebsCode;  // S20
  uint8_t ButlerDrops = 0;
  int16_t CapMax = 0;
  int16_t CapMin = 0;
  Array1<float, kMaxTeams> TeamCarry;
  Array1<std::string, kMaxTeams> TeamCategory;  // S4
  int16_t InitialMoveChoice = 0;
  int16_t AfterBreakMoveChoice = 0;
  uint8_t BoardsDownAtStart = 0;
  uint8_t EWDownTwoAtStart = 0;
  uint8_t ReverseMoves = 0;
  std::string ClubNumber;  // S6
  std::string ClubName;    // S30
  Array1<uint8_t, kMaxComponents> Components;
  std::string ContactEmail;    // S60
  std::string ContactName;     // S30
  std::string ContactPhone;    // S30
  std::string Country;         // S30
  std::string HandRecordFile;  // S50
  std::string Director;        // S30
  std::array<float, 4> StratLowestAward{};
  std::array<int16_t, 4> StratPercentOfField{};
  std::array<float, 4> StratTopAward{};
  uint8_t ChargeCode = 0;
  std::string EventDate;  // S10
  std::string EventName;  // S40
  std::string EventCode;  // S6
  int16_t SlotNumber = 0;
  int16_t FactorImps = 0;
  int16_t DeductGreenAwards = 0;
  float MatchDrawnGreenAward = 0;
  int16_t RoundUpQuarter = 0;
  float MatchWonGreenAward = 0;
  Array1<PlaceAward, kMaxPlaceAwards> PlaceAwards;
  int16_t HighBoard = 0;
  int16_t NoVPConversion = 0;
  int16_t InSectionRanking = 0;
  int16_t LinksSet = 0;
  std::array<LinkEntry, kMaxComponents + 1> Links{};  // 0 To 72; entry 0 unused
  int16_t MatchDrawnLocalAward = 0;
  int16_t LowestLocalAward = 0;
  int16_t TopLocalAward = 0;
  int16_t MatchWonLocalAward = 0;
  uint8_t LowBoard = 0;
  uint8_t MaxPlayers = 0;
  Array1<uint8_t, kMaxTeams> TeamMissing;
  Array1<int16_t, kMaxBoards> ResultsPerBoard;
  // (table, round, k): k = 1 North-South team, 2 East-West team, 3 board set.
  Array1<uint8_t, kMaxTeams, kMaxRounds, 3> Movement;
  uint8_t MovementIndex = 0;
  uint8_t EventKind = 0;
  int16_t BluePointed = 0;
  uint8_t ChangeToGreenAfterMatch = 0;
  uint8_t ClubFactor = 0;
  uint8_t MPNumBoardsIndex = 0;
  int16_t MPNumTablesIndex = 0;
  uint8_t MPEventType = 0;
  std::string MPScale;  // S2
  uint8_t MPWinAwardIndex = 0;
  Array1<std::string, kMaxTeams, kMaxPlayers> PlayerNames;  // S31, (team, player)
  Array1<uint8_t, kMaxTeams> TeamGradingExempt;
  std::string ReportNote;  // S100
  Array1<int16_t, kMaxBoards> ScoresEntered;
  int16_t NumberOfAwards = 0;
  uint8_t Rounds = 0;
  uint8_t Sessions = 0;
  uint8_t ComponentCount = 0;
  int16_t Teams = 0;
  Array1<Prize, kMaxPrizes> Prizes;
  std::string Scorer;  // S30
  uint8_t ScoringMethod = 0;
  int16_t Session = 0;
  std::string SectionName;  // S30
  int16_t SingleMatch = 0;
  Array1<WeightedScore, kMaxWeightedScores> WeightedScores;
  Array1<std::string, kMaxTeams> TeamStratLevel;  // S1
  int16_t StratLevelsSet = 0;
  int16_t Stratified = 0;
  int16_t TeamOf8 = 0;
  int16_t UseTeamNames = 0;
  Array1<std::string, kMaxTeams> TeamNames;  // S22
  int16_t BridgeWebsUploaded = 0;
  int16_t SpareFlag = 0;
  int16_t ResultsFileWritten = 0;
  std::string SpareText;  // S30
  uint8_t VPBoardsPerMatch = 0;
  uint8_t VPScale = 0;
  std::array<uint8_t, 5922> Reserve{};  // 0 To 5921

  bool IsControlEvent() const {
    return EventKind == kKindMultiSection || EventKind == kKindMultiSession;
  }

  bool operator==(const EventRecord&) const = default;
};

}  // namespace pontaro
