// Proper case with surname rules, and splitting a name into first name and surname.
#include <gtest/gtest.h>

#include "base/name_text.h"

namespace pontaro {
namespace {

TEST(ProperCelt, AppliesSurnameRulesToTheLastWordOnly) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"mary o'neill-smith", "Mary O'Neill-Smith"},
      {"MC", "Mc"},  // too short for the Mc rule
      {"JOHN MCDONALD", "John McDonald"},
      {"d'arcy", "D'Arcy"},
      {"ann smith-jones-brown", "Ann Smith-Jones-brown"},  // first hyphen only
      {"mcdonald o'brien", "Mcdonald O'Brien"},            // only the surname
      {"ann o'", "Ann O'"},
      {"x", "X"},
      {"", ""},
      {"\xE9lise d\xC9j\xC0", "\xC9lise D\xE9j\xE0"},  // Windows-1252 accents
  };
  for (const auto& c : cases) EXPECT_EQ(ProperCelt(c.in), c.out) << c.in;
}

TEST(SplitName, TakesInitialsIntoTheFirstName) {
  const struct {
    const char* in;
    const char* first;
    const char* surname;
  } cases[] = {
      {"  John   A  Smith ", "John A", "Smith"},
      {"Mary Jane Smith", "Mary", "Jane Smith"},
      {"J R R Tolkien", "J R R", "Tolkien"},
      {"Smith", "", "Smith"},
      {"Ann B", "Ann", "B"},  // a surname is never left empty
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const SplitNameParts parts = SplitName(c.in);
    EXPECT_EQ(parts.first_name, c.first) << c.in;
    EXPECT_EQ(parts.surname, c.surname) << c.in;
    EXPECT_EQ(FirstNameOf(c.in), c.first);
    EXPECT_EQ(SurnameOf(c.in), c.surname);
  }
}

}  // namespace
}  // namespace pontaro
