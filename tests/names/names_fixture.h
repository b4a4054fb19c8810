#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "members/member_file.h"
#include "names/name_lookup.h"
#include "support/test_support.h"

namespace pontaro::testing {

// A program with a player file (Ann Able, TAV number 12345, tag "AA", club member;
// Bob Baker, not a club member), a national list file and event 1 as a section of
// six teams.
class NamesTest : public ::testing::Test {
 protected:
  NamesTest() {
    const auto& home = test_.folder.path();
    program().paths.members_file = home / "TSMembers.dat";
    program().paths.member_list_download = home / "TAVMemberList.csv";
    WriteFileBytes(program().paths.members_file, "");
    WriteFileBytes(program().paths.member_list_download,
                   "555,JOHN,SMITH,Kent\n0000777,\"Cara\",Cole\n");
    Add("Ann", "Able", "12345", "AA", "Y");
    Add("Bob", "Baker", "", "", "N");
    EventRecord& event = program().store.Events(1);
    event.SlotNumber = 1;
    event.Teams = 6;
    event.Session = 1;
  }

  Program& program() { return test_.program; }
  ScriptedDialogs& dialogs() { return test_.dialogs; }
  EventRecord& event() { return program().store.Events(1); }

  int Add(const std::string& first, const std::string& surname, const std::string& number,
          const std::string& tag, const std::string& club_member) {
    MemberRecord record;
    InitialiseMember(record);
    record.FirstName = first;
    record.Surname = surname;
    record.NBONumber = number;
    record.Tag = tag;
    record.ClubMember = club_member;
    return AddMember(program().paths.members_file, record);
  }

  TestProgram test_;
};

}  // namespace pontaro::testing
