#pragma once

#include <string>

namespace pontaro {

// The county of a three-letter code of the TAV member list ("KEN" is "Kent"); any other
// code comes back as it was given.
std::string CountyName(const std::string& code);

}  // namespace pontaro
