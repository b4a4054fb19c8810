#pragma once

#include <map>
#include <string>
#include <vector>

namespace pontaro {

// One entry of a country's event-code list: the stored ChargeCode is its position,
// the stored EventCode its code text.
struct EventCodeEntry {
  std::string code;
  std::string description;
  // Scottish entries also keep fields 2 and 3 of their line and "field2/field3".
  std::string field2;
  std::string field3;
  std::string name;
};

// Read-only tables built at start-up.
struct CodeTables {
  // By country: "England", "Australia", "Cyprus", "Scotland".
  std::map<std::string, std::vector<EventCodeEntry>> event_codes;
  std::map<std::string, std::vector<std::string>> mp_ranks;  // by NBO, position 0 first
};

}  // namespace pontaro
