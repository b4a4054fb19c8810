#pragma once

#include <span>
#include <string>

#include "base/program.h"

namespace pontaro {

// The pages the results server shows, each from one of the reports.
enum class ResultsPage { Ranks, CrossTable, MatchScores, Travellers };

struct PageRoute {
  ResultsPage page;
  const char* path;  // the page's address on the server
  const char* title;
};

// Every page, the ranks first (served at "/").
std::span<const PageRoute> ResultsRoutes();

// The tables of one page for event n as the report writers render them in HTML, every
// name escaped by the writer. Reads the event from the files under their lock and
// changes nothing stored.
std::string ResultsBody(Program& program, int n, ResultsPage page);

}  // namespace pontaro
