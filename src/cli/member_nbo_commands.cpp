// members nbo-list download, members update-from-nbo: the national member list.
#include <iostream>

#include "base/file_helpers.h"
#include "base/settings_table.h"
#include "cli/command_line.h"
#include "members/grade_service.h"
#include "members/member_codes.h"
#include "members/nbo_bulk_update.h"
#include "members/nbo_list_download.h"
#include "members/player_update.h"
#include "platform/ansi.h"
#include "platform/national_names_folder.h"
#include "units/national_names_update.h"

namespace pontaro {

namespace {

int DownloadCommand(Program& program, const Arguments& args) {
  // An empty download path means this national body has no member list, so nothing is fetched.
  if (program.paths.member_list_download.empty()) {
    std::cerr << program.nbo << " has no member list to download\n";
    return kExitFailed;
  }
  const std::optional<std::string> host = args.Optional("host");
  // --host overrides the server stored for program.nbo.
  const std::string server = host ? *host : StoredNboServer(program, program.nbo);
  // The address is given or stored, so the command tries it rather than guessing the
  // machine's connection.
  if (!DownloadNBOList(program, server, false)) return kExitFailed;
  // Only when the national body is "TAV" is the download time recorded against the server used.
  if (program.nbo == "TAV") RecordTavListTime(program, server);
  // The units' names follow the new list where their file is installed.
  if (FileExists(NationalNamesFile(program.settings)) && !SetAccessDatabase(program)) {
    return kExitFailed;
  }
  // Prints where the downloaded list was saved.
  std::cout << AnsiToUtf8(program.paths.member_list_download.string()) << '\n';
  return kExitOk;
}

int UpdateCommand(Program& program, const Arguments& args) {
  const MemberSettings settings = LoadMemberSettings(program.settings, RankListSize(program));
  // --non-interactive is needed unless the settings are report-only, because missing players would
  // otherwise need a screen.
  if (!settings.report_only && !args.Flag("non-interactive")) {
    throw UsageError{"players missing from the list need a screen: give --non-interactive"};
  }
  const std::optional<std::string> grades = args.Optional("grade-server");
  // --grade-server overrides the stored kGradeServer setting. An empty result means the update
  // failed.
  const auto report =
      UpdateAllPlayers(program, grades ? *grades : ReadSetting(program.settings, kGradeServer), {});
  if (!report) return kExitFailed;
  // Prints the path of the report that UpdateAllPlayers returned.
  std::cout << AnsiToUtf8(report->string()) << '\n';
  return kExitOk;
}

}  // namespace

int RunMemberNboCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  if (words.size() == 3 && words[1] == "nbo-list" && words[2] == "download") {
    return DownloadCommand(program, args);
  }
  if (words.size() == 2 && words[1] == "update-from-nbo") return UpdateCommand(program, args);
  throw UsageError{"unknown members command"};
}

}  // namespace pontaro
