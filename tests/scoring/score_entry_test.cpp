// Typing results: keystrokes through to both records, the rescored board and the
// saved files.
#include "scoring/score_entry.h"

#include <gtest/gtest.h>

#include "platform/memory_settings_store.h"
#include "scoring/contract_codes.h"
#include "scoring/score_entry_undo.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

// Every fixture test works on this event slot.
constexpr int kEvent = 1;
// Each of boards 1 to 3 expects four result lines.
constexpr int kLines = 4;

// Event 1, section "A": four teams in two matches, boards 1-3, four lines a board
// (1 v 2, 2 v 1, 3 v 4, 4 v 3), scored by IMPs, nothing entered, saved.
class ScoreEntry : public ::testing::Test {
 protected:
  // Tests that loop over cases call Reset again so that each case starts from this state.
  void SetUp() override { Reset(); }

  // Every line starts with the score 1, which means no result, and an empty fourth field.
  void Reset() {
    EventStore& store = t_.program.store;
    store.Contracts(kEvent) = {};
    EventRecord& event = store.Events(kEvent);
    event.SectionName = "A";
    event.Teams = 4;
    event.LowBoard = 1;
    event.HighBoard = 3;
    const int16_t teams[kLines][2] = {{1, 2}, {2, 1}, {3, 4}, {4, 3}};
    for (int board = 1; board <= 3; ++board) {
      event.ResultsPerBoard(board) = kLines;
      for (int k = 1; k <= kLines; ++k) {
        store.Boards(kEvent).Result(board, k) = {teams[k - 1][0], teams[k - 1][1], 1, {}};
      }
    }
    // Backing up after the records are filled makes Reloaded and FileBytes start from this state.
    store.SetCurrentEvent(kEvent);
    store.BackupEvent(kEvent);
    // The scoring scope has to be taken after the event is set up, because it is read from the
    // store.
    scope_ = ScopeOf(store, kEvent);
  }

  // Gives the line's current score, which TranslateScoreKey needs: an empty Enter repeats over a
  // line scored 1 but stores nothing over a result.
  int LineScore(const ScorePosition& at) {
    return t_.program.store.Boards(kEvent).Result(at.board, at.line).Score;
  }

  // Feeds the keys to the entry box one by one, ending with Enter unless a key
  // already acted as Enter.
  ScoreEntryOutcome Type(const std::string& keys, ScorePosition at) {
    std::string box;
    // Appending Enter guarantees that the entry finishes. A key such as 's' on an empty box
    // already acts as Enter, and the loop returns before the appended key is reached.
    for (const char key : keys + kEnterKey) {
      const ScoreKey translated = TranslateScoreKey(box, key, LineScore(at));
      if (translated.enter) {
        return ApplyScoreEntry(t_.program, scope_, at, translated.text, options_, last_, weighted_);
      }
      // The translated key may differ from the typed one, for example 'h' on an empty box becomes
      // 'H'.
      box += translated.key;
    }
    // Reached only if even the appended Enter did not end the entry.
    ADD_FAILURE() << "Enter did not act";
    return {};
  }

  // The event as a later run of the program reads it from the files.
  EventStore Reloaded() {
    // A new store on the same paths sees only what was written to the files, not what is held in
    // memory.
    EventStore store(t_.program.store.Paths());
    store.LoadEvent(kEvent);
    return store;
  }

  // The three record files as they are on disk.
  std::string FileBytes() const {
    const StorePaths& paths = t_.program.store.Paths();
    // The three files are joined so that a single string comparison checks all of them byte for
    // byte.
    return testing::ReadFileBytes(paths.events) + testing::ReadFileBytes(paths.boards) +
           testing::ReadFileBytes(paths.contracts);
  }

  testing::TestProgram t_;
  ScoreEntryOptions options_;
  LastEntry last_;
  ScoringScope scope_;  // the sections scored together and the method
  // Rows for the 'w' key. They stay empty unless a test fills them.
  WeightedRows weighted_{};
};

