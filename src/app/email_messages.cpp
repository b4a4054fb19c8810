/*
 * Builds and sends the program's outgoing messages: results to players, one event's data, a fault
 * report, the results (MEMPAD) file and the direct credit file. Each function assembles a
 * MailDraft of recipients, subject and attachment paths and hands it to EmailSend with the
 * caller's screen. Any files the message needs are written to the reports folder, which is made
 * first. Every check comes before anything is written or sent, and a refused check returns with
 * nothing sent: the scorer's confirmation, an Internet connection, a valid address or an existing
 * file.
 */
#include "app/email_messages.h"

#include <algorithm>

#include "app/nbo_addresses.h"
#include "base/daily_log.h"
#include "base/file_helpers.h"
#include "base/text.h"
#include "members/member_codes.h"
#include "net/email_settings.h"
#include "net/internet_connected.h"
#include "reports/report_default.h"
#include "reports/results_xml.h"
#include "store/record_codec.h"
#include "store/record_file.h"
#include "store/single_event_file.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

// Creates the file as a record file with the given record length and stores the bytes as record 1,
// so each attachment holds exactly one record; the file is closed before any draft names it.
void WriteSingleRecord(const std::filesystem::path& file, int length,
                       const std::vector<uint8_t>& bytes) {
  RecordFile out(file, length, RecordFile::Mode::kCreate);
  out.Write(1, bytes);
  out.Close();
}

// Where the units' control program keeps its own log.
constexpr StoredSetting kControlProgramLogFolder{"RFCM", "Settings", "LogFileLocation", ""};

// The files a fault report may carry, whether they exist or not: the player database, the
// event files, the day's unit log, the current event's unit databases and the control
// program's log.
std::vector<std::filesystem::path> FaultReportFiles(Program& program) {
  // The fixed files are listed whether or not they exist; EmailFaultReport drops the missing ones
  // later.
  const StorePaths& store = program.store.Paths();
  std::vector<std::filesystem::path> files = {
      program.paths.members_file, store.events, store.boards, store.contracts,
      DailyLogPath(program.paths.reports_folder, program.clock.Now())};
  // With no current event (0 or less), only the fixed files and the control program's log are
  // offered.
  const int n = program.store.CurrentEvent();
  if (n > 0) {
    // An event whose Sessions is 0 still lists session 1's database; Sessions 3 asks BMGetDBName
    // for "1", "2" and "3" in turn.
    const int sessions = std::max<int>(program.store.Events(n).Sessions, 1);
    for (int s = 1; s <= sessions; ++s) {
      UnitDatabaseState state;
      BMGetDBName(program, state, std::to_string(s));
      // A database path already in the list is not added again, so one file is never attached
      // twice.
      if (std::find(files.begin(), files.end(), state.database_path) == files.end()) {
        files.push_back(state.database_path);
      }
    }
  }
  // A blank or unset setting adds no log path; otherwise the log is bmprolog.log inside that
  // folder.
  const std::string log_folder = Trim(ReadSetting(program.settings, kControlProgramLogFolder));
  if (!log_folder.empty()) files.push_back(std::filesystem::path(log_folder) / "bmprolog.log");
  return files;
}

}  // namespace

std::optional<MailDraft> ResultsMailDraft(Program& program, const ReportRun& run,
                                          const ReportHooks& hooks) {
  const int n = program.store.CurrentEvent();
  std::optional<std::vector<std::string>> recipients = EmailSetRecips(program, n);
  // EmailSetRecips has already shown why there is no one to send to.
  if (!recipients) return std::nullopt;
  // The folder must exist before ReportDefault writes the page into it.
  MakeFolder(program.paths.reports_folder);
  const std::filesystem::path page = ReportDefault(program, run, hooks);
  // The subject takes the first ten characters of EventDate; a shorter value is used whole.
  const std::string date = program.store.Events(n).EventDate.substr(0, 10);
  return MailDraft{std::move(*recipients), "Results " + date, {page}};
}

