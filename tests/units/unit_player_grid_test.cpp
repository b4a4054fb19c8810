/*
 * Tests ReadPlayerGrid, which turns the unit database's PlayerNumbers rows into display rows whose
 * cells carry text and, for numeric columns, a sortable number. It also checks that the grid's
 * name-source label and caption follow the unit settings. SetUp makes event 1 with two components,
 * events 2 and 3, and creates an empty unit database file. Each test then adds rows through
 * AddNumber, which opens its own connection for every insert.
 */
#include "units/unit_player_grid.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "units/unit_database_sqlite.h"

namespace pontaro {
namespace {

using testing::TestProgram;

// Two sections named "North" and "South" (events 2 and 3 of event 1) and a unit database
// with player numbers keyed at both.
class PlayerGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventStore& store = test.program.store;
    store.SetCurrentEvent(1);
    EventRecord& event = store.Events(1);
    event.ComponentCount = 2;
    event.Components(1) = 2;
    event.Components(2) = 3;
    // The trailing space checks that section names are shown trimmed.
    store.Events(2).SectionName = "North ";
    store.Events(3).SectionName = "South";
    SqliteUnitDatabase creator;
    creator.Create(file);
    creator.Close();
  }

  // Processed is always inserted as 1, Round as 0 and Updated as 0, which show in the grid as
  // "True", "0" and "False".
  void AddNumber(int section, int table, const char* direction, UnitValue number, UnitValue name) {
    UnitConnection db(database, file);
    db->Execute(
        "INSERT INTO PlayerNumbers (Section, [Table], Direction, Number, Processed, Round, "
        "Name, Updated) VALUES (?, ?, ?, ?, 1, 0, ?, 0)",
        {section, table, direction, std::move(number), std::move(name)});
  }

  TestProgram test;
  std::filesystem::path file = test.folder.path() / "unit.bws";
  SqliteUnitDatabase database;
};

TEST_F(PlayerGridTest, RowsShowSectionNamesAndKeepNumbersForSorting) {
  // Section 2 maps to the event's second component, so this row shows "South", while section 1
  // shows "North".
  AddNumber(2, 10, "E", "1234", "Ann Smith");
  // Null number and name values come back as empty cell text.
  AddNumber(1, 9, "N", nullptr, nullptr);
  AddNumber(7, 1, "S", "55", "");  // a section the event does not have keeps its number

  // The rows are expected in insertion order.
  const PlayerGrid grid = ReadPlayerGrid(test.program, database, file, 0);
  EXPECT_EQ(grid.headings,
            (std::vector<std::string>{"Section", "Table", "Direction", "Number", "TimeLog",
                                      "Processed", "Round", "Name", "Updated"}));
  ASSERT_EQ(grid.rows.size(), 3u);
  const auto texts = [&](std::size_t r) {
    std::vector<std::string> out;
    for (const PlayerGridCell& cell : grid.rows[r]) out.push_back(cell.text);
    return out;
  };
  EXPECT_EQ(texts(0), (std::vector<std::string>{"South", "10", "E", "1234", "", "True", "0",
                                                "Ann Smith", "False"}));
  EXPECT_EQ(texts(1),
            (std::vector<std::string>{"North", "9", "N", "", "", "True", "0", "", "False"}));
  EXPECT_EQ(texts(2)[0], "7");
  // Names sort as text, tables as numbers; the number column is text in the file.
  EXPECT_FALSE(grid.rows[0][0].number);
  // Table cells carry their numeric value for sorting. A section shown by name has no number, but
  // the unknown section 7 keeps 7.
  EXPECT_EQ(grid.rows[0][1].number, 10);
  EXPECT_FALSE(grid.rows[0][3].number);
  EXPECT_EQ(grid.rows[2][0].number, 7);
}

TEST_F(PlayerGridTest, NameSourceAndDisallowedCaptionFollowTheUnitOptions) {
  SettingsStore& settings = test.program.settings;
  test.program.nbo = "XBU";
  struct Case {
    const char* source;
    const char* member_numbers;
    const char* label;
    const char* caption;
  };
  const Case cases[] = {
      {"0", "1", "Scorer Database", ""},
      {"1", "1", "XBU Database", ""},
      {"2", "0", "Preset by Scorer", "Player Number Entry disallowed in BCS Options"},
      {"3", "0", "Scorer and XBU Databases", "Player Number Entry disallowed in BCS Options"},
  };
  for (const Case& c : cases) {
    // The label uses the program's nbo text wherever the source names that database. A caption
    // appears only when MemberNumbers is "0".
    settings.Set("TS", "Settings", "BM2NameSource", c.source);
    settings.Set("TS", "Settings", "MemberNumbers", c.member_numbers);
    const PlayerGrid grid = ReadPlayerGrid(test.program, database, file, 0);
    EXPECT_EQ(grid.name_source, c.label) << c.source;
    EXPECT_EQ(grid.caption, c.caption) << c.source;
    EXPECT_TRUE(grid.rows.empty());
  }
}

TEST_F(PlayerGridTest, MissingDatabaseThrowsAndLeavesNoConnectionOpen) {
  // The connection opened for the failed read must be closed again even though the call throws.
  EXPECT_THROW(ReadPlayerGrid(test.program, database, test.folder.path() / "none.bws", 0),
               UnitDatabaseError);
  EXPECT_FALSE(database.IsOpen());
}

}  // namespace
}  // namespace pontaro
