#include "publish/results_server.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "publish/page_frame.h"
#include "publish/results_pages.h"

namespace pontaro {
namespace {

constexpr const char* kHtml = "text/html; charset=windows-1252";
// A stream says something this often, so a page that went away frees its thread.
constexpr auto kStreamHeartbeat = std::chrono::seconds(15);

void NoStore(httplib::Response& response) {
  response.set_header("Cache-Control", "no-store");
  response.set_header("X-Content-Type-Options", "nosniff");
}

}  // namespace

struct ResultsServer::State {
  explicit State(ServerLimits limits) : limits(limits) {}

  ServerLimits limits;
  httplib::Server http;
  std::thread listener;
  std::atomic<bool> listening_ended{false};
  std::atomic<int> streams{0};

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<ServedPage> pages;  // guarded by mutex
  long long version = 0;          // guarded by mutex; counts publications
  bool stopping = false;          // guarded by mutex

  // The page or part of route `index` as last published.
  void Serve(std::size_t index, bool part, httplib::Response& response) {
    std::string body;
    {
      const std::lock_guard lock(mutex);
      if (index < pages.size()) body = part ? pages[index].part : pages[index].page;
    }
    NoStore(response);
    response.set_content(std::move(body), kHtml);
  }

  // Sends a message when the results change (and one at once, so a page that loaded
  // just before a change still fetches it), a comment line now and then otherwise.
  void Stream(httplib::Response& response) {
    if (streams.fetch_add(1) >= limits.streams) {
      streams.fetch_sub(1);
      response.status = 503;
      return;
    }
    NoStore(response);
    response.set_chunked_content_provider(
        "text/event-stream",
        [this, seen = -1LL](std::size_t, httplib::DataSink& sink) mutable {
          std::unique_lock lock(mutex);
          changed.wait_for(lock, kStreamHeartbeat, [&] { return stopping || version != seen; });
          if (stopping) return false;
          const std::string message =
              version != seen ? "data: " + std::to_string(version) + "\n\n" : ": waiting\n\n";
          seen = version;
          lock.unlock();
          return sink.write(message.data(), message.size());
        },
        [this](bool) { streams.fetch_sub(1); });
  }
};

ResultsServer::ResultsServer(ServerLimits limits) : state_(std::make_unique<State>(limits)) {
  State& state = *state_;
  httplib::Server& http = state.http;
  http.new_task_queue = [threads = limits.threads] {
    return new httplib::ThreadPool(static_cast<std::size_t>(threads));
  };
  http.set_read_timeout(limits.timeout_seconds);
  http.set_write_timeout(limits.timeout_seconds);
  http.set_keep_alive_timeout(limits.keep_alive_seconds);
  http.set_payload_max_length(0);
  const auto routes = ResultsRoutes();
  for (std::size_t i = 0; i < routes.size(); ++i) {
    http.Get(routes[i].path, [&state, i](const httplib::Request&, httplib::Response& response) {
      state.Serve(i, false, response);
    });
    http.Get(PartPath(routes[i]),
             [&state, i](const httplib::Request&, httplib::Response& response) {
               state.Serve(i, true, response);
             });
  }
  http.Get(kEventsPath, [&state](const httplib::Request&, httplib::Response& response) {
    state.Stream(response);
  });
}

ResultsServer::~ResultsServer() {
  Stop();
}

int ResultsServer::Start(const std::string& address, int port) {
  State& state = *state_;
  const int bound = port == 0 ? state.http.bind_to_any_port(address)
                              : (state.http.bind_to_port(address, port) ? port : 0);
  if (bound <= 0) return 0;
  state.listener = std::thread([&state] {
    state.http.listen_after_bind();
    state.listening_ended = true;
  });
  // The library's stop does nothing until it listens: wait for that, so Stop never misses.
  while (!state.http.is_running() && !state.listening_ended) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return bound;
}

void ResultsServer::Stop() {
  State& state = *state_;
  if (!state.listener.joinable()) return;
  {
    const std::lock_guard lock(state.mutex);
    state.stopping = true;
  }
  state.changed.notify_all();
  state.http.stop();
  state.listener.join();
}

void ResultsServer::Publish(std::vector<ServedPage> pages) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->pages = std::move(pages);
    ++state_->version;
  }
  state_->changed.notify_all();
}

}  // namespace pontaro
