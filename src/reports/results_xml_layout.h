#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace pontaro {

// A name (ANSI) as the document holds it: trimmed, in UTF-8. The writer escapes "&",
// "<", ">" (and the double quotation mark in attributes) on saving; an apostrophe stays.
std::string XMLClean(std::string_view text);

// Opens a container element under parent.
pugi::xml_node XMLOpen(pugi::xml_node parent, const char* name);

// A leaf element holding value (ANSI text); none at all when value is empty.
void XMLElement(pugi::xml_node parent, const char* name, const std::string& value);

// A figure rounded to two decimals, without trailing zeros ("12", "3.5", "-0.33").
std::string XmlNumber(double value);

}  // namespace pontaro
