/*
 * Tests ApplyReceivedResults, which matches each received unit row to a result line by board and
 * teams, stores its score and contract codes, and records in ReceiveState what matched nothing and
 * how the results list changed. The tests also cover the summaries built from the store together
 * with that state: session received counts, the anomalies list and the status list of missing
 * scores. Unmatched rows raise a message whose answer decides whether the batch goes on. Apply
 * collects the text passed to the logging callback so log lines can be checked.
 */
#include "units/unit_process.h"

#include <gtest/gtest.h>

#include "scoring/contract_codes.h"
#include "store/boards_record.h"
#include "support/test_support.h"
#include "units/unit_anomalies.h"

namespace pontaro {
namespace {

using testing::TestProgram;

// One section, two tables, two rounds of two boards: round 1 plays boards 1-2
// (teams 1 v 2 at table 1, 3 v 4 at table 2), round 2 plays boards 3-4
// (1 v 4 and 3 v 2). Every board has two result lines, none scored.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventStore& store = test.program.store;
    store.SetCurrentEvent(1);
    EventRecord& event = store.Events(1);
    event.ComponentCount = 1;
    event.Components(1) = 1;
    event.SectionName = "Open";
    event.Session = 1;
    event.Rounds = 2;
    event.BoardsPerRound = 2;
    event.LowBoard = 1;
    event.Teams = 4;
    // seats[round - 1][table - 1] gives the NS and EW teams. Team 1 always sits NS at table 1 and
    // team 3 at table 2.
    const int seats[2][2][2] = {{{1, 2}, {3, 4}}, {{1, 4}, {3, 2}}};
    for (int round = 1; round <= 2; ++round) {
      for (int table = 1; table <= 2; ++table) {
        event.Movement(table, round, 1) = static_cast<uint8_t>(seats[round - 1][table - 1][0]);
        event.Movement(table, round, 2) = static_cast<uint8_t>(seats[round - 1][table - 1][1]);
        event.Movement(table, round, 3) = static_cast<uint8_t>(round);
        // Round r plays boards 2r - 1 and 2r, so round 1 has boards 1-2 and round 2 has boards
        // 3-4.
        for (int board = 2 * round - 1; board <= 2 * round; ++board) {
          event.ResultsPerBoard(board) = 2;
          ResultLine& line = store.Boards(1).Result(board, table);
          line.NSTeam = static_cast<int16_t>(seats[round - 1][table - 1][0]);
          line.EWTeam = static_cast<int16_t>(seats[round - 1][table - 1][1]);
          line.Score = kScoreNotEntered;
        }
      }
    }
  }

  // The table and round are derived from the seating: ns 1 means table 1 and anything else table
  // 2. The round is (board + 1) / 2, so board 3 gives round 2.
  static ReceivedRow Row(long long id, int board, int ns, int ew, std::string contract,
                         std::string declarer, std::string result) {
    ReceivedRow row;
    row.id = id;
    row.section = 1;
    row.table = ns == 1 ? 1 : 2;
    row.round = (board + 1) / 2;
    row.board = board;
    row.ns_team = ns;
    row.ew_team = ew;
    row.contract = std::move(contract);
    row.declarer = std::move(declarer);
    row.result = std::move(result);
    return row;
  }

  ResultLine& Line(int board, int line) { return test.program.store.Boards(1).Result(board, line); }
  ContractLine& Codes(int board, int line) {
    return test.program.store.Contracts(1).Contract(board, line);
  }

  ProcessOutcome Apply(const std::vector<ReceivedRow>& rows) {
    return ApplyReceivedResults(test.program, rows, state,
                                [this](const std::string& text) { log.push_back(text); });
  }

  TestProgram test;
  ReceiveState state;
  std::vector<std::string> log;
};

