/*
 * Checks the event, boards and contracts record codecs against their byte layout. EveryFieldSet
 * fills an EventRecord through one Filler, whose single counter gives each field its own non-zero
 * value. The tests encode that record and read fields back at fixed byte offsets through Text and
 * Padded. They also round-trip records and random byte buffers. On disk, text is expected to be
 * padded with blanks to its width and trimmed again on decode, and a buffer of the wrong length
 * must throw std::invalid_argument.
 */
#include "store/record_codec.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace pontaro {
namespace {

// Distinct non-zero values for every field, so a field written at the wrong place
// or with the wrong width shows up in the round trip.
class Filler {
 public:
  // A counter value n gives n % 250 + 1, so the result is 1 to 250 and never zero; the first call,
  // with next_ at 1, returns 2.
  uint8_t U1() { return static_cast<uint8_t>(next_++ % 250 + 1); }
  // Always negative, from -1 to -30000, so the high byte of every two-byte field is exercised; a
  // counter of 5 gives -6.
  int16_t I2() { return static_cast<int16_t>(-(next_++ % 30000) - 1); }
  float R4() { return static_cast<float>(next_++) + 0.25f; }
  // Text of up to width bytes, never ending in a blank, with ANSI bytes above 127.
  std::string S(int width) {
    // The counter digits follow the leading high byte, so a width of 1 or 2 keeps only the first
    // bytes of this prefix.
    std::string text = "\xE9t" + std::to_string(next_++);
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
    return text;
  }
  template <class Array>
  void U1s(Array& a) {
    for (auto& v : a) v = U1();
  }
  template <class Array>
  void I2s(Array& a) {
    for (auto& v : a) v = I2();
  }
  template <class Array>
  void R4s(Array& a) {
    for (auto& v : a) v = R4();
  }
  template <class Array>
  void Ss(Array& a, int width) {
    for (auto& v : a) v = S(width);
  }

