#pragma once

#include "base/program.h"
#include "publish/change_watch.h"
#include "publish/results_server.h"

namespace pontaro {

// Keeps a server's pages to the stored results of one event. The owner of the program
// calls Refresh often (a few times a second) from its own thread: the program is never
// touched from the server's threads.
class LiveResults {
 public:
  LiveResults(Program& program, int event, ResultsServer& server);
  // Renders and publishes every page when the event files changed since the last call
  // (always the first time); true when it did.
  bool Refresh();

 private:
  Program& program_;
  int event_;
  ResultsServer& server_;
  ChangeWatch watch_;
};

}  // namespace pontaro