TEST_F(ScoreEntry, StoresOrRefusesEachKindOfEntry) {
  // Contract, result and lead codes are 0 for entries that are plain scores.
  const uint8_t kNone = 0;
  const struct {
    const char* keys;
    int board;
    bool omit_last_zero;
    bool omit_vul_check;
    int score;  // stored; 1 when refused
    std::string message;
    uint8_t contract;
    char declarer;
    uint8_t result;
    uint8_t lead;
  } cases[] = {
      {"42", 1, true, false, 420, "", kNone, ' ', kNone, kNone},
      {"42-", 1, true, false, -420, "", kNone, ' ', kNone, kNone},
      {"420+", 1, false, false, 420, "", kNone, ' ', kNone, kNone},
      // A contract is scored, never multiplied.
      {"4S=N", 1, true, false, 420, "", EncodeContract("4S"), 'N', EncodeResult("="), kNone},
      {"7610", 1, false, true, 1, "Illegal Score", kNone, ' ', kNone, kNone},
      {"620", 1, false, false, 1, "Illegal Score", kNone, ' ', kNone, kNone},
      {"620", 1, false, true, 620, "", kNone, ' ', kNone, kNone},
      {"-620", 3, false, false, -620, "", kNone, ' ', kNone, kNone},
      {"4SXX+1E", 1, false, false, -1080, "", EncodeContract("4Sxx"), 'E', EncodeResult("+1"),
       kNone},
      {"1n+1w6h", 1, false, false, -120, "", EncodeContract("1NT"), 'W', EncodeResult("+1"),
       EncodeLead("6H")},
      {"3nt**-2e", 2, false, false, 600, "", EncodeContract("3NTxx"), 'E', EncodeResult("-2"),
       kNone},
      {"60/40", 1, false, false, 16040, "", kNone, ' ', kNone, kNone},
      {"0", 1, false, false, 0, "", kNone, ' ', kNone, kNone},
      {"100/0", 1, false, false, 1, "100/0 has invalid contract details", kNone, ' ', kNone, kNone},
      {"8Hx=N", 1, false, false, 1, "8HX=N has invalid contract details", kNone, ' ', kNone, kNone},
      {"xyz", 1, false, false, 1, "XYZ has invalid contract details", kNone, ' ', kNone, kNone},
      // Nothing to repeat on a freshly chosen board.
      {"r", 1, false, false, 1, "R has invalid contract details", kNone, ' ', kNone, kNone},
      {".", 1, false, false, 1, "R has invalid contract details", kNone, ' ', kNone, kNone},
      {"", 1, false, false, 1, "R has invalid contract details", kNone, ' ', kNone, kNone},
  };
  // Resetting the event, last_ and options_ for each row keeps a row from repeating or depending
  // on the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " on board " + std::to_string(c.board));
    Reset();
    last_ = {};
    options_ = {};
    options_.omit_last_zero = c.omit_last_zero;
    options_.omit_vul_check = c.omit_vul_check;
    const ScoreEntryOutcome outcome = Type(c.keys, {kEvent, c.board, 1});
    EXPECT_EQ(outcome.message, c.message);
    // Each accepted entry is stored and moves to the next row, and each refused one does neither.
    EXPECT_EQ(outcome.stored, c.message.empty());
    EXPECT_EQ(outcome.next_row, c.message.empty());

    EventStore reloaded = Reloaded();
    // A refused entry leaves 1 in the files. Assigned 60/40 is stored as 10000 + 6000 + 40 =
    // 16040, and "42" with omit_last_zero is stored as 420.
    EXPECT_EQ(reloaded.Boards(kEvent).Result(c.board, 1).Score, c.score);
    const ContractLine& contract = reloaded.Contracts(kEvent).Contract(c.board, 1);
    // Contract fields and the entered count are checked only for accepted entries.
    if (c.message.empty()) {
      EXPECT_EQ(contract.ContractCode, c.contract);
      EXPECT_EQ(contract.Declarer, c.declarer);
      EXPECT_EQ(contract.ResultCode, c.result);
      EXPECT_EQ(contract.LeadCode, c.lead);
      EXPECT_EQ(reloaded.Events(kEvent).ScoresEntered(c.board), 1);
    }
  }
}

