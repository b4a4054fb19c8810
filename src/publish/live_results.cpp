#include "publish/live_results.h"

#include "base/text.h"
#include "publish/page_frame.h"
#include "publish/results_pages.h"

namespace pontaro {

LiveResults::LiveResults(Program& program, int event, ResultsServer& server)
    : program_(program), event_(event), server_(server), watch_(program.store.Paths()) {}

bool LiveResults::Refresh() {
  if (!watch_.Changed()) return false;
  std::vector<ServedPage> pages;
  for (const PageRoute& route : ResultsRoutes()) {
    const std::string part =
        PagePart(program_.clock.Now(), ResultsBody(program_, event_, route.page));
    const std::string name = Trim(program_.store.Events(event_).EventName);
    pages.push_back({FramePage(route, name, part), part});
  }
  server_.Publish(std::move(pages));
  return true;
}

}  // namespace pontaro
