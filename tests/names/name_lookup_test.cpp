// Decoding typed and stored player entries through the player file and national list.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "members/member_file.h"
#include "names/name_lookup.h"
#include "names/names_fixture.h"
#include "platform/memory_settings_store.h"
#include "platform/national_names_folder.h"

namespace pontaro {
namespace {

// Checks how NameLookup turns typed entries and stored event entries into player names and ids. It
// reads the player file and the national list file, and for one NBO it also reads an SQLite names
// file in a configured folder. DecodeName handles typed entries and DecodeNumber stored ones.
// GetNameDetails returns the matching record and ColourOf the screen colour.
class NameLookupTest : public testing::NamesTest {};

TEST_F(NameLookupTest, DecodesTypedEntries) {
  NameLookup lookup(program());
  const struct {
    const char* typed;
    const char* name;
    const char* id;
  } cases[] = {
      {"0012345", "Ann Able", "12345"},         // membership number, normalised
      {"2", "Bob Baker", ""},                   // player-database record number
      {"777", "Cara Cole", "777"},              // national list, quotes dropped
      {"98765432101", "9876543210...???", ""},  // nothing decodes it
      {"aa", "Ann Able", ""},                   // short code, any case
      {"jim o'hara", "Jim O'Hara", ""},         // a name, proper-cased
      {"   ", "   ", ""},                       // blank stays as it was
  };
  for (const auto& c : cases) {
    const DecodedName decoded = lookup.DecodeName(c.typed, true, false);
    EXPECT_EQ(decoded.name, c.name) << c.typed;
    EXPECT_EQ(decoded.id, c.id) << c.typed;
  }
  // With proper-casing off, a typed name comes back exactly as typed.
  EXPECT_EQ(lookup.DecodeName("jim o'hara", false, false).name, "jim o'hara");
  // Nothing was added without the add-found flag.
  EXPECT_EQ(MemberRecordCount(program().paths.members_file), 2);
}

TEST_F(NameLookupTest, PidCheckOffSkipsRecordNumbers) {
  // This setting stops digits from being read as player-database record numbers, so "2" no longer
  // finds Bob Baker.
  program().settings.Set("TS", "Names", "chkNBOInput", "1");
  NameLookup lookup(program());
  EXPECT_EQ(lookup.DecodeName("2", true, false).name, "2...???");
}

TEST_F(NameLookupTest, PlayerFoundInTheNationalListJoinsThePlayerDatabase) {
  NameLookup lookup(program());
  // With the add-found flag set, the national-list match is appended as a third player record,
  // keeping the list's capitals.
  const DecodedName decoded = lookup.DecodeName("555", true, true);
  EXPECT_EQ(decoded.name, "John Smith");
  EXPECT_EQ(decoded.id, "555");

  const auto live = LiveMembers(program().paths.members_file);
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[2].FirstName, "JOHN");
  EXPECT_EQ(live[2].Surname, "SMITH");
  EXPECT_EQ(live[2].NBONumber, "555");
  // Known at once, without reading the file again.
  EXPECT_EQ(lookup.GetNameDetails("555").PlayerID, live[2].PlayerID);
}

TEST_F(NameLookupTest, DecodesStoredEntriesForShowing) {
  NameLookup lookup(program());
  // DecodeNumber looks up membership numbers in the player file and then in the national list.
  // Anything else is trimmed and proper-cased rather than decoded.
  EXPECT_EQ(lookup.DecodeNumber("12345"), "Ann Able");
  EXPECT_EQ(lookup.DecodeNumber("555"), "John Smith");  // national list
  EXPECT_EQ(lookup.DecodeNumber("2"), "2");             // not a membership number
  EXPECT_EQ(lookup.DecodeNumber("AA"), "Aa");           // codes are not decoded here
  EXPECT_EQ(lookup.DecodeNumber(" bob baker "), "Bob Baker");

  // Turning proper-casing off under this key leaves the entry trimmed but in its own case.
  program().settings.Set("KVR", "Names", "chkConvertPC", "0");
  NameLookup plain(program());
  EXPECT_EQ(plain.DecodeNumber(" bob baker "), "bob baker");
}

TEST_F(NameLookupTest, FindsDetailsAndColours) {
  NameLookup lookup(program());
  EXPECT_EQ(lookup.GetNameDetails("12345").Surname, "Able");
  // A name finds its record with extra spaces and case ignored.
  EXPECT_EQ(lookup.GetNameDetails("  ann   ABLE").PlayerID, 1);

  // An unknown number gives a record with PlayerID 0 and the number in NBONumber.
  const MemberRecord unknown_number = lookup.GetNameDetails("4444");
  EXPECT_EQ(unknown_number.PlayerID, 0);
  EXPECT_EQ(unknown_number.NBONumber, "4444");
  // An unknown name is split at its last space, and everything before that space becomes the first
  // name.
  const MemberRecord visitor = lookup.GetNameDetails("Jim A Hara");
  EXPECT_EQ(visitor.PlayerID, 0);
  EXPECT_EQ(visitor.FirstName, "Jim A");
  EXPECT_EQ(visitor.Surname, "Hara");

  // A club member shows plain, a member marked N as a non-member, an unknown name as a visitor,
  // and an empty cell plain.
  EXPECT_EQ(ColourOf(lookup, "Ann Able"), NameColour::Plain);
  EXPECT_EQ(ColourOf(lookup, "Bob Baker"), NameColour::NonMember);
  EXPECT_EQ(ColourOf(lookup, "Jim Hara"), NameColour::Visitor);
  EXPECT_EQ(ColourOf(lookup, ""), NameColour::Plain);
}

TEST_F(NameLookupTest, MissingFilesFindNothing) {
  program().paths.members_file = program().paths.program_folder / "none.dat";
  program().paths.member_list_download = program().paths.program_folder / "none.csv";
  NameLookup lookup(program());
  EXPECT_EQ(lookup.DecodeName("12345", true, false).name, "12345...???");
  EXPECT_EQ(lookup.DecodeNumber("12345"), "12345");
  EXPECT_EQ(lookup.GetNameDetails("Ann Able").PlayerID, 0);
}

// The units' maker's names file, an SQLite file here, consulted last for a number.
class UnitMakerNamesTest : public NameLookupTest {
 protected:
  // Creates the names file in a new folder, points the national-names setting at it, and fills a
  // two-column table with two rows. The doubled quote is SQL escaping for one apostrophe.
  UnitMakerNamesTest() {
    const std::filesystem::path folder = program().paths.program_folder / "Maker";
    std::filesystem::create_directories(folder);
    SetNationalNamesFolder(program().settings, folder);
    sqlite3* db = nullptr;
    sqlite3_open((folder / "BMPlayerDB.mdb").string().c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE PlayerNameDatabase (ID TEXT, Name TEXT);"
                 "INSERT INTO PlayerNameDatabase VALUES ('4444', 'mary o''neill');"
                 "INSERT INTO PlayerNameDatabase VALUES ('12345', 'Not Ann');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    program().nbo = "ACBL";
  }
};

TEST_F(UnitMakerNamesTest, FindsNumbersNothingElseKnows) {
  const struct {
    const char* nbo;
    const char* typed;
    const char* name;
    const char* id;
  } cases[] = {
      {"ACBL", "4444", "Mary O'Neill", "4444"},
      {"ACBL", "12345", "Ann Able", "12345"},  // the player database comes first
      {"ACBL", "4445", "4445...???", ""},
      {"TAV", "4444", "4444...???", ""},  // only where the maker keeps the names
  };
  // A fresh lookup is built for each case after the NBO changes. Names taken from the maker file
  // come back proper-cased.
  for (const auto& c : cases) {
    program().nbo = c.nbo;
    NameLookup lookup(program());
    const DecodedName decoded = lookup.DecodeName(c.typed, true, false);
    EXPECT_EQ(decoded.name, c.name) << c.nbo << " " << c.typed;
    EXPECT_EQ(decoded.id, c.id) << c.nbo << " " << c.typed;
  }
  // The add-found flag was off, so no case added a record.
  EXPECT_EQ(MemberRecordCount(program().paths.members_file), 2);
}

TEST_F(UnitMakerNamesTest, FindsNothingWithoutTheFileAndAddsTheFoundPlayer) {
  const std::filesystem::path folder = NationalNamesFolder(program().settings);
  // With the setting pointing at a folder without the file, the number cannot be decoded. Since
  // nothing is found, nothing is added even with the add-found flag set.
  SetNationalNamesFolder(program().settings, program().paths.program_folder / "Gone");
  EXPECT_EQ(NameLookup(program()).DecodeName("4444", true, true).name, "4444...???");
  EXPECT_EQ(MemberRecordCount(program().paths.members_file), 2);

  SetNationalNamesFolder(program().settings, folder);
  NameLookup lookup(program());
  // Once the folder is restored, the name shows proper-cased but is stored in the file's own lower
  // case, split into first name and surname.
  EXPECT_EQ(lookup.DecodeName("4444", true, true).name, "Mary O'Neill");
  const auto live = LiveMembers(program().paths.members_file);
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[2].FirstName, "mary");
  EXPECT_EQ(live[2].Surname, "o'neill");
  EXPECT_EQ(live[2].NBONumber, "4444");
}

// The screen's three check boxes come back; the PID check and the import folder are kept
// apart, so a screen's save never writes them.
TEST(NamesOptionsTest, SavedOptionsComeBackUnderTheirKeys) {
  // An empty store gives proper-casing on and the other three flags off.
  MemorySettingsStore settings;
  const NamesOptions defaults = LoadNamesOptions(settings);
  EXPECT_TRUE(defaults.proper_case);
  EXPECT_FALSE(defaults.az_order || defaults.round1_lineup || defaults.nbo_input);

  NamesOptions options;
  options.proper_case = false;
  options.az_order = true;
  options.round1_lineup = true;
  options.nbo_input = true;
  options.init_dir = "/not/saved";
  // Only the three screen flags are written, with proper-casing stored as "0" under its own key.
  // nbo_input and init_dir are not written.
  SaveNamesOptions(settings, options);
  EXPECT_EQ(settings.Get("KVR", "Names", "chkConvertPC"), "0");
  EXPECT_EQ(settings.Get("KVR", "Names", "chkAZOrder"), "1");
  EXPECT_EQ(settings.Get("TS", "Names", "chkRound1Lineup"), "1");
  EXPECT_FALSE(settings.Has("TS", "Names", "chkNBOInput"));
  EXPECT_FALSE(settings.Has("TS", "Names", "InitDir"));

  // The import folder has its own save, and a stored "True" also reads as set.
  SaveNamesImportFolder(settings, "/imports");
  settings.Set("TS", "Names", "chkNBOInput", "True");
  const NamesOptions back = LoadNamesOptions(settings);
  EXPECT_FALSE(back.proper_case);
  EXPECT_TRUE(back.az_order && back.round1_lineup && back.nbo_input);
  EXPECT_EQ(back.init_dir, "/imports");
}

}  // namespace
}  // namespace pontaro
