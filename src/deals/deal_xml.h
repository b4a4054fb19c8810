#pragma once

#include <pugixml.hpp>

#include "deals/deal_table.h"
#include "store/event_record.h"

namespace pontaro {

// The hand set of boards first to last under parent, as the results file carries it:
// every board number of the range, a board the file lacks with its directions only.
void PrintDealXML(pugi::xml_node parent, const HandRecord& record, int first, int last,
                  const EventRecord& event);

}  // namespace pontaro