 private:
  // One counter is shared by every generator, so the values are handed out in call order and the
  // field order in EveryFieldSet decides each one.
  int next_ = 1;
};

EventRecord EveryFieldSet() {
  Filler f;
  EventRecord r;
  r.AcrossSectionsScoring = f.I2();
  f.R4s(r.TeamAdjust);
  r.BMUpdateFromRound = f.U1();
  r.BoardsPerRound = f.U1();
  r.BridgeWebsClub = f.S(30);
  r.BridgeWebsCode = f.S(20);
  r.ButlerDrops = f.U1();
  r.CapMax = f.I2();
  r.CapMin = f.I2();
  f.R4s(r.TeamCarry);
  f.Ss(r.TeamCategory, 4);
  r.InitialMoveChoice = f.I2();
  r.AfterBreakMoveChoice = f.I2();
  r.BoardsDownAtStart = f.U1();
  r.EWDownTwoAtStart = f.U1();
  r.ReverseMoves = f.U1();
  r.ClubNumber = f.S(6);
  r.ClubName = "Tring Bridge Club";
  f.U1s(r.Components);
  r.ContactEmail = f.S(60);
  r.ContactName = f.S(30);
  r.ContactPhone = f.S(30);
  r.Country = f.S(30);
  r.HandRecordFile = f.S(50);
  r.Director = f.S(30);
  f.R4s(r.StratLowestAward);
  f.I2s(r.StratPercentOfField);
  f.R4s(r.StratTopAward);
  r.ChargeCode = f.U1();
  r.EventDate = "05/03/2016";
  r.EventName = f.S(40);
  r.EventCode = f.S(6);
  r.SlotNumber = 0x1234;
  r.FactorImps = f.I2();
  r.DeductGreenAwards = f.I2();
  r.MatchDrawnGreenAward = f.R4();
  r.RoundUpQuarter = f.I2();
  r.MatchWonGreenAward = f.R4();
  for (auto& award : r.PlaceAwards) award = {f.I2(), f.R4(), f.R4()};
  r.HighBoard = f.I2();
  r.NoVPConversion = f.I2();
  r.InSectionRanking = f.I2();
  r.LinksSet = f.I2();
  for (auto& link : r.Links) link = {f.U1(), f.U1(), f.U1(), f.U1(), f.U1(), f.U1()};
  r.MatchDrawnLocalAward = f.I2();
  r.LowestLocalAward = f.I2();
  r.TopLocalAward = f.I2();
  r.MatchWonLocalAward = f.I2();
  r.LowBoard = f.U1();
  r.MaxPlayers = f.U1();
  f.U1s(r.TeamMissing);
  f.I2s(r.ResultsPerBoard);
  for (int k = 1; k <= 3; ++k) {
    for (int round = 1; round <= 30; ++round) {
      for (int table = 1; table <= 50; ++table) {
        // The largest value is 50 + 150 + 30 = 230, so every cell fits a byte without wrapping;
        // table 1, round 1, k 1 gives 52.
        r.Movement(table, round, k) = static_cast<uint8_t>(table + 50 * k + round);
      }
    }
  }
  r.MovementIndex = f.U1();
  // Fixed values here and in SlotNumber and VPScale let the offset test compare raw bytes
  // directly.
  r.EventKind = 10;
  r.BluePointed = f.I2();
  r.ChangeToGreenAfterMatch = f.U1();
  r.ClubFactor = f.U1();
  r.MPNumBoardsIndex = f.U1();
  r.MPNumTablesIndex = f.I2();
  r.MPEventType = f.U1();
  r.MPScale = f.S(2);
  r.MPWinAwardIndex = f.U1();
  for (int player = 1; player <= 12; ++player) {
    for (int team = 1; team <= 50; ++team) {
      // Names such as P3.5 differ for every cell, so a swapped team and player index shows up in
      // the offset check.
      r.PlayerNames(team, player) = "P" + std::to_string(team) + "." + std::to_string(player);
    }
  }
  f.U1s(r.TeamGradingExempt);
  r.ReportNote = f.S(100);
  f.I2s(r.ScoresEntered);
  r.NumberOfAwards = f.I2();
  r.Rounds = f.U1();
  r.Sessions = f.U1();
  r.ComponentCount = f.U1();
  r.Teams = f.I2();
  for (auto& prize : r.Prizes) prize = {f.S(1), f.U1()};
  r.Scorer = f.S(30);
  r.ScoringMethod = f.U1();
  r.Session = f.I2();
  r.SectionName = f.S(30);
  r.SingleMatch = f.I2();
  for (auto& weighted : r.WeightedScores) {
    weighted.InUse = f.I2();
    weighted.Board = f.U1();
    weighted.Line = f.U1();
    for (auto& part : weighted.Parts) part = {f.U1(), f.I2(), f.S(4)};
  }
  f.Ss(r.TeamStratLevel, 1);
  r.StratLevelsSet = f.I2();
  r.Stratified = f.I2();
  r.TeamOf8 = f.I2();
  r.UseTeamNames = f.I2();
  for (int team = 1; team <= 50; ++team) r.TeamNames(team) = "Team " + std::to_string(team);
  r.BridgeWebsUploaded = f.I2();
  r.SpareFlag = f.I2();
  r.ResultsFileWritten = f.I2();
  r.SpareText = f.S(30);
  r.VPBoardsPerMatch = f.U1();
  r.VPScale = 0xA7;
  f.U1s(r.Reserve);
  return r;
}

std::string Text(const std::vector<uint8_t>& bytes, int offset, int width) {
  return {bytes.begin() + offset, bytes.begin() + offset + width};
}

std::string Padded(std::string text, int width) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

TEST(EventRecordCodec, FieldsSitAtTheirOffsets) {
  const EventRecord r = EveryFieldSet();
  const std::vector<uint8_t> b = EncodeEventRecord(r);
  ASSERT_EQ(b.size(), 32767u);

  EXPECT_EQ(Text(b, 672, 30), Padded("Tring Bridge Club", 30));
  EXPECT_EQ(b[702], r.Components(1));
  EXPECT_EQ(b[773], r.Components(72));
  EXPECT_EQ(Text(b, 1045, 10), "05/03/2016");
  // SlotNumber 0x1234 is stored low byte first.
  EXPECT_EQ(b[1101], 0x34);
  EXPECT_EQ(b[1102], 0x12);
  EXPECT_EQ(b[1325], r.Links[0].FromSection);
  // Link 72 starts 72 * 6 = 432 bytes after the first link; its byte 5, ToHigh, is at 1762.
  EXPECT_EQ(b[1325 + 72 * 6 + 5], r.Links[72].ToHigh);
  EXPECT_EQ(b[6452], 10);
  EXPECT_EQ(b[26844], 0xA7);
  // The last Reserve entry is the final byte of the 32767-byte record.
  EXPECT_EQ(b[32766], r.Reserve[5921]);

  // I2 little-endian two's complement, R4 IEEE single bit for bit.
  const auto cap_min = static_cast<uint16_t>(r.CapMin);
  // The unsigned cast lets a negative CapMin split into plain low and high bytes.
  EXPECT_EQ(b[257], cap_min & 0xFF);
  EXPECT_EQ(b[258], cap_min >> 8);
  const auto adjust = std::bit_cast<uint32_t>(r.TeamAdjust(1));
  // b[5] is widened first because a byte of 128 or more shifted left by 24 as an int would
  // overflow.
  EXPECT_EQ(b[2] | b[3] << 8 | b[4] << 16 | static_cast<uint32_t>(b[5]) << 24, adjust);

  struct Cell {
    int table, round, k;
  };
  for (const Cell c : {Cell{1, 1, 1}, Cell{50, 1, 1}, Cell{1, 30, 1}, Cell{7, 11, 2}, Cell{1, 1, 3},
                       Cell{50, 30, 3}}) {
    // Tables vary fastest, then rounds in steps of 50, then k in steps of 1500; table 7, round 11,
    // k 2 sits at 1951 + 6 + 500 + 1500 = 3957.
    EXPECT_EQ(b[1951 + (c.table - 1) + 50 * (c.round - 1) + 1500 * (c.k - 1)],
              r.Movement(c.table, c.round, c.k))
        << c.table << "," << c.round << "," << c.k;
  }
  for (const auto& [team, player] : {std::pair{1, 1}, {50, 1}, {1, 12}, {50, 12}, {3, 5}}) {
    // Each name takes 31 bytes, with team varying fastest; team 3, player 5 starts at 6464 + 202 *
    // 31 = 12726.
    EXPECT_EQ(Text(b, 6464 + ((team - 1) + 50 * (player - 1)) * 31, 31),
              Padded(r.PlayerNames(team, player), 31))
        << team << "," << player;
  }
  EXPECT_EQ(Text(b, 25707, 22), Padded("Team 1", 22));
  // Team 50 sits 49 * 22 = 1078 bytes on, at 26785.
  EXPECT_EQ(Text(b, 25707 + 49 * 22, 22), Padded("Team 50", 22));
  // Last part of the last weighted score, just before TeamStratLevel.
  EXPECT_EQ(Text(b, 25649 - 4, 4), Padded(r.WeightedScores(5).Parts[4].Side, 4));
}

TEST(EventRecordCodec, RoundTripsRecordsAndBytes) {
  const EventRecord r = EveryFieldSet();
  EXPECT_EQ(DecodeEventRecord(EncodeEventRecord(r)), r);

  // A fixed seed makes any failing buffer repeat on the next run.
  std::mt19937 random(20160305);
  std::vector<uint8_t> bytes(kEventRecordLength);
  for (int trial = 0; trial < 3; ++trial) {
    // Random bytes put trailing blanks and zero bytes inside text fields. Re-encoding byte for
    // byte therefore needs decode to keep inner zeros, and needs the blanks it trims to come back
    // as padding.
    for (auto& byte : bytes) byte = static_cast<uint8_t>(random());
    EXPECT_EQ(EncodeEventRecord(DecodeEventRecord(bytes)), bytes);
  }
  // A never-written record: zero-byte text fields stay zero bytes.
  std::vector<uint8_t> zeros(kEventRecordLength);
  EXPECT_EQ(EncodeEventRecord(DecodeEventRecord(zeros)), zeros);
}

TEST(EventRecordCodec, TextIsPaddedCutAndTrimmed) {
  EventRecord r;
  // 35 characters go into a 30-byte field, and encoding keeps only the first 30.
  r.ClubName = std::string(35, 'x');
  r.EventName = "Spring Cup   ";  // trailing blanks are padding on disk
  // The embedded zero byte must survive both ways rather than end the text.
  r.Scorer = std::string("A\0B", 3);
  const std::vector<uint8_t> b = EncodeEventRecord(r);
  EXPECT_EQ(Text(b, 672, 30), std::string(30, 'x'));
  EXPECT_EQ(b[702], 0);  // the cut text does not spill into Components

  const EventRecord back = DecodeEventRecord(b);
  EXPECT_EQ(back.ClubName, std::string(30, 'x'));
  EXPECT_EQ(back.EventName, "Spring Cup");
  EXPECT_EQ(back.Scorer, std::string("A\0B", 3));
  EXPECT_EQ(back.TeamNames(1), "");  // written as 22 blanks
}

TEST(EventRecordCodec, WrongBufferLengthIsRefused) {
  std::vector<uint8_t> short_buffer(kEventRecordLength - 1);
  EXPECT_THROW(DecodeEventRecord(short_buffer), std::invalid_argument);
  // The encoder form that writes into a caller's buffer checks the length too.
  EXPECT_THROW(EncodeEventRecord(EventRecord{}, short_buffer), std::invalid_argument);
}

TEST(BoardsAndContractsCodec, LinesSitBoardAfterBoard) {
  BoardsRecord boards;
  ContractsRecord contracts;
  for (int board = 1; board <= 64; ++board) {
    for (int line = 1; line <= 50; ++line) {
      // id differs for every board and line, so each cell carries its own values, with -id and id
      // + 7 in the other two fields.
      const int id = board * 100 + line;
      boards.Result(board, line) = {static_cast<int16_t>(id),
                                    static_cast<int16_t>(-id),
                                    static_cast<int16_t>(id + 7),
                                    {uint8_t(board), uint8_t(line), 0, 9}};
      // ContractCode is id % 251 so it fits a byte, and Declarer cycles through the five
      // characters of the literal.
      contracts.Contract(board, line) = {
          uint8_t(board), uint8_t(line), 3, 4, uint8_t(id % 251), "NESW " [id % 5], 7, 8, {1, 2 }};
    }
  }
  const std::vector<uint8_t> b = EncodeBoardsRecord(boards);
  const std::vector<uint8_t> c = EncodeContractsRecord(contracts);
  // 64 boards of 50 lines at 10 bytes each.
  ASSERT_EQ(b.size(), 32000u);
  ASSERT_EQ(c.size(), 32000u);

  for (const auto& [board, line] : {std::pair{1, 1}, {1, 50}, {2, 1}, {17, 23}, {64, 50}}) {
    const int at = ((board - 1) * 50 + (line - 1)) * 10;
    const ResultLine& result = boards.Result(board, line);
    EXPECT_EQ(static_cast<int16_t>(b[at] | b[at + 1] << 8), result.NSTeam);
    EXPECT_EQ(static_cast<int16_t>(b[at + 2] | b[at + 3] << 8), result.EWTeam);
    EXPECT_EQ(static_cast<int16_t>(b[at + 4] | b[at + 5] << 8), result.Score);
    EXPECT_EQ(b[at + 6], board);
    const ContractLine& contract = contracts.Contract(board, line);
    EXPECT_EQ(c[at], board);
    EXPECT_EQ(c[at + 1], line);
    EXPECT_EQ(c[at + 4], contract.ContractCode);
    EXPECT_EQ(static_cast<char>(c[at + 5]), contract.Declarer);
    // The last byte holds the second value of the {1, 2} pair.
    EXPECT_EQ(c[at + 9], 2);
  }

  EXPECT_EQ(DecodeBoardsRecord(b), boards);
  EXPECT_EQ(DecodeContractsRecord(c), contracts);

  std::mt19937 random(7);
  // One random buffer serves both codecs, and each must give back every byte.
  std::vector<uint8_t> bytes(32000);
  for (auto& byte : bytes) byte = static_cast<uint8_t>(random());
  EXPECT_EQ(EncodeBoardsRecord(DecodeBoardsRecord(bytes)), bytes);
  EXPECT_EQ(EncodeContractsRecord(DecodeContractsRecord(bytes)), bytes);
}

}  // namespace
}  // namespace pontaro
