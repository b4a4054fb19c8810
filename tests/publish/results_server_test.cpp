/*
 * Drives a ResultsServer fed by LiveResults over real loopback sockets. The server must serve only
 * its fixed GET pages, refuse oversized or malformed requests, and drop stalled clients without
 * stopping service. It must push a counter over /events when another process saves the event, give
 * polling clients the last save, and close open streams on Stop. StartServer builds a one-board
 * event, takes a first Refresh and then binds a port, so it must run before any request.
 * RenameEventElsewhere saves through a separate EventStore, so only Refresh can carry the change
 * to the pages.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "publish/live_results.h"
#include "publish/qr_code.h"
#include "publish/results_server.h"
#include "support/test_support.h"

namespace pontaro::testing {
namespace {

// A raw connection, for requests no well-behaved client would send.
class RawConnection {
 public:
  // A failed connect is only recorded, so tests must check connected() before sending.
  explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    timeval wait{30, 0};  // a server that never answers fails the test rather than hang it
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }
  ~RawConnection() { ::close(socket_); }
  bool connected() const { return connected_; }

  void Send(const std::string& bytes) {
    // MSG_NOSIGNAL keeps a peer that has already closed from raising SIGPIPE and ending the test
    // process; the whole request must go out in one call.
    ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
  }
  // Everything the server sends until it closes the connection ("" when it just closes).
  std::string ReadToClose() {
    std::string reply;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::recv(socket_, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, got);
    // A zero return is an orderly close, and a hard error counts as closed too; EAGAIN or
    // EWOULDBLOCK means the 30-second receive timeout ran out, so the connection is reported as
    // still open.
    closed_ = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    return reply;
  }
  // What the server sends until `marker` arrives (or the connection ends).
  std::string ReadUntil(const std::string& marker) {
    std::string reply;
    char buffer[4096];
    ssize_t got = 0;
    // The marker is checked before each receive, so reading stops as soon as it has arrived
    // instead of waiting for a stream that never ends.
    while (reply.find(marker) == std::string::npos &&
           (got = ::recv(socket_, buffer, sizeof buffer, 0)) > 0) {
      reply.append(buffer, got);
    }
    return reply;
  }
  bool closed() const { return closed_; }

 private:
  int socket_;
  bool connected_ = false;
  bool closed_ = false;
};

class ResultsServerTest : public ::testing::Test {
 protected:
  void StartServer(ServerLimits limits = {}) {
    MakeOneBoardEvent(test.program.store, 420);
    server = std::make_unique<ResultsServer>(limits);
    live = std::make_unique<LiveResults>(test.program, 1, *server);
    // The first Refresh must report a change, so the pages have content before the port opens.
    ASSERT_TRUE(live->Refresh());
    // Port 0 asks the system for a free port; the test needs a positive answer to connect.
    port = server->Start("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
  }

  // Saves a new event name through a store of its own, as another process would.
  void RenameEventElsewhere(const std::string& name) {
    // Shares only the file paths with the fixture's store, so the in-memory record stays
    // untouched.
    EventStore other(test.program.store.Paths());
    other.LoadEvent(1);
    other.Events(1).EventName = name;
    other.BackupEvent(1);
  }

  std::string Body(const std::string& path) {
    const httplib::Result reply = client->Get(path);
    EXPECT_TRUE(reply) << path;
    EXPECT_EQ(reply ? reply->status : 0, 200) << path;
    return reply ? reply->body : "";
  }

  TestProgram test;
  std::unique_ptr<ResultsServer> server;
  std::unique_ptr<LiveResults> live;
  std::unique_ptr<httplib::Client> client;
  int port = 0;
};

TEST_F(ResultsServerTest, ServesItsPagesAndNothingElse) {
  StartServer();
  struct Case {
    std::string method;
    std::string path;
    int status;
    std::string contains;
  };
  const Case cases[] = {
      {"GET", "/", 200, "Updated 10:30:00"},
      {"GET", "/cross-table", 200, "Cross Table"},
      {"GET", "/match-scores", 200, "Match Scores"},
      {"GET", "/travellers", 200, "Travellers"},
      {"GET", "/part/", 200, "Updated 10:30:00"},
      {"GET", "/part/travellers", 200, "Updated"},
      {"GET", "/settings", 404, ""},
      {"GET", "/../TSEvents.dat", 404, ""},
      {"GET", "/part/../../TSEvents.dat", 404, ""},
      {"GET", "/%2e%2e/%2e%2e/etc/passwd", 404, ""},
      {"POST", "/", 404, ""},
      {"DELETE", "/", 404, ""},
  };
  for (const Case& one : cases) {
    httplib::Request request;
    request.method = one.method;
    request.path = one.path;
    const httplib::Result reply = client->send(request);
    ASSERT_TRUE(reply) << one.method << ' ' << one.path;
    EXPECT_EQ(reply->status, one.status) << one.method << ' ' << one.path;
    // With an empty expected fragment find returns 0, so the 404 cases check only the status.
    EXPECT_NE(reply->body.find(one.contains), std::string::npos) << one.path;
    if (one.status == 200) {
      // The charset header is checked only on 200 replies.
      EXPECT_EQ(reply->get_header_value("Content-Type"), "text/html; charset=windows-1252");
    }
  }
  EXPECT_EQ(Body("/part/").find("<html>"), std::string::npos) << "a part is not a page";
}

TEST_F(ResultsServerTest, OversizedRequestsAreRefusedAndServingGoesOn) {
  // One-second limits keep each refused connection from holding a server thread for long.
  StartServer({.timeout_seconds = 1, .keep_alive_seconds = 1});
  const std::string cases[] = {
      "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
      "GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'b') + "\r\n\r\n",
      "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'c'),
      "NONSENSE\r\n\r\n",
  };
  for (const std::string& request : cases) {
    RawConnection raw(port);
    ASSERT_TRUE(raw.connected());
    // Caps each request at 30000 bytes, so the 100000-byte body case sends its header and only
    // part of the body.
    raw.Send(request.substr(0, 30000));
    const std::string reply = raw.ReadToClose();
    EXPECT_TRUE(raw.closed()) << request.substr(0, 40);
    EXPECT_EQ(reply.find("200 OK"), std::string::npos) << request.substr(0, 40);
    // A fresh request on the fixture's client must still get a page after each refusal.
    EXPECT_NE(Body("/").find("Updated"), std::string::npos);
  }
}

TEST_F(ResultsServerTest, SlowClientsAreDroppedAndOthersStillServed) {
  // Two threads face four stalled clients; the one-second timeout is what lets the normal request
  // below be answered.
  StartServer({.threads = 2, .streams = 1, .timeout_seconds = 1, .keep_alive_seconds = 1});
  // More clients than threads, each sending half a request and then nothing.
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 4; ++i) {
    slow.push_back(std::make_unique<RawConnection>(port));
    slow.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n");
  }
  EXPECT_NE(Body("/").find("Updated"), std::string::npos);
  for (const auto& one : slow) {
    // Returns when the server drops the stalled client, or after the 30-second receive timeout,
    // which leaves closed() false and fails the test.
    one->ReadToClose();
    EXPECT_TRUE(one->closed());
  }
}

TEST_F(ResultsServerTest, SavedChangeReachesStreamAndPages) {
  // One stream slot, so the second /events request below must be turned away.
  StartServer({.threads = 8, .streams = 1});
  // StartServer already consumed the saved state, so with nothing new saved Refresh returns false.
  EXPECT_FALSE(live->Refresh()) << "nothing saved since";

  std::vector<std::string> messages;
  std::mutex mutex;
  std::condition_variable arrived;
  httplib::Client stream_client("127.0.0.1", port);
  std::thread listener([&] {
    stream_client.Get("/events", [&](const char* data, size_t length) {
      const std::lock_guard lock(mutex);
      messages.emplace_back(data, length);
      arrived.notify_all();
      // Returning false from the content receiver stops the download, so the listener ends after
      // the second message and can be joined.
      return messages.size() < 2;
    });
  });
  // Waits up to 30 seconds under the same mutex the receiver takes, and returns false on timeout.
  const auto wait_for = [&](std::size_t count) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, std::chrono::seconds(30),
                            [&] { return messages.size() >= count; });
  };
  ASSERT_TRUE(wait_for(1));
  // Stream messages carry a counter: 1 on connecting, and the next number after each Refresh that
  // finds a save.
  EXPECT_EQ(messages[0], "data: 1\n\n");
  const httplib::Result second_stream = client->Get("/events");
  ASSERT_TRUE(second_stream);
  EXPECT_EQ(second_stream->status, 503) << "beyond the limit a page polls instead";

  // The angle brackets and ampersand check that the saved name reaches the page HTML-escaped.
  RenameEventElsewhere("Club <b>Teams</b> & Co");
  EXPECT_TRUE(live->Refresh());
  ASSERT_TRUE(wait_for(2));
  EXPECT_EQ(messages[1], "data: 2\n\n");
  listener.join();

  const std::string page = Body("/");
  EXPECT_NE(page.find("Club &lt;b&gt;Teams&lt;/b&gt; &amp; Co"), std::string::npos);
  EXPECT_EQ(page.find("<b>Teams"), std::string::npos);
}

TEST_F(ResultsServerTest, PollingClientsAreAllServedAndTheLastSaveIsShown) {
  StartServer();
  std::atomic<bool> saving{true};
  std::atomic<int> served{0};
  std::atomic<int> refused{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < 20; ++c) {
    clients.emplace_back([&] {
      httplib::Client phone("127.0.0.1", port);
      while (saving) {
        const httplib::Result reply = phone.Get("/");
        // The conditional picks which counter to increment: any failed or non-200 reply counts as
        // refused.
        ++(reply && reply->status == 200 ? served : refused);
      }
    });
  }
  // Saves in quick succession, many within one step of the file system's clock.
  std::string last;
  for (int k = 0; k < 50; ++k) {
    last = "Saved " + std::to_string(k);
    RenameEventElsewhere(last);
    // Refresh may find no change for some of these saves; its answer is not checked here.
    live->Refresh();
  }
  saving = false;
  for (std::thread& client : clients) client.join();
  // A final Refresh after the clients stop picks up the last save, so the page must show the last
  // name.
  live->Refresh();
  EXPECT_EQ(refused, 0);
  EXPECT_GT(served, 0);
  EXPECT_NE(Body("/").find(last), std::string::npos);
}

TEST_F(ResultsServerTest, ReadingLeavesWhatTheScreenHoldsAlone) {
  StartServer();
  // Changes only the in-memory record, as if typed on screen but not saved.
  test.program.store.Events(1).EventName = "Typed, not saved";
  RenameEventElsewhere("Saved elsewhere");
  EXPECT_TRUE(live->Refresh());
  // Refresh reads the saved file without writing it into the program's store.
  EXPECT_EQ(test.program.store.Events(1).EventName, "Typed, not saved");
  EXPECT_NE(Body("/").find("Saved elsewhere"), std::string::npos);
}

TEST_F(ResultsServerTest, StopEndsOpenStreams) {
  StartServer();
  RawConnection stream(port);
  stream.Send("GET /events HTTP/1.1\r\nHost: x\r\n\r\n");
  // Waiting for the first message makes sure the stream is open before Stop is called.
  ASSERT_NE(stream.ReadUntil("data: 1").find("data: 1"), std::string::npos);
  server->Stop();
  stream.ReadToClose();
  EXPECT_TRUE(stream.closed());
}

TEST(QrCodeTest, EncodesAnAddressForATerminal) {
  const std::optional<QrCode> code = EncodeQr("http://192.168.1.20:8080/");
  ASSERT_TRUE(code);
  // 25 modules per side is the size this address is expected to get.
  ASSERT_EQ(code->size, 25);
  // The three finder patterns' corners are dark, the module beside them light.
  EXPECT_TRUE(code->Dark(0, 0) && code->Dark(24, 0) && code->Dark(0, 24));
  EXPECT_FALSE(code->Dark(7, 0));
  const std::string text = QrText(*code);
  // Each text line holds two module rows: 25 rows plus 2 quiet rows on each side make 29, and
  // adding one before halving rounds up to 15 lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), (25 + 4 + 1) / 2);
  // 8000 bytes is more than any QR version holds, so encoding must give no code.
  EXPECT_FALSE(EncodeQr(std::string(8000, 'x')));
}

}  // namespace
}  // namespace pontaro::testing
