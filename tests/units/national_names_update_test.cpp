/*
 * Checks that SetAccessDatabase rewrites the national names file from the downloaded member list.
 * The names file is an SQLite database with a PlayerNameDatabase table. The fixture points the
 * names folder, the list download and the reports folder into a temporary folder. It builds the
 * names file with a chosen set of columns and one old row, and reads rows back as text. The tests
 * cover a full replacement under two table shapes and the two refusals: no names file, and a names
 * file without the list.
 */
#include "units/national_names_update.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/national_names_file.h"
#include "platform/national_names_folder.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::WriteFileBytes;

class NationalNamesUpdateTest : public ::testing::Test {
 protected:
  // The names folder is set first because NamesFile() derives its path from those settings.
  NationalNamesUpdateTest() {
    SetNationalNamesFolder(test_.settings, test_.folder.path());
    program().paths.member_list_download = test_.folder.path() / "TAVMemberList.csv";
    program().paths.reports_folder = test_.folder.path() / "Reports";
  }
  Program& program() { return test_.program; }
  fs::path NamesFile() { return NationalNamesFile(test_.settings); }

  // The stale row with Id '9' and Name 'Gone' shows whether the update cleared the old contents.
  void MakeNamesFile(const std::string& columns) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(NamesFile().string().c_str(), &db), SQLITE_OK);
    const std::string sql = "CREATE TABLE PlayerNameDatabase (" + columns +
                            "); INSERT INTO PlayerNameDatabase (Id, Name) VALUES ('9', 'Gone');";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  // Each row becomes its columns joined by "|" in rowid order, with NULL read as empty text; open
  // and query results are not checked.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_open(NamesFile().string().c_str(), &db);
    sqlite3_exec(
        db, "SELECT * FROM PlayerNameDatabase ORDER BY rowid",
        [](void* out, int count, char** values, char**) {
          std::string row;
          for (int i = 0; i < count; ++i)
            row += std::string(i ? "|" : "") + (values[i] ? values[i] : "");
          static_cast<std::vector<std::string>*>(out)->push_back(row);
          return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
  }

  testing::TestProgram test_;
};

TEST_F(NationalNamesUpdateTest, TheListReplacesEveryName) {
  WriteFileBytes(program().paths.member_list_download,
                 "MemberNo,FirstName,Surname,County,Town,Rank\n"
                 "\"00001234\",Ann,Able,KEN,Ely,1\n"
                 "77, Maximiliana , Worthington-Smythe ,LON,Bow,2\n");
  // The file is removed before each pass, so both passes start from a freshly made table.
  for (const std::string columns : {"Id TEXT, Name TEXT", "Id TEXT, Name TEXT, StrId TEXT"}) {
    SCOPED_TRACE(columns);
    fs::remove(NamesFile());
    MakeNamesFile(columns);
    EXPECT_TRUE(SetAccessDatabase(program()));
    // Quotes and leading zeros go ("00001234" becomes 1234), names are trimmed and joined, and
    // "Maximiliana Worthington-Smythe" is cut to 18 characters; StrId repeats Id when that column
    // exists.
    const std::vector<std::string> with_str_id = {"1234|Ann Able|1234", "77|Maximiliana Worthi|77"};
    const std::vector<std::string> without = {"1234|Ann Able", "77|Maximiliana Worthi"};
    EXPECT_EQ(Rows(), columns.find("StrId") != std::string::npos ? with_str_id : without);
    EXPECT_EQ(NationalNameOf(NamesFile(), "1234"), "Ann Able");
    EXPECT_EQ(test_.dialogs.LastShown(), "TAV Database now set in " + NamesFile().string());
  }
}

// The first call has neither the names file nor the list; the second has the file but still no
// list, and the old row must survive it.
TEST_F(NationalNamesUpdateTest, NothingIsDoneWithoutTheFileOrTheList) {
  EXPECT_FALSE(SetAccessDatabase(program()));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "Cannot find Bridgemate file (BMPlayerDB.mdb) for storing Member Data?\n"
            "It is created during Bridgemate installation at the path set in the BCS program as "
            "Tools > Options > General > File Locations");
  MakeNamesFile("Id TEXT, Name TEXT");
  EXPECT_FALSE(SetAccessDatabase(program()));
  EXPECT_EQ(test_.dialogs.LastShown(),
            "Please download the latest National TAV Member Database first");
  EXPECT_EQ(Rows(), std::vector<std::string>{"9|Gone"});
}

}  // namespace
}  // namespace pontaro
