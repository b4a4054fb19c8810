#pragma once

#include <filesystem>
#include <optional>

#include "base/program.h"
#include "net/webs_request.h"
#include "reports/results_xml.h"

namespace pontaro {

// The account a results upload of event n goes to: the host setting and the event's
// club code and password.
WebsAccount EventWebsAccount(Program& program, int n);

// The fields of a results upload: club, password, the file's path and contents, then
// the name and contents of each session's hand-record file found in the Deals folder.
WebsFields ResultsUploadFields(Program& program, int n, const std::filesystem::path& file,
                               const WebsAccount& account);

// Offers the upload of a results file of event n and sends it. True when the service
// answered "Upload Successful"; the event and its sections are then marked uploaded.
bool BWUploadResults(Program& program, int n, const std::filesystem::path& file,
                     const WebsAccount& account);

// Writes the results file of event n and offers its upload to the event's club; the
// file's path, or none when it was not written.
std::optional<std::filesystem::path> CreateWebsFile(Program& program, int n, bool no_master_points);

// "Export to BridgeWebs File": the chosen current event (0 or none: the scorer is
// asked to choose one), after the question, loaded, written with its awards and offered for upload.
std::optional<std::filesystem::path> ExportWebsFile(Program& program, std::optional<int> chosen);

// The Internet screen's web-service choices, kept while the program runs.
struct WebsFileChoices {
  bool xml = true;                // "XML file"; else "csv file"
  bool no_master_points = false;  // "Disable Masterpoint Display"
  bool open_file = false;         // "Open BW File (Test purposes)"
};

// "Create BridgeWebs File": the results XML file (written with the results-file box's
// options) or the service's own file, then its upload offered.
void CreateBridgeWebsFile(Program& program, int n, const WebsFileChoices& choices,
                          const ResultsXmlOptions& xml_options);

}  // namespace pontaro
