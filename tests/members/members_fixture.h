#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    EXPECT_TRUE(GetMember(file(), record)) << "record " << id;
    return record;
  }

  std::uintmax_t Records() { return std::filesystem::file_size(file()) / kMemberRecordLength; }

  TestProgram test_;
};

}  // namespace pontaro::testing
