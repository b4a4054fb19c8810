#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ansi.h"
#include "platform/error_trap.h"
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
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.utf8;
  }
  EXPECT_EQ(Utf8ToAnsi("\xE4\xB8\xAD!"), "?!");  // outside the code page
  EXPECT_EQ(Utf8ToAnsi("\xC3"), "?");            // cut-off sequence
}

TEST(ErrorTrap, ShowsTheCommonMessageOnceAndReportsFailure) {
  ScriptedDialogs dialogs;
  const bool ok = ErrorTrap(dialogs, {"LoadEvent", OwnerKind::Module, "modEvents"},
                            [] { throw ProgramError(62, "Input past end of file"); });
  EXPECT_FALSE(ok);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0],
            "Error 62 (Input past end of file) in procedure LoadEvent of Module modEvents");

  EXPECT_FALSE(ErrorTrap(dialogs, {"cmdOK_Click", OwnerKind::Form, "frmDetails"},
                         [] { throw std::runtime_error("boom"); }));
  EXPECT_EQ(dialogs.LastShown(), "Error 5 (boom) in procedure cmdOK_Click of Form frmDetails");

  EXPECT_TRUE(ErrorTrap(dialogs, {"x", OwnerKind::Module, "m"}, [] {}));
  EXPECT_EQ(dialogs.Shown().size(), 2u);
}

}  // namespace
}  // namespace pontaro