// No Reset happens between the steps, so each step builds on the files the previous one left.
TEST_F(ScoreEntry, EveryStoredEntryIsOnDiskAtOnce) {
  // (keys, line): a typed score, repeats, an empty Enter over a result, a delete.
  const struct {
    const char* keys;
    int line;
    int stored;  // the line's score in the files afterwards
    int entered;
  } steps[] = {
      {"4HX-1S", 1, -100, 1}, {"", 2, -100, 2},  // Enter on a line without a result repeats
      {"", 2, -100, 2},                          // ... and over a result stores nothing
      {"45", 3, 450, 3},      {".", 4, 450, 4},
      {"d", 4, 1, 3},         {"r", 4, 1, 3},  // repeating a delete deletes again
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.keys) + " on line " + std::to_string(step.line));
    options_.omit_last_zero = true;
    const ScoreEntryOutcome outcome = Type(step.keys, {kEvent, 1, step.line});
    EXPECT_EQ(outcome.message, "");
    EXPECT_TRUE(outcome.next_row);
    EventStore reloaded = Reloaded();
    EXPECT_EQ(reloaded.Boards(kEvent).Result(1, step.line).Score, step.stored);
    EXPECT_EQ(reloaded.Events(kEvent).ScoresEntered(1), step.entered);
    EXPECT_EQ(reloaded.Contracts(kEvent).Contract(1, step.line).ContractCode,
              step.stored == -100 ? EncodeContract("4Hx") : 0);
  }
  // The match 1 v 2 is scored: -100 at both tables is a flat board.
  const ScoreEntryOutcome outcome = Type("d", {kEvent, 1, 3});
  ASSERT_TRUE(outcome.board_scores);
  EXPECT_EQ(outcome.board_scores->Points(1, 1).ns, 0);
  EXPECT_EQ(outcome.board_scores->Points(1, 3).ns, kNoPoints);
}

// The plain message stays the same while reason gives the cause. A legal score leaves reason
// empty.
TEST_F(ScoreEntry, IllegalScoreSaysWhyBesideThePlainMessage) {
  const ScoreEntryOutcome outcome = Type("620", {kEvent, 1, 1});
  EXPECT_EQ(outcome.message, "Illegal Score");
  EXPECT_EQ(outcome.reason, "620 needs NS vulnerable");
  EXPECT_EQ(Type("420", {kEvent, 1, 1}).reason, "");
}

TEST_F(ScoreEntry, StatusSaysWhatEachEnterDid) {
  const struct {
    const char* keys;
    int line;
    std::string status;
  } steps[] = {
      {"4S=N", 1, "Stored 420 on line 1"},
      {"", 2, "Repeated: 420"},
      {"620", 3, "Illegal Score: 620 needs NS vulnerable"},
      {"xyz", 3, "XYZ has invalid contract details"},
      {"d", 1, "Deleted the result on line 1"},
      {"n", 3, ""},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    EXPECT_EQ(ScoreEntryStatus(Type(step.keys, {kEvent, 1, step.line}), step.line), step.status);
  }
  // 'a' asks for confirmation, and the queued Yes lets the switch go ahead.
  t_.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_EQ(ScoreEntryStatus(Type("a", {kEvent, 1, 4}), 4), "Teams switched on line 4");
}

