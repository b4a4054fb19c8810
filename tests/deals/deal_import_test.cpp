/*
 * Tests that ImportDeal brings a chosen deal file into the Deals folder, and that
 * StoreSessionDeals and SessionDealNames spread deal file names over a multi-session event. Each
 * test gets a fresh TestProgram, whose folder and scripted dialogs are checked after the call. An
 * import returns the name it recorded, or nullopt when it refuses the file and shows a message.
 */
#include <gtest/gtest.h>

#include "deals/deal_import.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TestProgram;
using testing::WriteFileBytes;

class DealImportTest : public ::testing::Test {
 protected:
  // The tests never create this folder before a copy, so the import is expected to make it.
  fs::path Deals() const { return test_.folder.path() / "Deals"; }
  // The program's own dialogs are passed in, so a refusal can be read back from
  // test_.dialogs.Shown().
  std::optional<std::string> Import(const fs::path& chosen) {
    return ImportDeal(test_.folder.path(), chosen, test_.dialogs);
  }

  TestProgram test_;
};

TEST_F(DealImportTest, TheCopyTakesTheNameInLowerCase) {
  const fs::path chosen = test_.folder.path() / "Week 3.PBN";
  WriteFileBytes(chosen, "[Board \"1\"]\n");
  // "Week 3.PBN" is stored as "week 3.pbn". The readers tests expect only lower-case endings to be
  // read.
  EXPECT_EQ(Import(chosen), "week 3.pbn");
  EXPECT_EQ(ReadFileBytes(Deals() / "week 3.pbn"), "[Board \"1\"]\n");
  EXPECT_EQ(test_.dialogs.Shown(), std::vector<std::string>{});
}

TEST_F(DealImportTest, AFileAlreadyInTheDealsFolderIsRecordedWithoutCopying) {
  fs::create_directories(Deals());
  WriteFileBytes(Deals() / "club.dup", "records");
  // The chosen file already lies in Deals, so its name is returned and its bytes stay as they
  // were.
  EXPECT_EQ(Import(Deals() / "club.dup"), "club.dup");
  EXPECT_EQ(ReadFileBytes(Deals() / "club.dup"), "records");
}

TEST_F(DealImportTest, OtherFileTypesAreRefused) {
  const fs::path chosen = test_.folder.path() / "deals.txt";
  WriteFileBytes(chosen, "text");
  // A refusal gives nullopt and shows one message, and nothing is written into Deals.
  EXPECT_EQ(Import(chosen), std::nullopt);
  EXPECT_EQ(test_.dialogs.Shown(),
            std::vector<std::string>{"Filename must have file type .pbn, .dlm, .dup or .bri"});
  EXPECT_FALSE(fs::exists(Deals() / "deals.txt"));
}

// Control event 1 over event 2 (session 1) and event 3 (session 2).
TEST_F(DealImportTest, EachSessionsNameGoesToItsSectionsAndTheLastToTheControlEvent) {
  EventStore& store = test_.program.store;
  EventRecord& control = store.Events(1);
  // Components 1 and 2 name events 2 and 3, and each of those events carries its session number.
  // The name for session 1 goes to event 2, the name for session 2 goes to event 3, and that last
  // name also goes to control event 1.
  control.EventKind = kKindMultiSession;
  control.Sessions = 2;
  control.ComponentCount = 2;
  control.Components(1) = 2;
  control.Components(2) = 3;
  store.Events(2).Session = 1;
  store.Events(3).Session = 2;
  StoreSessionDeals(store, 1, {"first.pbn", "second.bri"});
  EXPECT_EQ(store.Events(2).HandRecordFile, "first.pbn");
  EXPECT_EQ(store.Events(3).HandRecordFile, "second.bri");
  EXPECT_EQ(store.Events(1).HandRecordFile, "second.bri");
  EXPECT_EQ(SessionDealNames(store, 1), (std::vector<std::string>{"first.pbn", "second.bri"}));
}

}  // namespace
}  // namespace pontaro
