#pragma once

#include <string>
#include <string_view>

namespace pontaro {

// Upper and lower case of Windows-1252 text, accented letters included.
std::string AnsiUpper(std::string_view text);
std::string AnsiLower(std::string_view text);

// Proper case (each blank-separated word capitalised), then the surname rules on the
// last word only: "Mc", "O'" and "D'" capitalise the third letter of a surname longer
// than two characters, and the letter after the first hyphen is capitalised.
// "mary o'neill-smith" gives "Mary O'Neill-Smith".
std::string ProperCelt(std::string_view text);

struct SplitNameParts {
  std::string first_name;
  std::string surname;
};

// Blanks collapsed and trimmed; the first word and the one-letter words (initials)
// after it are the first name, the rest the surname. One word is all surname.
SplitNameParts SplitName(std::string_view text);
std::string FirstNameOf(std::string_view text);
std::string SurnameOf(std::string_view text);

}  // namespace pontaro
