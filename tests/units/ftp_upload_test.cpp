#include "units/ftp_upload.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace pontaro {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::SizeIs;
using testing::TestProgram;

// Just enough of an FTP server on 127.0.0.1 for one upload: login, TYPE, PORT (active
// only: EPRT and passive are refused), STOR into memory, QUIT.
class LoopbackFtpServer {
 public:
  // The zeroed address has port 0, so bind lets the system pick a free port, which getsockname
  // then reads back. The backlog of 1 suits the single session, and the thread starts only after
  // the port is known.
  explicit LoopbackFtpServer(std::string password) : password_(std::move(password)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // shutdown wakes an accept that is still waiting, which then fails so Serve returns; this lets
  // destruction finish even if the upload never connected.
  ~LoopbackFtpServer() {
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
  // The 10-second receive timeout on the control socket makes a stalled client end the session
  // instead of blocking Join forever.
  void Serve() {
    const int control = accept(listener_, nullptr, nullptr);
    if (control < 0) return;
    timeval timeout{10, 0};
    setsockopt(control, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    Reply(control, "220 ready");
    std::string pending;
    sockaddr_in data_address{};
    for (;;) {
      // Commands end in CRLF. pending keeps partial lines between recv calls, and several lines
      // that arrive in one read are handled one per pass before the next read.
      const std::size_t end = pending.find("\r\n");
      if (end == std::string::npos) {
        char buffer[512];
        const ssize_t got = recv(control, buffer, sizeof buffer, 0);
        // A result of 0 or less covers a closed peer, an error and the receive timeout, and each
        // of them ends the session.
        if (got <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(got));
        continue;
      }
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 2);
      commands_.push_back(line);
      // The verb runs up to the first space, or is the whole line if there is none; the argument
      // is everything after that space, so "STOR Ranks 7.htm" keeps its inner space.
      const std::string verb = line.substr(0, line.find(' '));
      const std::string argument = line.size() > verb.size() ? line.substr(verb.size() + 1) : "";
      if (verb == "USER") {
        Reply(control, "331 password please");
      } else if (verb == "PASS") {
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
        Reply(control, "150 opening data connection");
        // In active mode the server dials the client's announced address and reads until the
        // client closes the data connection, which marks the end of the file.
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
        // Any other verb, including PASV, EPSV and EPRT, gets 502, so an upload only succeeds
        // through PORT.
        Reply(control, "502 not implemented");
      }
    }
    close(control);
  }

  static void Reply(int socket, const std::string& text) {
    const std::string line = text + "\r\n";
    // MSG_NOSIGNAL stops a send to a peer that already closed from raising SIGPIPE and killing the
    // test process.
    send(socket, line.data(), line.size(), MSG_NOSIGNAL);
  }

  std::string password_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::vector<std::string> commands_;
  std::string stored_name_;
  std::string stored_bytes_;
};

class FtpUploadTest : public ::testing::Test {
 protected:
  // Writes the four KVR/Bridgemate keys the upload reads; the remote name holds a space on
  // purpose.
  void SetSettings(const std::string& host, const std::string& password) {
    test_.settings.Set("KVR", "Bridgemate", "HostName", host);
    test_.settings.Set("KVR", "Bridgemate", "UserName", "scorer");
    test_.settings.Set("KVR", "Bridgemate", "WebPage", "Ranks 7.htm");
    test_.settings.Set("KVR", "Bridgemate", "Password", password);
  }
  // Every text the upload passes to its callback is appended to log_ in order.
  bool Upload(const std::filesystem::path& file) {
    return BMFTPUploadCL(test_.program, file,
                         [this](const std::string& text) { log_.push_back(text); });
  }

  TestProgram test_;
  std::vector<std::string> log_;
};

TEST_F(FtpUploadTest, UploadsTheFileByteForByteInActiveBinaryMode) {
  LoopbackFtpServer server("s3cret!");
  SetSettings("127.0.0.1:" + std::to_string(server.port()), "s3cret!");
  // Every byte value and bare line ends: an ASCII transfer would change them.
  std::string bytes;
  // i % 256 cycles through every byte value, 0 to 255, about eleven and a half times over.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i % 256);
  bytes += "\n\r\n\r";
  const auto file = test_.folder.path() / "Ranks7.htm";
  testing::WriteFileBytes(file, bytes);

  EXPECT_TRUE(Upload(file));
  server.Join();

  EXPECT_EQ(server.stored_bytes(), bytes);
  // The STOR argument keeps the space as it is, whereas FtpUploadUrl writes it as %20.
  EXPECT_EQ(server.stored_name(), "Ranks 7.htm");
  EXPECT_THAT(server.commands(), AllOf(Contains("USER scorer"), Contains("TYPE I"),
                                       Contains(HasSubstr("PORT 127,0,0,1,")),
                                       Not(Contains("PASV")), Not(Contains("EPSV"))));
  // A successful upload logs exactly two lines: "Connected", then the time with two decimals.
  EXPECT_THAT(log_, ElementsAre("Connected",
                                MatchesRegex("CL: Uploaded in [0-9]+\\.[0-9][0-9] seconds\\.")));
}

TEST_F(FtpUploadTest, RefusedLoginIsLoggedWithoutThePassword) {
  LoopbackFtpServer server("right");
  SetSettings("ftp://127.0.0.1:" + std::to_string(server.port()), "wrong-pass");
  const auto file = test_.folder.path() / "Ranks7.htm";
  testing::WriteFileBytes(file, "ranks");

  EXPECT_FALSE(Upload(file));
  server.Join();

  EXPECT_TRUE(server.stored_name().empty());
  ASSERT_THAT(log_, Not(::testing::IsEmpty()));
  // Every log line is at most 80 characters, the width SplitLogPieces cuts to, and none holds the
  // password or a success message.
  EXPECT_THAT(log_, Each(AllOf(SizeIs(::testing::Le(80u)), Not(HasSubstr("wrong-pass")),
                               Not(HasSubstr("Uploaded")), Not("Connected"))));
}

TEST_F(FtpUploadTest, MissingLocalFileIsLoggedAndNothingIsSent) {
  SetSettings("127.0.0.1:1", "x");
  // No server listens on port 1; the only log line names the missing file.
  EXPECT_FALSE(Upload(test_.folder.path() / "absent.htm"));
  EXPECT_THAT(log_, ElementsAre(HasSubstr("absent.htm")));
}

TEST(FtpUploadText, AddressesSecondsAndLogPieces) {
  struct UrlCase {
    std::string host, remote, url;
  };
  for (const UrlCase& c : std::vector<UrlCase>{
           {"ftp.example.org", "Ranks1.htm", "ftp://ftp.example.org/Ranks1.htm"},
           {"ftp://ftp.example.org/live/", "Ranks1.htm", "ftp://ftp.example.org/live/Ranks1.htm"},
           {"FTP://host", "a b#1.htm", "FTP://host/a%20b%231.htm"},
       }) {
    EXPECT_EQ(FtpUploadUrl(c.host, c.remote), c.url) << c.host;
  }
  struct SecondsCase {
    double seconds;
    std::string text;
  };
  // Seconds round to two decimals (0.126 gives 0.13), and the whole part takes comma thousands
  // separators, so 999.999 rounds up to 1,000.00.
  for (const SecondsCase& c : std::vector<SecondsCase>{
           {0.0, "0.00"}, {0.126, "0.13"}, {999.999, "1,000.00"}, {1234567.891, "1,234,567.89"}}) {
    EXPECT_EQ(FormatUploadSeconds(c.seconds), c.text) << c.seconds;
  }
  const std::string long_text(170, 'e');
  // 170 characters split into pieces of 80, 80 and 10; an empty text gives no pieces at all.
  EXPECT_THAT(SplitLogPieces(long_text), ElementsAre(SizeIs(80), SizeIs(80), SizeIs(10)));
  EXPECT_THAT(SplitLogPieces(""), ::testing::IsEmpty());
}

}  // namespace
}  // namespace pontaro
