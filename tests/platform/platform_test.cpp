/*
 * Tests platform helpers: conversion between UTF-8 and Windows-1252, and ErrorTrap. ErrorTrap runs
 * a callback and turns any exception into one numbered message naming the procedure and its owner,
 * while an optional detail goes to a separate keeper. A last test checks that the running program
 * path points at this test binary.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "platform/program_path.h"
#include "platform/scripted_dialogs.h"

namespace pontaro {
namespace {

TEST(Ansi, RoundTripsWindows1252AndReplacesTheRest) {
  const struct {
    std::string utf8;
    std::string ansi;
  } cases[] = {
      {"Plain", "Plain"},
      {"Caf\xC3\xA9", "Caf\xE9"},  // e acute, Latin-1 range
      {"\xE2\x82\xAC"
       "5",
       "\x80"
       "5"},                                       // euro sign lives at 0x80
      {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},  // curly quotes
  };
  // Each pair is checked in both directions.
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.utf8;
  }
  // Characters outside the code page and truncated sequences each become '?'.
  EXPECT_EQ(Utf8ToAnsi("\xE4\xB8\xAD!"), "?!");  // outside the code page
  EXPECT_EQ(Utf8ToAnsi("\xC3"), "?");            // cut-off sequence
}

TEST(ErrorTrap, ShowsTheCommonMessageOnceAndReportsFailure) {
  ScriptedDialogs dialogs;
  // A thrown ProgramError keeps its own number and text, and ErrorTrap returns false. The message
  // names the procedure, then the owner kind, then the owner.
  const bool ok = ErrorTrap(dialogs, {"LoadEvent", OwnerKind::Module, "modEvents"},
                            [] { throw ProgramError(62, "Input past end of file"); });
  EXPECT_FALSE(ok);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0],
            "Error 62 (Input past end of file) in procedure LoadEvent of Module modEvents");

  // A plain runtime_error is reported as error 5 with its what() text.
  EXPECT_FALSE(ErrorTrap(dialogs, {"cmdOK_Click", OwnerKind::Form, "frmDetails"},
                         [] { throw std::runtime_error("boom"); }));
  EXPECT_EQ(dialogs.LastShown(), "Error 5 (boom) in procedure cmdOK_Click of Form frmDetails");

  // A callback that does not throw returns true and shows nothing, so the count stays at 2.
  EXPECT_TRUE(ErrorTrap(dialogs, {"x", OwnerKind::Module, "m"}, [] {}));
  EXPECT_EQ(dialogs.Shown().size(), 2u);
}

TEST(ErrorTrap, ShowsPlainTextsAndKeepsTheDetailApart) {
  const ErrorSite site{"ReadFile", OwnerKind::Module, "modFiles"};
  // A ProgramError's third argument is the detail: its second argument is shown and its third is
  // kept. Standard library exceptions map to fixed texts (length_error to 7, out_of_range to 9,
  // invalid_argument to 5), and their own text is kept. A ProgramError with no detail keeps
  // nothing.
  const struct {
    std::function<void()> fail;
    std::string shown;
    std::string kept;  // empty: nothing kept
  } cases[] = {
      {[] { throw ProgramError(5, "x.bws is not a scoring-unit database", "no such table: X"); },
       "Error 5 (x.bws is not a scoring-unit database) in procedure ReadFile of Module modFiles",
       "Error 5 (no such table: X) in procedure ReadFile of Module modFiles"},
      {[] { throw std::length_error("cannot create std::vector larger than max_size()"); },
       "Error 7 (Out of memory) in procedure ReadFile of Module modFiles",
       "Error 7 (cannot create std::vector larger than max_size()) in procedure ReadFile of "
       "Module modFiles"},
      {[] { throw std::out_of_range("vector::_M_range_check"); },
       "Error 9 (Subscript out of range) in procedure ReadFile of Module modFiles",
       "Error 9 (vector::_M_range_check) in procedure ReadFile of Module modFiles"},
      {[] { throw std::invalid_argument("stoi"); },
       "Error 5 (Invalid procedure call or argument) in procedure ReadFile of Module modFiles",
       "Error 5 (stoi) in procedure ReadFile of Module modFiles"},
      {[] { throw ProgramError(62, "Input past end of file"); },
       "Error 62 (Input past end of file) in procedure ReadFile of Module modFiles", ""},
  };
  for (const auto& c : cases) {
    ScriptedDialogs dialogs;
    std::vector<std::string> kept;
    // Collects every detail passed to the keeper, so the test can check there is at most one and
    // what it holds.
    dialogs.KeepDetailsWith([&](const std::string& detail) { kept.push_back(detail); });
    EXPECT_FALSE(ErrorTrap(dialogs, site, c.fail));
    EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{c.shown});
    EXPECT_EQ(kept, c.kept.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.kept});
  }
}

// The supplied files and the units' stand-in are found beside the running program.
TEST(ProgramPath, IsThisTestProgram) {
  const std::filesystem::path path = RunningProgramPath();
  // The file name is compared without an extension.
  EXPECT_EQ(path.filename(), "test_platform");
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

}  // namespace
}  // namespace pontaro