TEST_F(ScoreEntry, UndoPutsTheFilesBackByteForByte) {
  // Each entry over a board that already has a result on lines 1 and 3.
  const struct {
    const char* keys;
    int line;
  } entries[] = {{"4S=N", 2}, {"-100", 1}, {"d", 3}, {"60/40", 4}, {"", 2}, {"a", 3}};
  for (const auto& entry : entries) {
    SCOPED_TRACE(std::string(entry.keys) + " on line " + std::to_string(entry.line));
    Reset();
    last_ = {};
    Type("4HX-1S", {kEvent, 1, 1});
    Type("420", {kEvent, 1, 3});
    const std::string before = FileBytes();
    const LastEntry last_before = last_;
    const ResultLine line_before = t_.program.store.Boards(kEvent).Result(1, entry.line);

    std::optional<EntryUndo> undo;
    // The arrow switch needs a queued Yes, otherwise nothing changes and there is nothing to undo.
    if (std::string(entry.keys) == "a") t_.dialogs.QueueAnswer(Answer::Yes);
    const ScorePosition at{kEvent, 1, entry.line};
    // ApplyUndoableScoreEntry takes the box text directly, so the empty entry is given as the R
    // that TranslateScoreKey would produce on a line without a result.
    const std::string box = std::string(entry.keys) == "" ? "R" : entry.keys;
    ApplyUndoableScoreEntry(t_.program, scope_, at, box, options_, last_, weighted_, undo);
    ASSERT_TRUE(undo);
    // Every entry here changes the files, so a matching undo must restore them exactly.
    ASSERT_NE(FileBytes(), before);

    UndoScoreEntry(t_.program.store, *undo, last_);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(last_.score, last_before.score);
    const ResultLine line = t_.program.store.Boards(kEvent).Result(1, entry.line);
    EXPECT_EQ(line.Score, line_before.Score);
    EXPECT_EQ(line.NSTeam, line_before.NSTeam);
  }
}

// Refused entries and moves must not replace the undo held for the last entry that changed
// something.
TEST_F(ScoreEntry, UndoKeepsTheLastEntryThatChangedSomething) {
  std::optional<EntryUndo> undo;
  ApplyUndoableScoreEntry(t_.program, scope_, {kEvent, 1, 1}, "420", options_, last_, weighted_,
                          undo);
  ASSERT_TRUE(undo);
  const std::string after_first = FileBytes();
  // Refused, or only moving about: nothing new to take back.
  for (const char* text : {"620", "xyz", "N", "S"}) {
    ApplyUndoableScoreEntry(t_.program, scope_, {kEvent, 1, 2}, text, options_, last_, weighted_,
                            undo);
  }
  const LastEntry last_before = last_;
  ApplyUndoableScoreEntry(t_.program, scope_, {kEvent, 1, 2}, "-50", options_, last_, weighted_,
                          undo);
  ASSERT_TRUE(undo);
  EXPECT_EQ(undo->at.line, 2);
  UndoScoreEntry(t_.program.store, *undo, last_);
  EXPECT_EQ(FileBytes(), after_first);
  EXPECT_EQ(last_.score, last_before.score);
}

TEST_F(ScoreEntry, ArrowSwitchNeedsYes) {
  Type("420", {kEvent, 1, 3});
  // No is answered first, then Yes, so the same line is checked unswapped and then swapped.
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    t_.dialogs.QueueAnswer(answer);
    const ScoreEntryOutcome outcome = Type("a", {kEvent, 1, 3});
    EXPECT_EQ(t_.dialogs.LastShown(), "Pls confirm Arrowswitch");
    EXPECT_EQ(outcome.teams_swapped, answer == Answer::Yes);
    // A switch never moves to the next row, and the score stays 420 either way.
    EXPECT_FALSE(outcome.next_row);
    const ResultLine line = Reloaded().Boards(kEvent).Result(1, 3);
    EXPECT_EQ(line.NSTeam, answer == Answer::Yes ? 4 : 3);
    EXPECT_EQ(line.EWTeam, answer == Answer::Yes ? 3 : 4);
    EXPECT_EQ(line.Score, 420);
  }
}

