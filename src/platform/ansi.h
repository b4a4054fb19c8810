#pragma once

#include <string>
#include <string_view>

namespace pontaro {

// Core text is Windows-1252 bytes, as in the files; the screens and the command
// line speak UTF-8. Characters outside Windows-1252 become "?".
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace pontaro