void EmailResultsToPlayers(Program& program, const ReportRun& run, const ReportHooks& hooks,
                           const SendMailScreen& screen) {
  // Checked first, so no results page is written when there is no connection.
  if (!InternetConnected(program, false)) {
    program.dialogs.Message("Sorry - you are not connected to the Internet");
    return;
  }
  // Nullopt means the reason was already shown, so nothing more is said.
  if (const std::optional<MailDraft> draft = ResultsMailDraft(program, run, hooks)) {
    EmailSend(program, *draft, screen);
  }
}

void EmailEventData(Program& program, int n, const SendMailScreen& screen) {
  if (program.dialogs.Ask("Confirm you wish to Email the current Teams Event? ", false) !=
      Answer::Yes) {
    return;
  }
  // The file names carry the event number, so n = 7 gives TSEvents7.dat, TSBoards7.dat and
  // TSContracts7.dat; sending the same event again overwrites them.
  MakeFolder(program.paths.reports_folder);
  const auto folder = program.paths.reports_folder;
  const std::string number = std::to_string(n);
  const auto events = folder / ("TSEvents" + number + ".dat");
  const auto boards = folder / ("TSBoards" + number + ".dat");
  const auto contracts = folder / ("TSContracts" + number + ".dat");
  const EventRecord& event = program.store.Events(n);
  WriteSingleEventFile(events, event);
  // Each record is encoded and then written with the record length that belongs to it.
  WriteSingleRecord(boards, kBoardsRecordLength, EncodeBoardsRecord(program.store.Boards(n)));
  WriteSingleRecord(contracts, kContractsRecordLength,
                    EncodeContractsRecord(program.store.Contracts(n)));
  // The recipient list is empty; the address is left to whoever completes the message.
  EmailSend(program,
            {{}, Trim(event.ClubName) + " Single Teams Event", {events, boards, contracts}},
            screen);
}

void EmailFaultReport(Program& program, const std::string& recipient,
                      const SendMailScreen& screen) {
  // The address is checked before any file is gathered; the message names the setting's default
  // address.
  if (!EmailAddressValid(recipient)) {
    program.dialogs.Message("Please set Recipient Email Address (Normally " +
                            std::string(kFaultReportRecipient.default_value) + ")");
    return;
  }
  MailDraft draft{{recipient}, "TS" + program.version + " Fault Report", {}};
  for (const std::filesystem::path& file : FaultReportFiles(program)) {
    // Empty paths and files not on disk are skipped, so only existing files are attached.
    if (!file.empty() && FileExists(file)) draft.attachments.push_back(file);
  }
  EmailSend(program, draft, screen);
}

void EmailMempadFile(Program& program, int n, const SendMailScreen& screen) {
  const std::filesystem::path file =
      program.paths.xml_folder / ResultsFileName(program, program.store.Events(n), n, 0);
  if (!FileExists(file)) {
    program.dialogs.Message("Masterpoint File does not exist?");
    return;
  }
  // The organisation is program.nbo; an unknown organisation or a missing addresses file gives an
  // empty address, and the message is sent with it.
  const std::string address = NboAddressesOf(program, program.nbo).masterpoints_email;
  EmailSend(program, {{address}, "TS" + program.version + " MEMPAD File", {file}}, screen);
}

void EmailDCFile(Program& program, const std::filesystem::path& file, const std::string& club_name,
                 const SendMailScreen& screen) {
  // The confirmation comes before the connection check, so declining shows no further message.
  if (program.dialogs.Ask("Email the Direct Credit File " + file.string() + " to the TAV? ") !=
      Answer::Yes) {
    return;
  }
  if (!InternetConnected(program, false)) {
    program.dialogs.Message("Sorry - You need an Internet Connection for Email");
    return;
  }
  // Unlike EmailMempadFile, the organisation here is read from the stored setting rather than
  // taken from program.nbo.
  const std::string address =
      NboAddressesOf(program, StoredNbo(program.settings)).masterpoints_email;
  EmailSend(program, {{address}, "Electronic MP Submission from " + club_name, {file}}, screen);
}

}  // namespace pontaro
