/*
 * Uploads an event's results file, together with its hand-record files, to the club web service
 * and records the upload on the event. ExportWebsFile and CreateBridgeWebsFile first write the
 * file, either CSV through CreateWebsFile or the results XML. They then call BWUploadResults,
 * which asks the user, checks the account and the service, and posts the fields built by
 * ResultsUploadFields. Only on the exact success text does it mark the event and its components as
 * uploaded; any other outcome leaves the flag unchanged.
 */
#include "reports/webs_upload.h"

#include "base/file_helpers.h"
#include "base/text.h"
#include "deals/set_deal.h"
#include "net/webs_settings.h"
#include "output/print_file.h"
#include "reports/webs_file.h"
#include "setup/links.h"

namespace pontaro {
namespace {

// Describes the event in the upload question.
std::string KindText(const EventRecord& event) {
  if (event.EventKind == kKindMultiSession) return "Multisession";
  if (event.EventKind == kKindMultiSection) return "MultiSection";
  return "Session " + std::to_string(event.Session) + ", Section " + Trim(event.SectionName);
}

// The section whose hand-record file stands for session s.
int HandsSection(EventStore& store, int n, int s) {
  const EventRecord& event = store.Events(n);
  if (event.EventKind == kKindMultiSession) return FirstSecRec(store, n, s);
  if (event.EventKind == kKindMultiSection) return event.Components(1);
  return n;
}

// Control events also flag each non-zero component. The backup of n is taken after all flags are
// set.
void MarkUploaded(EventStore& store, int n) {
  EventRecord& event = store.Events(n);
  event.BridgeWebsUploaded = kTrue;
  if (event.IsControlEvent()) {
    for (int c = 1; c <= event.ComponentCount; ++c) {
      if (event.Components(c) != 0) store.Events(event.Components(c)).BridgeWebsUploaded = kTrue;
    }
  }
  store.BackupEvent(n);
}

}  // namespace

// All three values are trimmed, so a setting holding only blanks reads as empty.
WebsAccount EventWebsAccount(Program& program, int n) {
  const EventRecord& event = program.store.Events(n);
  return {Trim(ReadSetting(program.settings, kWebsHostSetting)), Trim(event.BridgeWebsClub),
          Trim(event.BridgeWebsCode)};
}

WebsFields ResultsUploadFields(Program& program, int n, const std::filesystem::path& file,
                               const WebsAccount& account) {
  // The whole file goes into "data", and the account's club and password travel with every
  // request.
  WebsFields fields = {{"club", account.club},
                       {"password", account.password},
                       {"filename", file.string()},
                       {"data", ReadWholeFile(file)}};
  EventStore& store = program.store;
  const EventRecord& event = store.Events(n);
  // Only multi-session events send one hand-record file per session; other events send at most
  // one.
  const int sessions = event.EventKind == kKindMultiSession ? event.Sessions : 1;
  for (int s = 1; s <= sessions; ++s) {
    const int section = HandsSection(store, n, s);
    if (section == 0) continue;
    const std::string name = Trim(store.Events(section).HandRecordFile);
    const std::filesystem::path deal = DealsFolder(program.paths.program_folder) / name;
    if (name.empty() || !FileExists(deal)) continue;
    // Session 1 uses plain "dealname"/"dealdata", while session 3 uses "deal3name"/"deal3data". A
    // session with no section, no file name or no file on disk adds nothing.
    const std::string prefix = s == 1 ? "deal" : "deal" + std::to_string(s);
    fields.emplace_back(prefix + "name", name);
    fields.emplace_back(prefix + "data", ReadWholeFile(deal));
  }
  return fields;
}

bool BWUploadResults(Program& program, int n, const std::filesystem::path& file,
                     const WebsAccount& account) {
  const EventRecord& event = program.store.Events(n);
  const std::string question = Trim(event.EventName) + ", " + event.EventDate + ", " +
                               KindText(event) + "\n\nBridgeWebs file has been created in \n\n" +
                               file.string() + "\n\nUpload to " + account.club +
                               " BridgeWebs Site ? ";
  if (program.dialogs.Ask(question, false) != Answer::Yes) return false;
  // The question comes before the credentials check, so declining never shows the
  // missing-credentials message.
  if (account.club.empty() || account.password.empty()) {
    program.dialogs.Message(
        "Please set BridgeWebs Club and Password in Event Details to do the Upload");
    return false;
  }
  if (!WebsServiceReady(program, account)) return false;
  const WebsReply reply = PostWebsRequest(account, ResultsUploadFields(program, n, file, account));
  if (!reply.opened) {
    program.dialogs.Message("OpenHTTP Failed");
    return false;
  }
  // A reply with text is judged by WebsMessage; without text, the transport error is shown. Only
  // the exact text "Upload Successful" counts as success.
  const std::string message = reply.text ? WebsMessage(*reply.text) : reply.error;
  if (!reply.text || message != "Upload Successful") {
    program.dialogs.Message("Upload Failed. " + message);
    return false;
  }
  program.dialogs.Message("BridgeWebs File " + message);
  MarkUploaded(program.store, n);
  return true;
}

std::optional<std::filesystem::path> CreateWebsFile(Program& program, int n,
                                                    bool no_master_points) {
  // The path is returned whether the upload is declined, fails or succeeds.
  const std::optional<std::filesystem::path> path = BWWriteFile(program, n, no_master_points);
  if (path) BWUploadResults(program, n, *path, EventWebsAccount(program, n));
  return path;
}

std::optional<std::filesystem::path> ExportWebsFile(Program& program, std::optional<int> chosen) {
  if (!chosen || *chosen <= 0) {
    program.dialogs.Message("Pls select an event in the Current Events list");
    return std::nullopt;
  }
  const int n = *chosen;
  if (program.dialogs.Ask("Create Bridgewebs file for Event " + std::to_string(n) + "?") !=
      Answer::Yes) {
    return std::nullopt;
  }
  // The event is loaded before the file is built. Master points are always included on this path.
  program.store.LoadEvent(n);
  return CreateWebsFile(program, n, false);
}

void CreateBridgeWebsFile(Program& program, int n, const WebsFileChoices& choices,
                          const ResultsXmlOptions& xml_options) {
  // This branch returns after its upload attempt, never writing the CSV file or opening it.
  if (choices.xml) {
    ResultsXmlOptions options = xml_options;
    options.show_summary = false;
    // The XML file's own checks ask about missing scores first.
    if (const std::optional<ResultsXmlFiles> files = CreateResultsXml(program, n, options)) {
      BWUploadResults(program, n, files->results, EventWebsAccount(program, n));
    }
    return;
  }
  // Declining the received-scores confirmation stops before any file is written.
  if (!ReceivedScoresConfirmed(program, n)) return;
  const std::optional<std::filesystem::path> path =
      CreateWebsFile(program, n, choices.no_master_points);
  // The file is opened only when asked for and when it exists on disk.
  if (path && choices.open_file && FileExists(*path)) OpenNotepad(program, *path);
}

}  // namespace pontaro
