// serve: the live results of an event on the club's network, until interrupted.
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "base/settings_table.h"
#include "cli/command_line.h"
#include "publish/live_results.h"
#include "publish/publish_settings.h"
#include "publish/qr_code.h"
#include "publish/results_server.h"

namespace pontaro {
namespace {

volatile std::sig_atomic_t stop_requested = 0;

void RequestStop(int) {
  stop_requested = 1;
}

// How often the event files are looked at: well inside the two seconds a result may take
// to reach the pages.
constexpr auto kLookEvery = std::chrono::milliseconds(250);

int Serve(Program& program, int n, const std::string& bind, int port) {
  program.store.LoadEvent(n);
  if (program.store.Events(n).SlotNumber == 0) return EventNotInUse(n);
  ResultsServer server;
  LiveResults live(program, n, server);
  live.Refresh();
  const int bound = server.Start(bind, port);
  if (bound == 0) {
    std::cerr << "Cannot listen on " << bind << " port " << port << '\n';
    return kExitFailed;
  }
  const std::string address = ResultsAddress(bind, bound);
  std::cout << "Serving the results of event " << n << " at " << address << '\n';
  if (const std::optional<QrCode> code = EncodeQr(address)) std::cout << QrText(*code);
  std::cout << "Press Ctrl+C to stop" << std::endl;

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  while (!stop_requested) {
    std::this_thread::sleep_for(kLookEvery);
    try {
      live.Refresh();
    } catch (const std::exception& error) {
      // The files busy or half-written for a moment: the next look tries again.
      std::cerr << error.what() << '\n';
    }
  }
  server.Stop();
  return kExitOk;
}

}  // namespace

int RunServeCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 2) throw UsageError{"serve needs an event number"};
  const int n = EventNumberArgument(args.words[1]);
  const std::string bind =
      args.Optional("bind").value_or(ReadSetting(program.settings, kServeAddress));
  const std::string port_text =
      args.Optional("port").value_or(ReadSetting(program.settings, kServePort));
  return Serve(program, n, bind, NumberIn(port_text, 0, 65535, "--port"));
}

}  // namespace pontaro