// Each row holds the percent, score and side strings of one part of the weighted score.
TEST_F(ScoreEntry, WeightedScoreIsSetRepeatedAndRemovedByAnOrdinaryScore) {
  weighted_[0] = {"50", "420", "Both"};
  weighted_[1] = {"50", "450", "Both"};
  EXPECT_EQ(Type("w", {kEvent, 1, 1}).score, 8001);
  // R after a weighted score sets the box's weighted score on the next line.
  EXPECT_EQ(Type("r", {kEvent, 1, 2}).score, 8002);
  // 's' on a weighted line returns the rows that were stored so they can be shown.
  const std::optional<WeightedRows> shown = Type("s", {kEvent, 1, 2}).weighted_rows;
  ASSERT_TRUE(shown);
  EXPECT_EQ((*shown)[0], weighted_[0]);
  EXPECT_EQ((*shown)[1], weighted_[1]);

  EXPECT_EQ(Type("420", {kEvent, 1, 1}).score, 420);
  EventStore reloaded = Reloaded();
  EXPECT_EQ(reloaded.Events(kEvent).WeightedScores(1).InUse, kFalse);
  EXPECT_EQ(reloaded.Events(kEvent).WeightedScores(2).InUse, kTrue);
  EXPECT_EQ(reloaded.Boards(kEvent).Result(1, 2).Score, 8002);
  EXPECT_EQ(Type("s", {kEvent, 1, 1}).message, "This is not an Assigned Score");

  weighted_[1].score = "620";  // not on a Love All board
  const ScoreEntryOutcome refused = Type("w", {kEvent, 1, 3});
  EXPECT_EQ(refused.message, "Illegal Score");
  EXPECT_EQ(Reloaded().Boards(kEvent).Result(1, 3).Score, 1);
}

// 'n' and '*' move to the next board and 'p' and '/' to the previous one, wrapping between boards
// 3 and 1. A select_board of 0 means no move.
TEST_F(ScoreEntry, NextAndPreviousBoardWrap) {
  const struct {
    const char* keys;
    int board;
    int chosen;
  } cases[] = {{"n", 1, 2}, {"*", 3, 1}, {"p", 1, 3}, {"/", 2, 1}};
  for (const auto& c : cases) {
    const ScoreEntryOutcome outcome = Type(c.keys, {kEvent, c.board, 1});
    EXPECT_EQ(outcome.select_board, c.chosen) << c.keys;
    EXPECT_FALSE(outcome.stored);
  }
}

TEST_F(ScoreEntry, AutoNextBoardMovesToTheNextUnscoredBoard) {
  options_.auto_next_board = true;
  // Board 3 gets one of its four results, so it is not complete.
  Type("420", {kEvent, 3, 1});  // board 3 is not complete
  for (int k = 1; k <= kLines; ++k) {
    const ScoreEntryOutcome outcome = Type("-50", {kEvent, 1, k});
    // Only the fourth result on board 1 completes it. The next unscored board is then 2.
    EXPECT_EQ(outcome.select_board, k < kLines ? 0 : 2) << k;
  }
  // Board 2 complete too: the prompt is asked, and No stays.
  for (int k = 1; k <= kLines; ++k) Type("0", {kEvent, 2, k});
  options_.prompt = true;
  t_.dialogs.QueueAnswer(Answer::No);
  EXPECT_EQ(Type("", {kEvent, 2, 1}).select_board, 0);
  EXPECT_EQ(t_.dialogs.LastShown(), "Move to next unscored board?");

  // Once board 3 is complete, every board is scored. There is no board to move to, and the notice
  // says so instead.
  t_.dialogs.SetDefaultAnswer(Answer::Yes);
  for (int k = 2; k <= kLines; ++k) Type("0", {kEvent, 3, k});
  const ScoreEntryOutcome outcome = Type("", {kEvent, 3, 1});
  EXPECT_EQ(outcome.select_board, 0);
  EXPECT_EQ(outcome.notice, "All boards in section A scored");
  EXPECT_TRUE(outcome.next_row);
}

