/*
 * Builds the grading service's request address for one player and reads that player's grade band
 * from the XML reply.
 */
#include "members/grade_service.h"

#include <pugixml.hpp>

#include "base/text.h"
#include "net/text_download.h"

namespace pontaro {

namespace {

constexpr std::size_t kDigits = 8;

}  // namespace

std::string GradeAddress(const std::string& server, const std::string& number) {
  std::string digits = Trim(number);
  // A blank number or server, or any character other than a digit (a sign or an inner space
  // included), gives an empty address. ReadGrade treats an empty address as no answer.
  if (digits.empty() || Trim(server).empty() ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return {};
  }
  if (digits.size() < kDigits) digits.insert(0, kDigits - digits.size(), '0');
  std::string address = Trim(server);
  if (address.back() != '/') address += '/';
  return address + "members/api/api-2.0.php?kpg=" + digits;
}

void ReadGrade(const std::string& server, const std::string& number, std::string& grade_name,
               std::string& error_text) {
  grade_name.clear();
  error_text.clear();
  const std::string address = GradeAddress(server, number);
  const std::optional<std::string> reply =
      address.empty() ? std::nullopt : DownloadText(address, 64 * 1024);
  pugi::xml_document document;
  if (!reply || !document.load_string(reply->c_str())) {
    error_text = "KPR.Load API failed - Unable to access TAV KPR Database";
    return;
  }
  const pugi::xml_node response = document.child("response");
  // The first error or GradeBand child decides the result. A missing response element has no
  // children, so it gives the unexpected-format text.
  for (pugi::xml_node child : response.children()) {
    if (std::string_view(child.name()) == "error") {
      error_text = child.text().get();
      return;
    }
    if (std::string_view(child.name()) == "GradeBand") {
      grade_name = child.text().get();
      return;
    }
  }
  error_text = "Unexpected XML Format";
}

}  // namespace pontaro
