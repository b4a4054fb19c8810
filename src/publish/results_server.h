#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pontaro {

// What one server may take on. Connections beyond `threads` wait to be accepted; change
// streams beyond `streams` are turned away (503) and their pages poll instead.
struct ServerLimits {
  int threads = 96;
  int streams = 64;
  int timeout_seconds = 5;     // a client silent this long mid-request is dropped
  int keep_alive_seconds = 2;  // an idle kept-alive connection frees its thread after this
};

// One page as served: the whole page and the part its script fetches again.
struct ServedPage {
  std::string page;
  std::string part;
};

// A read-only HTTP server of a fixed set of pages (ResultsRoutes, their parts and the
// change stream); nothing from a request names a file or reaches the event files. It
// serves the pages last published from its own threads.
class ResultsServer {
 public:
  explicit ResultsServer(ServerLimits limits = {});
  ~ResultsServer();
  ResultsServer(const ResultsServer&) = delete;
  ResultsServer& operator=(const ResultsServer&) = delete;

  // Listens on address:port (port 0: a free one) and serves until Stop. The port taken,
  // or 0 when the address cannot be bound.
  int Start(const std::string& address, int port);
  // Ends every stream and stops listening; nothing when not started.
  void Stop();
  // Serves these pages (one per route, in ResultsRoutes order) from now on and tells every
  // open page that the results changed.
  void Publish(std::vector<ServedPage> pages);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pontaro
