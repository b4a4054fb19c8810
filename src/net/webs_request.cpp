/*
 * Checks that the club web service can be reached, sends one POST of named fields to its script
 * for the club, and pulls the message line out of the reply. WebsServiceReady is the check callers
 * run before PostWebsRequest; WebsMessage works on the text that the POST returns.
 */
#include "net/webs_request.h"

#include "net/http_client.h"
#include "net/internet_connected.h"

namespace pontaro {

bool WebsServiceReady(Program& program, const WebsAccount& account) {
  // The address is checked before the connection, so a missing address is reported even when
  // offline.
  if (account.host.empty()) {
    program.dialogs.Message("Please set the BridgeWebs Site address first");
    return false;
  }
  if (!InternetConnected(program, false)) {
    program.dialogs.Message("You need an Internet Connection to do the BridgeWebs Upload");
    return false;
  }
  return true;
}
namespace {

constexpr long kWebsTimeoutSeconds = 60;
constexpr const char* kMessageKey = "message = ";

}  // namespace

WebsReply PostWebsRequest(const WebsAccount& account, const WebsFields& fields) {
  WebsReply reply;
  HTTPClass http;
  http.SetTimeoutSeconds(kWebsTimeoutSeconds);
  // When the server cannot be opened, `opened` stays false and `error` holds the client's last
  // error; no fields are sent.
  reply.opened = http.OpenHTTP(account.host, "", "");
  if (!reply.opened) {
    reply.error = http.LastError();
    return reply;
  }
  for (const auto& [name, value] : fields) http.Fields(name) = value;
  reply.text = http.SendRequest("cgi-bin/bwx/api.cgi?club=" + HTTPClass::URLEncode(account.club),
                                "POST", true);
  // An empty reply leaves `text` empty and records the client's last error, and the connection is
  // closed either way.
  if (!reply.text) reply.error = http.LastError();
  http.CloseHTTP();
  return reply;
}

// For example, "status = ok\nmessage = Saved\n" gives "Saved". A carriage return before the line
// feed stays in the result.
std::string WebsMessage(const std::string& reply) {
  const std::size_t at = reply.find(kMessageKey);
  if (at == std::string::npos) return reply;
  const std::size_t start = at + std::string(kMessageKey).size();
  const std::size_t end = reply.find('\n', start);
  return reply.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace pontaro
