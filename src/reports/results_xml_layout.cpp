/*
 * Small helpers shared by the results writers: text cleaning, element creation that skips empty
 * values, and two-decimal number formatting.
 */
#include "reports/results_xml_layout.h"

#include <cmath>
#include <cstdio>

#include "base/text.h"
#include "platform/ansi.h"

namespace pontaro {

std::string XMLClean(std::string_view text) {
  return AnsiToUtf8(Trim(text));
}

pugi::xml_node XMLOpen(pugi::xml_node parent, const char* name) {
  return parent.append_child(name);
}

void XMLElement(pugi::xml_node parent, const char* name, const std::string& value) {
  const std::string text = XMLClean(value);
  if (!text.empty()) parent.append_child(name).text().set(text.c_str());
}

std::string XmlNumber(double value) {
  const double rounded = std::round(value * 100.0) / 100.0;
  char buffer[32];
  // A value that rounds to zero, even from a negative, prints as "0.00" and so ends as "0".
  // Trailing zeros and a bare point are then stripped, so 2.50 gives "2.5" and 12.00 gives "12".
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded == 0 ? 0.0 : rounded);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace pontaro
