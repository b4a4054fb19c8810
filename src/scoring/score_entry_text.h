#pragma once

#include <string>

namespace pontaro {

// An optional sign and at least one digit, nothing else: what the entry box treats
// as a typed score.
bool IsWholeNumber(const std::string& text);

}  // namespace pontaro
