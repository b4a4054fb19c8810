#pragma once

#include <string>
#include <vector>

#include "base/program.h"
#include "publish/change_watch.h"
#include "publish/results_server.h"

namespace pontaro {

// Keeps a server's pages to the stored results of one event. The owner of the program
// calls Refresh often (a few times a second) from its own thread: the program is never
// touched from the server's threads. The event is read into a store of its own, so what a
// screen holds in memory and its current event stay as they are.
class LiveResults {
 public:
  LiveResults(Program& program, int event, ResultsServer& server);
  // When the event files may have changed since the last call, renders every page and
  // publishes them if what they show changed (always the first time); true when it did.
  bool Refresh();

 private:
  Program reader_;
  int event_;
  ResultsServer& server_;
  ChangeWatch watch_;
  std::vector<std::string> shown_;  // the event's name and each page's tables, as published
};

}  // namespace pontaro
