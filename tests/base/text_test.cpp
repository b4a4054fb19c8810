/*
 * Tests the control-character checks. HasControlCharacters and WithoutControlCharacters look at
 * each byte on its own, and ControlCharacterProblem reports the first labelled field holding one.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace pontaro {
namespace {

using namespace std::string_literals;

TEST(ControlCharacters, FoundAndLeftOutByteByByte) {
  const struct {
    std::string text;
    bool has_control;
    std::string kept;
  } cases[] = {
      {"Hilltop BC", false, "Hilltop BC"},
      {"", false, ""},
      {"Smith\tJones", true, "SmithJones"},
      {"\x1b[31mRed\x1b[0m", true, "[31mRed[0m"},
      {"Bell\a", true, "Bell"},
      {"Line\r\nbreak", true, "Linebreak"},
      {"nul\0byte"s, true, "nulbyte"},
      {"del\x7f", true, "del"},
      {"\x1f", true, ""},
      // Windows-1252 letters and signs above 127 are text, not control characters.
      {"Bj\xf6rn \x80\x81\x9f\xa0", false, "Bj\xf6rn \x80\x81\x9f\xa0"},
      {" ~!", false, " ~!"},
  };
  for (const auto& c : cases) {
    // The kept text labels a failure, since the raw text may not print.
    EXPECT_EQ(HasControlCharacters(c.text), c.has_control) << c.kept;
    EXPECT_EQ(WithoutControlCharacters(c.text), c.kept);
  }
}

TEST(ControlCharacters, ProblemNamesTheFirstFieldHoldingOne) {
  // When no field holds a control character, no problem is reported at all.
  EXPECT_EQ(ControlCharacterProblem({{"club name", "Hilltop"}, {"event name", "Cup"}}),
            std::nullopt);
  // Two fields hold control characters, but only the first in list order is named in the message.
  EXPECT_EQ(ControlCharacterProblem(
                {{"club name", "Hilltop"}, {"event name", "Cup\t"}, {"section", "\x1b"}}),
            "The event name may not hold control characters (tab, escape, line breaks)");
}

}  // namespace
}  // namespace pontaro
