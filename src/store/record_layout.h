/*
 * Sets out the byte layout of the event, boards and contracts record files once, as templates that
 * walk each field in file order. Each top-level call gives the walker an offset, a reference to
 * the field and the field's name. The same template serves reading and writing because Record may
 * be const. Records calls walk arrays of packed sub-records through a lambda that gets a
 * sub-walker. Inside that lambda the calls carry no offsets, so a field's place within an element
 * follows from the order of the calls. Every walk ends with io.End().
 */
#pragma once

// The byte layout of the three record files, written once and walked by the codec
// (encode, decode) and by anything else that needs every field by name.

#include "store/boards_record.h"
#include "store/event_record.h"

namespace pontaro {

// Bytes of the packed sub-records and array elements on disk.
inline constexpr int kPlaceAwardBytes = 10;
// Sizes implied by the offsets are 1 byte for U1, 2 for I2 and 4 for R4, so a link entry is six U1
// fields and a prize element is one 1-byte S plus a U1.
inline constexpr int kLinkEntryBytes = 6;
inline constexpr int kPrizeBytes = 2;
inline constexpr int kWeightedPartBytes = 7;
// An InUse I2 plus Board and Line U1s make the 4, and then come five parts of 7 bytes each: a U1,
// an I2 and a 4-byte S.
inline constexpr int kWeightedScoreBytes = 4 + 5 * kWeightedPartBytes;
inline constexpr int kResultLineBytes = 10;
inline constexpr int kContractLineBytes = 10;

static_assert(kWeightedScoreBytes == 39);
// Each boards or contracts record holds every line of every board, so the line size times boards
// times lines must fill the record exactly.
static_assert(kMaxBoards * kMaxLinesPerBoard * kResultLineBytes == kBoardsRecordLength);
static_assert(kMaxBoards * kMaxLinesPerBoard * kContractLineBytes == kContractsRecordLength);

// The EventRecord layout: offset, field, type and name, in file order. Record is
// EventRecord when reading and const EventRecord when writing. Io is a walker with
// the calls below; the codec checks every offset against its running position.
template <class Io, class Record>
void EventFields(Io& io, Record& r) {
  io.I2(0, r.AcrossSectionsScoring, "AcrossSectionsScoring");
  // Trailing numbers give element counts, and they set the next offset: 2 + 50 × 4 bytes = 202,
  // where BMUpdateFromRound starts.
  io.R4(2, r.TeamAdjust, "TeamAdjust");  // 50
  io.U1(202, r.BMUpdateFromRound, "BMUpdateFromRound");
  io.U1(203, r.BoardsPerRound, "BoardsPerRound");
  io.S(204, 30, r.BridgeWebsClub, "BridgeWebsClub");
  io.S(234, 20, r.BridgeWebsCode, "BridgeWebsCode");
  io.U1(254, r.ButlerDrops, "ButlerDrops");
  io.I2(255, r.CapMax, "CapMax");
  io.I2(257, r.CapMin, "CapMin");
  io.R4(259, r.TeamCarry, "TeamCarry");          // 50
  io.S(459, 4, r.TeamCategory, "TeamCategory");  // 50
  io.I2(659, r.InitialMoveChoice, "InitialMoveChoice");
  io.I2(661, r.AfterBreakMoveChoice, "AfterBreakMoveChoice");
  io.U1(663, r.BoardsDownAtStart, "BoardsDownAtStart");
  io.U1(664, r.EWDownTwoAtStart, "EWDownTwoAtStart");
  io.U1(665, r.ReverseMoves, "ReverseMoves");
  io.S(666, 6, r.ClubNumber, "ClubNumber");
  io.S(672, 30, r.ClubName, "ClubName");
  io.U1(702, r.Components, "Components");  // 72
  io.S(774, 60, r.ContactEmail, "ContactEmail");
  io.S(834, 30, r.ContactName, "ContactName");
  io.S(864, 30, r.ContactPhone, "ContactPhone");
  io.S(894, 30, r.Country, "Country");
  io.S(924, 50, r.HandRecordFile, "HandRecordFile");
  io.S(974, 30, r.Director, "Director");
  // Four 4-byte values span 1004 to 1020, then four 2-byte values span 1020 to 1028, then four
  // 4-byte values end at 1044.
  io.R4(1004, r.StratLowestAward, "StratLowestAward");        // 4
  io.I2(1020, r.StratPercentOfField, "StratPercentOfField");  // 4
  io.R4(1028, r.StratTopAward, "StratTopAward");              // 4
  io.U1(1044, r.ChargeCode, "ChargeCode");
  io.S(1045, 10, r.EventDate, "EventDate");
  io.S(1055, 40, r.EventName, "EventName");
  io.S(1095, 6, r.EventCode, "EventCode");
  // EventCode ends at 1095 + 6 = 1101 and FactorImps starts at 1103, so the running-position check
  // needs this constant to be 1101.
  io.I2(kSlotNumberOffset, r.SlotNumber, "SlotNumber");
  io.I2(1103, r.FactorImps, "FactorImps");
  io.I2(1105, r.DeductGreenAwards, "DeductGreenAwards");
  io.R4(1107, r.MatchDrawnGreenAward, "MatchDrawnGreenAward");
  io.I2(1111, r.RoundUpQuarter, "RoundUpQuarter");
  io.R4(1113, r.MatchWonGreenAward, "MatchWonGreenAward");
  // Twenty 10-byte awards (an I2 and two R4s) take 1117 to 1317.
  io.Records(1117, kPlaceAwardBytes, r.PlaceAwards, "PlaceAwards", [](auto& o, auto& award) {  // 20
    o.I2(award.LowPlace, "LowPlace");
    o.R4(award.TopAward, "TopAward");
    o.R4(award.Decrement, "Decrement");
  });
  io.I2(1317, r.HighBoard, "HighBoard");
  io.I2(1319, r.NoVPConversion, "NoVPConversion");
  io.I2(1321, r.InSectionRanking, "InSectionRanking");
  io.I2(1323, r.LinksSet, "LinksSet");
  // The range 0 To 72 is 73 entries: 73 × 6 = 438 bytes, ending at 1763.
  io.Records(1325, kLinkEntryBytes, r.Links, "Links", [](auto& o, auto& link) {  // 0 To 72
    o.U1(link.FromSection, "FromSection");
    o.U1(link.FromLow, "FromLow");
    o.U1(link.FromHigh, "FromHigh");
    o.U1(link.ToSection, "ToSection");
    o.U1(link.ToLow, "ToLow");
    o.U1(link.ToHigh, "ToHigh");
  });
  io.I2(1763, r.MatchDrawnLocalAward, "MatchDrawnLocalAward");
  io.I2(1765, r.LowestLocalAward, "LowestLocalAward");
  io.I2(1767, r.TopLocalAward, "TopLocalAward");
  io.I2(1769, r.MatchWonLocalAward, "MatchWonLocalAward");
  io.U1(1771, r.LowBoard, "LowBoard");
  io.U1(1772, r.MaxPlayers, "MaxPlayers");
  io.U1(1773, r.TeamMissing, "TeamMissing");          // 50
  io.I2(1823, r.ResultsPerBoard, "ResultsPerBoard");  // 64
  // 50 × 30 × 3 = 4500 one-byte values, so 1951 + 4500 = 6451.
  io.U1(1951, r.Movement, "Movement");                // 50 x 30 x 3
  io.U1(6451, r.MovementIndex, "MovementIndex");
  // MovementIndex ends at 6452 and BluePointed starts at 6453, so this constant must be 6452.
  io.U1(kEventKindOffset, r.EventKind, "EventKind");
  io.I2(6453, r.BluePointed, "BluePointed");
  io.U1(6455, r.ChangeToGreenAfterMatch, "ChangeToGreenAfterMatch");
  io.U1(6456, r.ClubFactor, "ClubFactor");
  io.U1(6457, r.MPNumBoardsIndex, "MPNumBoardsIndex");
  io.I2(6458, r.MPNumTablesIndex, "MPNumTablesIndex");
  io.U1(6460, r.MPEventType, "MPEventType");
  io.S(6461, 2, r.MPScale, "MPScale");
  io.U1(6463, r.MPWinAwardIndex, "MPWinAwardIndex");
  // Six hundred names of 31 bytes take 18600 bytes: 6464 + 18600 = 25064.
  io.S(6464, 31, r.PlayerNames, "PlayerNames");            // 50 x 12
  io.U1(25064, r.TeamGradingExempt, "TeamGradingExempt");  // 50
  io.S(25114, 100, r.ReportNote, "ReportNote");
  io.I2(25214, r.ScoresEntered, "ScoresEntered");  // 64
  io.I2(25342, r.NumberOfAwards, "NumberOfAwards");
  io.U1(25344, r.Rounds, "Rounds");
  io.U1(25345, r.Sessions, "Sessions");
  io.U1(25346, r.ComponentCount, "ComponentCount");
  io.I2(25347, r.Teams, "Teams");
  io.Records(25349, kPrizeBytes, r.Prizes, "Prizes", [](auto& o, auto& prize) {  // 20
    o.S(1, prize.Kind, "Kind");
    o.U1(prize.Value, "Value");
  });
  io.S(25389, 30, r.Scorer, "Scorer");
  io.U1(25419, r.ScoringMethod, "ScoringMethod");
  io.I2(25420, r.Session, "Session");
  io.S(25422, 30, r.SectionName, "SectionName");
  io.I2(25452, r.SingleMatch, "SingleMatch");
  // Five weighted scores of 39 bytes take 195 bytes, ending at 25649, where TeamStratLevel starts.
  io.Records(25454, kWeightedScoreBytes, r.WeightedScores, "WeightedScores",
             [](auto& o, auto& weighted) {  // 5
               o.I2(weighted.InUse, "InUse");
               o.U1(weighted.Board, "Board");
               o.U1(weighted.Line, "Line");
               o.Records(kWeightedPartBytes, weighted.Parts, "Parts", [](auto& p, auto& part) {
                 p.U1(part.Percent, "Percent");
                 p.I2(part.Score, "Score");
                 p.S(4, part.Side, "Side");
               });
             });
  io.S(25649, 1, r.TeamStratLevel, "TeamStratLevel");  // 50
  io.I2(25699, r.StratLevelsSet, "StratLevelsSet");
  io.I2(25701, r.Stratified, "Stratified");
  io.I2(25703, r.TeamOf8, "TeamOf8");
  io.I2(25705, r.UseTeamNames, "UseTeamNames");
  io.S(25707, 22, r.TeamNames, "TeamNames");  // 50
  io.I2(26807, r.BridgeWebsUploaded, "BridgeWebsUploaded");
  io.I2(26809, r.SpareFlag, "SpareFlag");
  io.I2(26811, r.ResultsFileWritten, "ResultsFileWritten");
  io.S(26813, 30, r.SpareText, "SpareText");
  io.U1(26843, r.VPBoardsPerMatch, "VPBoardsPerMatch");
  io.U1(26844, r.VPScale, "VPScale");
  // 0 To 5921 is 5922 bytes, so the record ends at 26845 + 5922 = 32767.
  io.U1(26845, r.Reserve, "Reserve");  // 0 To 5921
  io.End();
}

// Result(b, k): board after board, line fastest; 10 bytes a line.
template <class Io, class Record>
void BoardsFields(Io& io, Record& r) {
  io.Records(0, kResultLineBytes, r.lines, "lines", [](auto& o, auto& line) {
    o.I2(line.NSTeam, "NSTeam");
    o.I2(line.EWTeam, "EWTeam");
    o.I2(line.Score, "Score");
    o.U1(line.Spare, "Spare");
  });
  io.End();
}

// Contract(b, k): same order as Result; 10 bytes a line.
template <class Io, class Record>
void ContractsFields(Io& io, Record& r) {
  io.Records(0, kContractLineBytes, r.lines, "lines", [](auto& o, auto& line) {
    o.U1(line.Player1NS, "Player1NS");
    o.U1(line.Player2NS, "Player2NS");
    o.U1(line.Player1EW, "Player1EW");
    o.U1(line.Player2EW, "Player2EW");
    o.U1(line.ContractCode, "ContractCode");
    // C is the one walker call used only for Declarer.
    o.C(line.Declarer, "Declarer");
    o.U1(line.LeadCode, "LeadCode");
    o.U1(line.ResultCode, "ResultCode");
    o.U1(line.Spare, "Spare");
  });
  io.End();
}

}  // namespace pontaro
