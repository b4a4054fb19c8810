/*
 * Tests HTTPClass: URL encoding alone, then GET and POST requests to a local echo server that
 * returns the parts of each request one per line. SetUp opens the client on that server and sets
 * its form fields, which a GET sends in the query string and a POST in a form-encoded body. A last
 * test covers timeouts, HTTP errors, reuse after a failure, and closed or unreachable servers.
 */
#include "net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/python_server.h"

namespace pontaro {
namespace {

using ::testing::ElementsAre;
using testing::PythonServer;

// The echo server answers with: method, path, content type, cache header, agent, body.
std::vector<std::string> EchoLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits on '\n' and keeps the piece after the last one, so "a\n" gives "a" and "".
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(HttpClientTest, UrlEncodeKeepsOnlyLettersAndDigits) {
  struct Case {
    std::string text, encoded;
  };
  // Only ASCII letters and digits stay; every other byte, even '-', '_', '.' and '~', becomes %
  // and two upper-case hex digits, so 0xE9 gives %E9.
  for (const Case& c : std::vector<Case>{{"A b&c", "A%20b%26c"},
                                         {"az09AZ", "az09AZ"},
                                         {"a-b_c.d~", "a%2Db%5Fc%2Ed%7E"},
                                         {"\xe9=\n", "%E9%3D%0A"},
                                         {"", ""}}) {
    EXPECT_EQ(HTTPClass::URLEncode(c.text), c.encoded) << c.text;
  }
}

class HttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(server_.port(), 0);
    ASSERT_TRUE(http_.OpenHTTP("http://" + server_.address(), "", ""));
    http_.Fields("Club") = "A b&c";
    http_.Fields("event") = "7";
    // "CLUB" replaces the value of "Club", yet the field keeps its first spelling and place, as
    // the request text shows.
    http_.Fields("CLUB") = "Hill & Dale";  // names are one field whatever their case
  }

  PythonServer server_{"http_server.py", {}};
  HTTPClass http_;
};

TEST_F(HttpServerTest, GetCarriesTheFieldsInTheAddressAndPostInTheBody) {
  // The lower-case method is sent as GET, with no content type or cache header, so those echo
  // lines are empty.
  const auto got = http_.SendRequest("/scores", "get", false);
  ASSERT_TRUE(got.has_value()) << http_.LastError();
  EXPECT_THAT(EchoLines(*got), ElementsAre("GET", "/scores?Club=Hill%20%26%20Dale&event=7", "", "",
                                           "HTTP Client", ""));

  // A path without a leading slash gets one, and POST sends the form type and a no-cache header.
  const auto posted = http_.SendRequest("scores", "Post", true);
  ASSERT_TRUE(posted.has_value()) << http_.LastError();
  EXPECT_THAT(EchoLines(*posted),
              ElementsAre("POST", "/scores", "application/x-www-form-urlencoded", "no-cache",
                          "HTTP Client", "Club=Hill%20%26%20Dale&event=7"));
}

TEST_F(HttpServerTest, TimeoutsErrorsAndNoServerAreFailures) {
  http_.SetTimeoutSeconds(1);
  // The /slow request is expected to outlast the one-second limit.
  EXPECT_EQ(http_.SendRequest("/slow", "GET", false), std::nullopt);
  EXPECT_FALSE(http_.LastError().empty());
  EXPECT_EQ(http_.SendRequest("/missing", "GET", false), std::nullopt);
  // A not-found status fails the request and is reported as "HTTP 404".
  EXPECT_EQ(http_.LastError(), "HTTP 404");
  // Still usable after a failure.
  EXPECT_TRUE(http_.SendRequest("/again", "GET", false).has_value());

  http_.CloseHTTP();
  // Once closed, requests fail.
  EXPECT_EQ(http_.SendRequest("/closed", "GET", false), std::nullopt);
  HTTPClass nowhere;
  // Opening on loopback port 1 returns false.
  EXPECT_FALSE(nowhere.OpenHTTP("http://127.0.0.1:1", "", ""));
}

}  // namespace
}  // namespace pontaro
