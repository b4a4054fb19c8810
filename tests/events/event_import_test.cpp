/*
 * Tests bringing events from a foreign set of event files into the current store: choosing free
 * numbers for added copies, the questions asked before anything is written, replacing one event by
 * another, checking a chosen folder, copying all-or-nothing, and exporting then restoring. The
 * fixture fills the current store with events 1, 2 and 4 and a separate folder with foreign events
 * 5, 7 and 8. Each test queues dialog answers or typed text before a call and compares the
 * messages shown, while Files() joins the three current files so one byte comparison proves a
 * refused, declined or failed step wrote nothing.
 */
#include "events/event_import.h"

#include <gtest/gtest.h>

#include "events/event_export.h"
#include "events/restore.h"
#include "store/store_fixture.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::SaveEvent;
using testing::SingleEvent;

// A current store with events 1, 2 and 4, and a foreign set in its own folder.
class EventImportTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: t_ exists before foreign_folder_ takes its path from
  // it, and that path exists before foreign_ is built from it; moving t_ below them would read an
  // unbuilt object.
  EventImportTest() {
    t_.program.paths.backups_folder = t_.folder.path() / "Backups";
    // Leaving 3 free gives the import tests a gap below the highest number in use.
    for (const int n : {1, 2, 4}) SaveEvent(store(), n, SingleEvent(n));
    fs::create_directories(foreign_folder_);
    for (const int n : {5, 7, 8}) {
      // A date and name unlike the current events' let a copied record be told apart after it is
      // reread.
      EventRecord event = SingleEvent(n, "24/12/2025");
      event.EventName = "Foreign " + std::to_string(n);
      SaveEvent(foreign_, n, event);
    }
  }

  EventStore& store() { return t_.program.store; }
  ScriptedDialogs& dialogs() { return t_.dialogs; }
  std::vector<ImportListRow> ForeignRows() { return ListSelectedEvents(foreign_.Paths()); }
  std::string Files() const {
    const StorePaths& paths = t_.program.store.Paths();
    return ReadFileBytes(paths.events) + ReadFileBytes(paths.boards) +
           ReadFileBytes(paths.contracts);
  }

  testing::TestProgram t_;
  fs::path foreign_folder_ = t_.folder.path() / "foreign";
  EventStore foreign_{EventFilesIn(foreign_folder_)};
};

// AddTargets fills gaps from 1 upward before going past the highest number in use, whatever the
// input order: {1, 2, 4} with three copies gives 3, then 5 and 6. With 1 to 249 in use only 250
// remains, so three copies get one target and the result can be shorter than asked.
TEST(AddTargets, FirstGapsThenPastTheLastAndNeverBeyond250) {
  std::vector<int> all_but_last;
  for (int n = 1; n < kMaxEvents; ++n) all_but_last.push_back(n);
  const struct {
    std::vector<int> in_use;
    int copies;
    std::vector<int> targets;
  } cases[] = {
      {{}, 1, {1}},        {{1, 2, 4}, 3, {3, 5, 6}}, {{4, 2, 1}, 1, {3}},
      {{2, 3}, 2, {1, 4}}, {all_but_last, 3, {250}},
  };
  for (const auto& c : cases) EXPECT_EQ(AddTargets(c.in_use, c.copies), c.targets);
}