// A board the table reports not played is final: waiting for the session's results ends.
TEST_F(ProcessTest, ANotPlayedBoardCountsAsReceivedUntilAResultReplacesIt) {
  const auto row = [](const std::string& contract, const std::string& remarks, bool erased) {
    // A declarer is given only when there is a contract, so an erased or not-played row carries
    // none.
    ReceivedRow entry = Row(1, 1, 1, 2, contract, contract.empty() ? "" : "N", "=");
    entry.remarks = remarks;
    entry.erased = erased;
    return entry;
  };
  const ReceivedRow not_played = row("", "NOT PLAYED", false);
  const ReceivedRow played = row("4 S", "", false);
  const struct {
    const char* name;
    std::vector<ReceivedRow> rows;
    int received;
  } cases[] = {
      {"remarks NOT PLAYED", {not_played}, 1},
      {"contract N P", {row("N P", "", false)}, 1},
      {"contract L P is played later", {row("L P", "", false)}, 0},
      {"not played, then erased", {not_played, row("", "", true)}, 0},
      {"not played, then played", {not_played, played}, 1},
      {"played, then not played", {played, not_played}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an unscored line and a fresh state, so counts from earlier cases
    // cannot carry over.
    Line(1, 1).Score = kScoreNotEntered;
    state = ReceiveState{};
    Apply(c.rows);
    const ReceivedScores counts = SessionReceivedScores(test.program.store, state);
    EXPECT_EQ(counts.received, c.received);
    // Four boards with two result lines each make eight expected results, whatever the rows say.
    EXPECT_EQ(counts.expected, 8);
  }
}

TEST_F(ProcessTest, EachRemarkAndContractRuleStoresItsScore) {
  struct Case {
    const char* name;
    std::string contract, declarer, result, remarks;
    bool erased;
    int score;
    std::string contract_text;  // stored contract code as text; "" when cleared
    std::string result_text;
  };
  // Line 1 of board 1 starts from 4S by N making 10 tricks (420), so "left alone" shows.
  const Case cases[] = {
      {"played", "4 S", "N", "+1", "", false, 450, "4S", "+1"},
      {"doubled by EW", "3 NT x", "E", "-2", "", false, 300, "3NTx", "-2"},
      {"passed out stores result code 0", "PASS", "N", "=", "", false, 0, "PASS", ""},
      {"erased", "4 S", "N", "=", "", true, 1, "", ""},
      {"ARB", "", "", "", "ARB 60", false, 15050, "", ""},
      {"percentage split", "", "", "", "60%-40%", false, 16040, "", ""},
      {"not played", "4 S", "N", "-3", "NOT PLAYED", false, 420, "4S", "="},
      {"N P", "N P", "", "", "", false, 420, "4S", "="},
      {"L P", " L P ", "", "", "", false, 420, "4S", "="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Line(1, 1).Score = 420;
    Codes(1, 1) = ContractLine{};
    Codes(1, 1).ContractCode = EncodeContract("4S");
    Codes(1, 1).Declarer = 'N';
    Codes(1, 1).ResultCode = EncodeResult("=");
    ReceivedRow row = Row(1, 1, 1, 2, c.contract, c.declarer, c.result);
    row.remarks = c.remarks;
    row.erased = c.erased;
    // The one row must always match, and its id must be reported as handled, whether it stores a
    // score, clears the line or leaves it untouched.
    const ProcessOutcome outcome = Apply({row});
    EXPECT_EQ(outcome.not_matched, 0);
    EXPECT_EQ(Line(1, 1).Score, c.score);
    EXPECT_EQ(ContractCodes()[Codes(1, 1).ContractCode],
              c.contract_text.empty() ? " " : c.contract_text);
    EXPECT_EQ(ResultCodes()[Codes(1, 1).ResultCode], c.result_text);
    EXPECT_EQ(outcome.handled_ids, std::vector<long long>{1});
  }
}

TEST_F(ProcessTest, PlayedResultKeepsDeclarerAndLeadAndFillsOpponentMap) {
  ReceivedRow row = Row(7, 3, 3, 2, "2 H", "W", "=");
  row.table = 2;
  row.lead = "SA";
  Apply({row});
  // Declarer W makes 2H, so 110 goes to East-West and the line holds it from the North-South side
  // as -110.
  EXPECT_EQ(Line(3, 2).Score, -110);
  EXPECT_EQ(Codes(3, 2).Declarer, 'W');
  EXPECT_EQ(LeadCodes()[Codes(3, 2).LeadCode], "SA");
  // The state records team 3's opponent on this board, here team 2.
  EXPECT_EQ(state.opponent[3], 2);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "Open Table 2, 3-2,  Round 2,  Board 3, 2 H= by W ");
}

TEST_F(ProcessTest, UnmatchedRowIsShownAndTheBatchGoesOnUnlessCancelled) {
  // Board 1 at table 1 is 1 v 2, so 1 v 4 finds no line. Four spades with five over needs fifteen
  // tricks, so it has no score.
  const ReceivedRow stray = Row(2, 1, 1, 4, "4 S", "N", "=");     // 1 v 4 did not play board 1
  const ReceivedRow invalid = Row(3, 2, 1, 2, "4 S", "N", "+5");  // no valid score
  // One Ok per unmatched row lets the batch go on to the next row.
  test.dialogs.QueueAnswer(Answer::Ok);
  test.dialogs.QueueAnswer(Answer::Ok);
  ProcessOutcome outcome =
      Apply({Row(1, 1, 3, 4, "1 N", "S", "="), stray, invalid, Row(4, 2, 3, 4, "PASS", "N", "")});
  EXPECT_EQ(outcome.stored, 2);
  EXPECT_EQ(outcome.not_matched, 2);
  // Unmatched rows are still handled, so every id in the batch is reported.
  EXPECT_EQ(outcome.handled_ids, (std::vector<long long>{1, 2, 3, 4}));
  ASSERT_EQ(test.dialogs.Shown().size(), 2u);
  EXPECT_EQ(test.dialogs.Shown()[0],
            "Error: Section Open Table 1, NS1-EW4,  Round 1,  Board 1, 4 S= by NRemarks = ");
  EXPECT_EQ(Line(2, 1).Score, kScoreNotEntered);
  EXPECT_EQ(outcome.not_matched_ids, (std::vector<long long>{2, 3}));
  // The state keeps each unmatched message exactly as it was shown.
  EXPECT_EQ(state.not_matched, test.dialogs.Shown());

  // Cancel stops the batch: the rows after it are neither stored nor handled, so the
  // next read offers them again.
  test.dialogs.QueueAnswer(Answer::Cancel);
  // The stray row is offered again and this time answered with Cancel.
  outcome = Apply({stray, Row(5, 2, 1, 2, "3 NT", "N", "=")});
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(outcome.handled_ids, std::vector<long long>{2});
  EXPECT_EQ(outcome.not_matched_ids, std::vector<long long>{2});
  EXPECT_EQ(Line(2, 1).Score, kScoreNotEntered);
  EXPECT_EQ(state.not_matched.size(), 2u) << "a row offered again is listed once";
}

// What cannot be stored stays in view: the anomalies list ends with the results that
// matched no line.
TEST_F(ProcessTest, AnomaliesListEndsWithTheResultsThatMatchedNoLine) {
  Line(1, 1).Score = 650;
  Codes(1, 1).ContractCode = EncodeContract("4S");
  Codes(1, 1).Declarer = 'N';
  Codes(1, 1).ResultCode = EncodeResult("+5");
  test.dialogs.QueueAnswer(Answer::Ok);
  Apply({Row(1, 3, 1, 2, "4 S", "N", "=")});  // 1 v 2 did not play board 3
  const std::vector<std::string> expected = {
      "Open   Bd 1  NS1 - EW2     5 overtricks",
      "Error: Section Open Table 1, NS1-EW2,  Round 2,  Board 3, 4 S= by NRemarks = "};
  EXPECT_EQ(ReceivingAnomalies(test.program.store, state), expected);
  // BMShowAnomalies reads only the store, so the unmatched row appears only in ReceivingAnomalies.
  EXPECT_EQ(BMShowAnomalies(test.program.store, 0), std::vector<std::string>{expected[0]});
}

TEST_F(ProcessTest, ResultsListFollowsNewErasedAndCorrectedResults) {
  Line(1, 1).Score = 420;  // already in before receiving starts
  // Two entries, one for each round. Round 1 expects four results, two boards at two tables, and
  // has one already.
  state.results_list = BuildResultsList(test.program.store, 0);
  ASSERT_EQ(state.results_list.size(), 2u);
  EXPECT_EQ(state.results_list[0].expected, 4);
  EXPECT_EQ(state.results_list[0].received, 1);
  EXPECT_EQ(state.results_list[0].per_table, std::vector<int>{1});

  ReceivedRow erase_unscored = Row(1, 2, 3, 4, "", "", "");
  erase_unscored.erased = true;
  Apply({erase_unscored});
  EXPECT_EQ(state.results_list[0].received, 1) << "an erased unscored line changes no count";

  Apply({Row(2, 2, 1, 2, "3 NT", "N", "="), Row(3, 1, 3, 4, "1 N", "S", "="),
         Row(4, 1, 1, 2, "4 S", "N", "+1")});  // the last corrects a scored line
  EXPECT_EQ(state.results_list[0].received, 3);
  EXPECT_FALSE(state.colour_changed);

  // The fourth round-1 result completes the round, which sets colour_changed.
  Apply({Row(5, 2, 3, 4, "PASS", "N", "")});
  EXPECT_TRUE(state.results_list[0].Complete());
  EXPECT_TRUE(state.colour_changed);

  state.colour_changed = false;
  ReceivedRow erase = Row(6, 1, 1, 2, "", "", "");
  erase.erased = true;
  // Erasing a scored line of a complete round drops the count back to 3 and also sets
  // colour_changed.
  Apply({erase});
  EXPECT_EQ(state.results_list[0].received, 3);
  EXPECT_EQ(state.results_list[0].per_table, (std::vector<int>{1, 2}));
  EXPECT_TRUE(state.colour_changed);
  EXPECT_EQ(Line(1, 1).Score, kScoreNotEntered);
}

TEST_F(ProcessTest, StatusListShowsMissingScoresOrRoundData) {
  Line(1, 1).Score = 420;
  // Round 1 has four lines and one is scored, so three are listed, starting with table 1's missing
  // board 2.
  const std::vector<StatusRow> missing = BMShowScores(test.program.store, 0, 1, true);
  ASSERT_EQ(missing.size(), 3u);
  EXPECT_EQ(missing[0].table, "Open  1");
  EXPECT_EQ(missing[0].board, 2);
  EXPECT_EQ(BMShowScores(test.program.store, 0, 0, false).size(), 8u);
}

TEST_F(ProcessTest, AnomaliesShowEachBoardOncePerDenominationAndForBigScores) {
  const auto set = [&](int board, int line, int score, const char* contract, char declarer,
                       const char* result) {
    Line(board, line).Score = static_cast<int16_t>(score);
    Codes(board, line).ContractCode = EncodeContract(contract);
    Codes(board, line).Declarer = declarer;
    Codes(board, line).ResultCode = EncodeResult(result);
  };
  set(1, 1, 650, "4S", 'N', "+1");
  set(1, 2, -650, "4S", 'E', "+1");
  set(2, 1, 90, "1NT", 'N', "=");  // one no-trump is not counted
  set(2, 2, -90, "1NT", 'W', "=");
  set(3, 1, -500, "6H", 'S', "-5");
  set(3, 2, -680, "2H", 'E', "+5");
  set(4, 1, 15050, "", ' ', "");  // adjusted results are passed over
  const std::vector<std::string> expected = {
      "Open   Bd 1  Both NS/EW play in Spades",   "Open   Bd 1  NS & EW Score > 600",
      "Open   Bd 3  NS1 - EW4     5 undertricks", "Open   Bd 3  NS3 - EW2     5 overtricks",
      "Open   Bd 3  Both NS/EW play in Hearts",
  };
  EXPECT_EQ(BMShowAnomalies(test.program.store, 0), expected);
}

}  // namespace
}  // namespace pontaro
