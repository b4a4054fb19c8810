#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/email_send.h"
#include "base/settings_table.h"
#include "reports/report_run.h"

namespace pontaro {

// Where fault reports go; the scorer sets it on the administration screen.
inline constexpr StoredSetting kFaultReportRecipient{"KVR", "Admin", "ClubEmailAddress",
                                                     "support@pontaro.example"};

// "Email Results to Players" without sending: the recipients, and the current event's
// default results page written as HTML to the reports folder. Nothing when there is no
// one to send to (the reason shown).
std::optional<MailDraft> ResultsMailDraft(Program& program, const ReportRun& run,
                                          const ReportHooks& hooks);
// The button: needs a connection, then sends the draft.
void EmailResultsToPlayers(Program& program, const ReportRun& run, const ReportHooks& hooks,
                           const SendMailScreen& screen);

// Event n's three records, each as the single record of a file in the reports folder,
// after the scorer confirms; the message has no recipient.
void EmailEventData(Program& program, int n, const SendMailScreen& screen);

// The program's data files that exist, to the recipient (checked first).
void EmailFaultReport(Program& program, const std::string& recipient, const SendMailScreen& screen);

// "Email MEMPAD File": event n's results file, as the results-file button names it, to
// the organisation's master-points address.
void EmailMempadFile(Program& program, int n, const SendMailScreen& screen);

// The direct credit file to the organisation's master-points address, after the
// scorer's Yes and when connected.
void EmailDCFile(Program& program, const std::filesystem::path& file, const std::string& club_name,
                 const SendMailScreen& screen);

}  // namespace pontaro