TEST_F(EventImportTest, ThreeCopiesFillTheGapsEachWithItsOwnNumber) {
  // One question with No preselected, then one message per copy; each copy gets its own number as
  // SlotNumber and first component, while its name, score and contract come from foreign event 5.
  dialogs().QueueAnswer(Answer::Yes);
  const int five[] = {5};
  EXPECT_EQ(AddForeignEvents(t_.program, foreign_.Paths(), ForeignRows(), five, 3),
            (std::vector<int>{3, 5, 6}));
  EXPECT_EQ(dialogs().Shown(), (std::vector<std::string>{
                                   "Add 3 copies of Selected Event 5 to the current Events File?",
                                   "Selected Event 5 copied to Current Event 3",
                                   "Selected Event 5 copied to Current Event 5",
                                   "Selected Event 5 copied to Current Event 6"}));
  EXPECT_EQ(dialogs().LastPreselected(), Answer::No);

  foreign_.LoadEvent(5);
  for (const int n : {3, 5, 6}) {
    EventStore reread(store().Paths());
    reread.LoadEvent(n);
    EXPECT_EQ(reread.Events(n).SlotNumber, n);
    EXPECT_EQ(reread.Events(n).Components(1), n);
    EXPECT_EQ(reread.Events(n).EventName, "Foreign 5");
    EXPECT_EQ(reread.Boards(n).Result(1, 1).Score, 500);
    EXPECT_EQ(reread.Contracts(n).Contract(1, 1).ContractCode, 5);
  }
  std::vector<int> listed;
  for (const ImportListRow& row : ListCurrentEvents(store().Paths())) listed.push_back(row.number);
  EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(EventImportTest, SelectionChecksAndNoLeaveTheFilesAlone) {
  const std::string before = Files();
  const auto rows = ForeignRows();
  const struct {
    std::vector<ImportListRow> rows;
    std::vector<int> from;
    std::string shown;
  } cases[] = {
      {{}, {5}, "Please select Events File"},
      {rows, {}, "Please select an Event"},
      {rows, {6}, "Please select an Event"},
      {rows, {5}, "Add  Selected Event 5 to the current Events File?"},
  };
  // Each case queues No: an empty row list asks for a file, an empty selection or a number not
  // among the foreign rows (6) asks for an event, and a valid one reaches the question, which is
  // declined.
  for (const auto& c : cases) {
    dialogs().QueueAnswer(Answer::No);
    dialogs().ClearShown();
    EXPECT_TRUE(AddForeignEvents(t_.program, foreign_.Paths(), c.rows, c.from, 1).empty());
    EXPECT_EQ(dialogs().Shown(), std::vector<std::string>{c.shown});
  }
  EXPECT_EQ(Files(), before);
}

TEST_F(EventImportTest, ReplacingByAnotherNumberAsksTwice) {
  const auto rows = ForeignRows();
  const struct {
    int from;
    int to;
    std::vector<std::string> asked;
  } cases[] = {
      {7,
       4,
       {"Confirm you want Selected Event 7 to replace Current Event 4?",
        "Warning - Different Event Numbers. Pls reconfirm this replacement ?"}},
      {7, 7, {"Confirm you want Selected Event 7 to replace Current Event 7?"}},
      {8,
       7,
       {"Confirm you want Selected Event 8 to replace Current Event 7?",
        "Warning - Different Event Numbers. Pls reconfirm this replacement ?"}},
  };
  // A second, warning question comes only when the numbers differ; the copy takes the target's
  // slot number, and 8 over 7 replaces what the case before had just written.
  for (const auto& c : cases) {
    dialogs().ClearShown();
    for (std::size_t i = 0; i < c.asked.size(); ++i) dialogs().QueueAnswer(Answer::Yes);
    EXPECT_TRUE(ReplaceWithForeignEvent(t_.program, foreign_.Paths(), rows, c.from, c.to));
    std::vector<std::string> expected = c.asked;
    expected.push_back("Selected Event " + std::to_string(c.from) + " copied to Current Event " +
                       std::to_string(c.to));
    EXPECT_EQ(dialogs().Shown(), expected);
    EventStore reread(store().Paths());
    reread.LoadEvent(c.to);
    EXPECT_EQ(reread.Events(c.to).EventName, "Foreign " + std::to_string(c.from));
    EXPECT_EQ(reread.Events(c.to).SlotNumber, c.to);
  }
  // The second question answered No replaces nothing.
  const std::string before = Files();
  // Yes to the first question and No to the warning: nothing is replaced and false is returned.
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueAnswer(Answer::No);
  EXPECT_FALSE(ReplaceWithForeignEvent(t_.program, foreign_.Paths(), rows, 8, 1));
  EXPECT_EQ(Files(), before);
}

TEST_F(EventImportTest, ForeignFolderNeedsAllThreeFilesAndControlEventsAreNotListed) {
  dialogs().QueueText(foreign_folder_.string());
  EXPECT_EQ(SelectForeignFolder(t_.program), foreign_folder_);

  // A folder holding only two of the three files is refused with std::nullopt and an error.
  const fs::path two = t_.folder.path() / "two";
  fs::create_directories(two);
  fs::copy_file(foreign_.Paths().events, two / "TSEvents.dat");
  fs::copy_file(foreign_.Paths().boards, two / "TSBoards.dat");
  dialogs().QueueText(two.string());
  EXPECT_EQ(SelectForeignFolder(t_.program), std::nullopt);
  EXPECT_EQ(dialogs().LastShown(),
            "Error - Selected Folder must contain files TSEvents.dat, TSBoards.dat, "
            "TSContracts.dat");

  const fs::path control = t_.folder.path() / "control";
  EventStore controls(EventFilesIn(control));
  fs::create_directories(control);
  SaveEvent(controls, 1, SingleEvent(1));
  SaveEvent(controls, 2, SingleEvent(2));
  // Overwriting both records as control events, each naming the other, leaves no event to list, so
  // the list is empty and a notice is shown.
  controls.WriteEventRecord(1, testing::ControlEvent(1, kKindMultiSection, {2}));
  controls.WriteEventRecord(2, testing::ControlEvent(2, kKindMultiSession, {1}));
  EXPECT_TRUE(ListSelectedEvents(t_.program, controls.Paths()).empty());
  EXPECT_EQ(dialogs().LastShown(), "No Events found in imported file(s)?");
}

TEST_F(EventImportTest, DamagedForeignRecordLeavesTheCurrentFilesAsTheyWere) {
  // The snapshot is taken before the foreign file is patched; the patch lands in the slot-number
  // field of record 5, at zero-based index 4.
  const std::string before = Files();
  // Record 5 claims to be event 9.
  testing::Patch(foreign_.Paths().events, 4 * kEventRecordLength + kSlotNumberOffset,
                 std::string("\x09\x00", 2));
  // Event 7 is sound and read first: nothing of it may be written either.
  const EventCopy copies[] = {{7, 3}, {5, 5}};
  // The current files stay byte-equal, so nothing of the sound copy from event 7 survives the
  // throw.
  EXPECT_THROW(CopyForeignEvents(store(), foreign_.Paths(), copies), ProgramError);
  EXPECT_EQ(Files(), before);
}

TEST_F(EventImportTest, ExportThenRestoreBringsBackTheExportedFilesAndKeepsTheReplaced) {
  const std::string exported = Files();
  const fs::path out = t_.folder.path() / "out";
  fs::create_directories(out);
  dialogs().QueueText(out.string());
  ASSERT_EQ(ExportEventData(t_.program), out);
  EXPECT_EQ(dialogs().LastShown(),
            "Events, Boards, Contracts Files have been exported to " + out.string());

  SaveEvent(store(), 9, SingleEvent(9));
  const std::string replaced = Files();
  // Event 9 was added after the export, so the files being replaced differ from it;
  // RestoreEventFiles returns the folder where those replaced files were kept.
  const fs::path backup = RestoreEventFiles(t_.program, out);
  EXPECT_EQ(Files(), exported);
  EXPECT_EQ(ReadFileBytes(backup / "TSEvents.dat") + ReadFileBytes(backup / "TSBoards.dat") +
                ReadFileBytes(backup / "TSContracts.dat"),
            replaced);
}

}  // namespace
}  // namespace pontaro
