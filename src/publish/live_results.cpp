/*
 * Keeps the served results pages in step with the store. Once the watch fires, it renders every
 * results page body plus the event name, and publishes only when that text differs from what was
 * published last.
 */
#include "publish/live_results.h"

#include "base/text.h"
#include "publish/page_frame.h"
#include "publish/results_pages.h"

namespace pontaro {

LiveResults::LiveResults(Program& program, int event, ResultsServer& server)
    : reader_({program.settings, program.dialogs, program.shell, program.clock},
              program.paths.program_folder),
      event_(event),
      server_(server),
      watch_(program.store.Paths()) {
  // Copied after construction, so the reader works on the same paths, store files and values as
  // the running program.
  reader_.paths = program.paths;
  reader_.store.SetPaths(program.store.Paths());
  reader_.codes = program.codes;
  reader_.letters = program.letters;
  reader_.nbo = program.nbo;
  reader_.version = program.version;
}

bool LiveResults::Refresh() {
  if (!watch_.Changed()) return false;
  std::vector<std::string> shown;
  for (const PageRoute& route : ResultsRoutes()) {
    shown.push_back(ResultsBody(reader_, event_, route.page));
  }
  shown.push_back(Trim(reader_.store.Events(event_).EventName));
  // The comparison leaves out the time stamp, so a new time alone never republishes.
  if (shown == shown_) return false;
  shown_ = std::move(shown);

  const LocalDateTime now = reader_.clock.Now();
  std::vector<ServedPage> pages;
  const auto routes = ResultsRoutes();
  for (std::size_t i = 0; i < routes.size(); ++i) {
    const std::string part = PagePart(now, shown_[i]);
    // The event name sits last in shown_, after one body per route, so shown_[i] matches
    // routes[i].
    pages.push_back({FramePage(routes[i], shown_.back(), part), part});
  }
  server_.Publish(std::move(pages));
  return true;
}

}  // namespace pontaro
