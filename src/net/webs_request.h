#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/program.h"

namespace pontaro {

// Where requests to the club web service go and who makes them.
struct WebsAccount {
  std::string host;  // "https://host"; empty until the scorer sets it
  std::string club;
  std::string password;
};

using WebsFields = std::vector<std::pair<std::string, std::string>>;

// The outcome of one request: the reply, or why the server could not be opened or
// did not answer.
struct WebsReply {
  bool opened = false;
  std::optional<std::string> text;
  std::string error;
};

// The service's address is set and the computer is connected; else the message that
// says which is missing, and false.
bool WebsServiceReady(Program& program, const WebsAccount& account);

// POSTs the fields, in order and URL-encoded, to the service's script for the club.
WebsReply PostWebsRequest(const WebsAccount& account, const WebsFields& fields);

// The service's message: the text after "message = " up to the next line feed; the
// whole reply when it has none.
std::string WebsMessage(const std::string& reply);

}  // namespace pontaro
