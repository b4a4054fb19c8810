#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "publish/results_pages.h"

namespace pontaro {

// Where a page fetches its tables again when told the results changed.
std::string PartPath(const PageRoute& route);
// The address of the stream that tells the pages the results changed.
inline constexpr const char* kEventsPath = "/events";

// The changing part of a page: "Updated hh:mm:ss" and the report's tables.
std::string PagePart(const LocalDateTime& updated, std::string_view body);

// A whole page for a phone: the event's name (escaped), links to every page and the part,
// with the script that fetches the part again when the server says the results changed
// (every 10 s where the browser cannot listen).
std::string FramePage(const PageRoute& route, std::string_view event_name, std::string_view part);

}  // namespace pontaro
