#pragma once

// A test server written in Python, started on 127.0.0.1 on a free port and stopped when
// the object goes. Run with the system's Python, which sees Debian's modules.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"
#include "support/test_support.h"

namespace pontaro::testing {

class PythonServer {
 public:
  // script: a file beside this one; it prints its port on its first line.
  PythonServer(const std::string& script, std::vector<std::string> arguments) {
    std::vector<std::string> argv = {"/usr/bin/python3",
                                     std::string(PONTARO_SOURCE_DIR) + "/tests/net/" + script};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const auto out = folder_.path() / "port.txt";
    pid_ = StartProcess(argv, {"PATH=/usr/bin:/bin"}, out, folder_.path() / "err.txt");
    // Bounded: a server that cannot start leaves port 0, and the test fails on it.
    for (int tries = 0; tries < 200 && port_ == 0 && pid_ != 0; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream input(out);
      std::string line;
      if (std::getline(input, line) && !line.empty() && !input.eof()) port_ = std::stoi(line);
    }
  }
  ~PythonServer() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  PythonServer(const PythonServer&) = delete;
  PythonServer& operator=(const PythonServer&) = delete;

  int port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  TempFolder folder_;
  int pid_ = 0;
  int port_ = 0;
};

}  // namespace pontaro::testing
