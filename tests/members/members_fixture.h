/*
 * Gives each members test a TestProgram whose player file, backups folder and reports folder live
 * in its own temporary folder, with the player file created empty before the test body runs. Add
 * initialises and appends a record and returns its id, Get reads a record back by id, and
 * AddSamplePlayers leaves ids 1 and 3 fully set with a freed id 2 between them. Records counts
 * whole records from the file size.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "members/member_file.h"
#include "support/test_support.h"

namespace pontaro::testing {

// A program whose player file starts empty in its temporary folder.
class MembersTest : public ::testing::Test {
 protected:
  MembersTest() {
    const auto& home = test_.folder.path();
    program().paths.members_file = home / "TSMembers.dat";
    program().paths.backups_folder = home / "Backups";
    program().paths.reports_folder = home / "Reports";
    // An empty file means the first Add gets id 1, which AddSamplePlayers relies on when it
    // numbers its records.
    WriteFileBytes(file(), "");
  }

  Program& program() { return test_.program; }
  ScriptedDialogs& dialogs() { return test_.dialogs; }
  const std::filesystem::path& file() { return program().paths.members_file; }

  int Add(const std::string& first, const std::string& surname, const std::string& number = "",
          const std::string& tag = "") {
    MemberRecord record;
    InitialiseMember(record);
    record.FirstName = first;
    record.Surname = surname;
    record.NBONumber = number;
    record.Tag = tag;
    return AddMember(file(), record);
  }

  MemberRecord Get(int id) {
    MemberRecord record;
    record.PlayerID = id;
    // A missing record fails the test but still returns, so the caller gets a record holding only
    // the id.
    EXPECT_TRUE(GetMember(file(), record)) << "record " << id;
    return record;
  }

  // Two players with every field set, and a free record between them, as the exports
  // and imports carry them.
  std::vector<MemberRecord> AddSamplePlayers() {
    MemberRecord ann;
    InitialiseMember(ann);
    ann.County = "Kent";
    ann.NBONumber = "12345";
    ann.Email = "ann@x.org";
    ann.EmailResults = 2;
    ann.FirstName = "Ann";
    ann.Grade = 3;
    ann.Handicap = -2.5f;
    ann.House = "1 High St";
    ann.ClubMember = "Y";
    ann.MPRank = 13;
    ann.Notes = "likes <clubs> & hearts";
    ann.Partner = "Bob Baker";
    ann.PostCode = "GL1 2AB";
    ann.StratLevel = "B";
    ann.Surname = "Able";
    ann.Tag = "AA";
    ann.TelHome = "0123";
    ann.TelMobile = "0789";
    MemberRecord zoe;
    InitialiseMember(zoe);
    zoe.FirstName = "Zo\xEB";
    zoe.Surname = "Baker";
    zoe.Handicap = 0.1f;
    // The three adds take ids 1, 2 and 3 in this order; the full records are then saved over 1 and
    // 3, and record 2 is deleted to leave the free slot.
    Add("Ann", "Able");
    Add("Gone", "Away");
    Add("Zoe", "Baker");
    ann.PlayerID = 1;
    zoe.PlayerID = 3;
    SaveMember(file(), ann);
    SaveMember(file(), zoe);
    DeleteMember(file(), 2);
    return {ann, zoe};
  }

  // Integer division, so a partial trailing record is not counted.
  std::uintmax_t Records() { return std::filesystem::file_size(file()) / kMemberRecordLength; }

  TestProgram test_;
};

}  // namespace pontaro::testing