TEST_F(ScoreEntry, SessionOfAMultiSessionEventStaysChosenAfterSaving) {
  // Event 3 plays event 1 (section A) in session 1 and event 2 (section B) in session 2.
  EventStore& store = t_.program.store;
  store.Events(1).Session = 1;
  // Event 2 is a copy of event 1 played in session 2 under section B.
  store.Events(2) = store.Events(1);
  store.Boards(2) = store.Boards(1);
  store.Contracts(2) = {};
  store.Events(2).Session = 2;
  store.Events(2).SlotNumber = 2;
  store.Events(2).SectionName = "B";
  EventRecord& control = store.Events(3);
  control.EventKind = kKindMultiSession;
  control.Sessions = 2;
  control.ComponentCount = 2;
  control.Components(1) = 1;
  control.Components(2) = 2;
  store.BackupEvent(3);
  store.LoadEvent(3);
  // Narrowing the scope to session 2 leaves only section 2 to score.
  scope_ = SessionOf(store, ScopeOf(store, 3), 2);

  options_.auto_next_board = true;
  options_.omit_vul_check = true;  // -420 on every board
  ScoreEntryOutcome outcome;
  for (int board = 1; board <= 3; ++board) {
    // Entries go to event 2, so event 1's boards must stay unscored in the files.
    for (int k = 1; k <= kLines; ++k) outcome = Type("-420", {2, board, k});
  }
  EXPECT_EQ(outcome.notice, "All boards in section B scored");
  EXPECT_EQ(scope_.sections, std::vector<int>{2});
  EXPECT_EQ(store.Events(3).ComponentCount, 2);  // the record in memory is never narrowed

  EventStore reloaded(store.Paths());
  reloaded.LoadEvent(3);
  EXPECT_EQ(reloaded.Events(3).ComponentCount, 2);
  EXPECT_EQ(reloaded.Boards(2).Result(3, 4).Score, -420);
  EXPECT_EQ(reloaded.Boards(1).Result(3, 4).Score, 1);
}

// Each row gives the box before the key and the line's current score, and checks whether the key
// ends the entry and what text results.
TEST(ScoreEntryKeys, TranslatesTheKeyBeforeTheBox) {
  const struct {
    const char* box;
    char key;
    int line_score;
    bool enter;
    std::string text;  // with enter: the entry; else the key typed
  } cases[] = {
      {"420", '-', 1, true, "-420"},  {"420", '+', 620, true, "420"},
      {"4S", '-', 1, false, "-"},     {"", '-', 1, false, "-"},
      {"", 's', 1, true, "S"},        {"", 'h', 1, false, "H"},
      {"4", 'h', 1, false, "h"},      {"", '.', 1, true, "R"},
      {"", '*', 1, true, "N"},        {"", '/', 1, true, "P"},
      {"60", '/', 1, false, "/"},     {"", kEnterKey, 1, true, "R"},
      {"", kEnterKey, 420, true, ""}, {"4S=N", kEnterKey, 1, true, "4S=N"},
  };
  for (const auto& c : cases) {
    const ScoreKey key = TranslateScoreKey(c.box, c.key, c.line_score);
    EXPECT_EQ(key.enter, c.enter) << c.box << " " << c.key;
    EXPECT_EQ(key.enter ? key.text : std::string(1, key.key), c.text) << c.box << " " << c.key;
  }
}

// Options live under "KVR", "Scoring". A missing key reads as false, and every option is written
// as "0" or "1", including ones that were never set.
TEST(ScoreEntryOptionsTest, RoundTripUnderTheSharedSettings) {
  MemorySettingsStore settings;
  EXPECT_EQ(ReadScoreEntryOptions(settings).omit_last_zero, false);
  settings.Set("KVR", "Scoring", "NoTrailZeros", "1");
  settings.Set("KVR", "Scoring", "USStyle", "1");
  ScoreEntryOptions options = ReadScoreEntryOptions(settings);
  EXPECT_TRUE(options.omit_last_zero);
  EXPECT_TRUE(options.us_style);
  EXPECT_FALSE(options.auto_next_board);
  options.prompt = true;
  options.us_style = false;
  WriteScoreEntryOptions(settings, options);
  EXPECT_EQ(settings.Get("KVR", "Scoring", "Prompt"), "1");
  EXPECT_EQ(settings.Get("KVR", "Scoring", "USStyle"), "0");
  EXPECT_EQ(settings.Get("KVR", "Scoring", "Autoboard"), "0");
}

}  // namespace
}  // namespace pontaro
