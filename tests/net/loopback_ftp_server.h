#pragma once

// Just enough of an FTP server on 127.0.0.1 for one upload, for the upload tests of the
// core and of the screens.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pontaro::testing {

// One session: login, TYPE, PORT (active only: EPRT and passive are refused), STOR into
// memory, QUIT.
class LoopbackFtpServer {
 public:
  // login_delay holds back the answer to the password, for tests of what goes on meanwhile.
  explicit LoopbackFtpServer(std::string password,
                             std::chrono::milliseconds login_delay = std::chrono::milliseconds(0))
      : password_(std::move(password)), login_delay_(login_delay) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still zero, so bind takes any free port; getsockname below reads back which one
    // it got.
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackFtpServer() {
    // Shutting the listener down first makes an accept that never got a client fail, so Serve
    // returns and Join cannot hang.
    shutdown(listener_, SHUT_RDWR);
    Join();
    close(listener_);
  }

  int port() const { return port_; }
  // Waits for the session to end (the upload has returned by then); call before reading.
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  const std::vector<std::string>& commands() const { return commands_; }
  const std::string& stored_name() const { return stored_name_; }
  const std::string& stored_bytes() const { return stored_bytes_; }

 private:
  void Serve() {
    const int control = accept(listener_, nullptr, nullptr);
    if (control < 0) return;
    // Only the control socket gets this limit: a silent client makes recv fail, which ends the
    // session.
    timeval timeout{10, 0};
    setsockopt(control, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    Reply(control, "220 ready");
    std::string pending;
    sockaddr_in data_address{};
    for (;;) {
      const std::size_t end = pending.find("\r\n");
      if (end == std::string::npos) {
        char buffer[512];
        const ssize_t got = recv(control, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(got));
        continue;
      }
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 2);
      commands_.push_back(line);
      // "STOR Results.htm" gives verb "STOR" and argument "Results.htm". "QUIT" has no space, so
      // the verb is the whole line and the argument is empty. Verbs are matched case-sensitively.
      const std::string verb = line.substr(0, line.find(' '));
      const std::string argument = line.size() > verb.size() ? line.substr(verb.size() + 1) : "";
      if (verb == "USER") {
        Reply(control, "331 password please");
      } else if (verb == "PASS") {
        std::this_thread::sleep_for(login_delay_);
        Reply(control, argument == password_ ? "230 logged in" : "530 Login incorrect.");
      } else if (verb == "PWD") {
        Reply(control, "257 \"/\"");
      } else if (verb == "CWD") {
        Reply(control, "250 ok");
      } else if (verb == "TYPE") {
        Reply(control, "200 type set");
      } else if (verb == "PORT") {
        unsigned h[4], p[2];
        std::sscanf(argument.c_str(), "%u,%u,%u,%u,%u,%u", &h[0], &h[1], &h[2], &h[3], &p[0],
                    &p[1]);
        data_address.sin_family = AF_INET;
        data_address.sin_addr.s_addr = htonl((h[0] << 24) | (h[1] << 16) | (h[2] << 8) | h[3]);
        data_address.sin_port = htons(static_cast<uint16_t>(p[0] * 256 + p[1]));
        Reply(control, "200 port ok");
      } else if (verb == "STOR") {
        stored_name_ = argument;
        // Active mode: 150 goes out first, then this side connects to the client and reads until
        // the client closes the data connection, which marks the end of the file.
        Reply(control, "150 opening data connection");
        const int data = socket(AF_INET, SOCK_STREAM, 0);
        if (connect(data, reinterpret_cast<sockaddr*>(&data_address), sizeof data_address) == 0) {
          char buffer[4096];
          for (ssize_t got; (got = recv(data, buffer, sizeof buffer, 0)) > 0;) {
            stored_bytes_.append(buffer, static_cast<std::size_t>(got));
          }
        }
        close(data);
        Reply(control, "226 transfer complete");
      } else if (verb == "QUIT") {
        Reply(control, "221 bye");
        break;
      } else {
        Reply(control, "502 not implemented");
      }
    }
    close(control);
  }

  static void Reply(int socket, const std::string& text) {
    const std::string line = text + "\r\n";
    // MSG_NOSIGNAL makes a send to a closed peer fail with EPIPE instead of raising SIGPIPE, which
    // would end the whole test process.
    send(socket, line.data(), line.size(), MSG_NOSIGNAL);
  }

  std::string password_;
  std::chrono::milliseconds login_delay_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::vector<std::string> commands_;
  std::string stored_name_;
  std::string stored_bytes_;
};

}  // namespace pontaro::testing
