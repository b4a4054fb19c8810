// members add, members list, members show.
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "cli/command_line.h"
#include "members/member_file.h"
#include "members/player_database.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

using Json = nlohmann::ordered_json;

const ErrorSite kSite{"Members", OwnerKind::Module, "pontaro"};

// Collects a member record's fields by their names, walking the record layout.
class JsonFields {
 public:
  // ordered_json keeps insertion order, so the printed fields follow the order in which
  // MemberFields visits them.
  Json json = Json::object();

  // The leading int arguments are ignored; only the field's name and value are kept. Text is
  // passed through AnsiToUtf8 so that the JSON holds UTF-8.
  void S(int, int, const std::string& text, const char* name) { json[name] = AnsiToUtf8(text); }
  // One template covers every numeric type that U1 is called with.
  template <class Number>
  void U1(int, const Number& value, const char* name) {
    json[name] = value;
  }
  void I2(int, int16_t value, const char* name) { json[name] = value; }
  void I4(int, int32_t value, const char* name) { json[name] = value; }
  void R4(int, float value, const char* name) { json[name] = value; }
  void End() const {}
};

// Returns nullopt when the option is absent. When it is present, Required applies the width limit.
std::optional<std::string> Field(const Arguments& args, const std::string& name,
                                 std::size_t width) {
  if (!args.Optional(name)) return std::nullopt;
  return args.Required(name, width);
}

int AddCommand(Program& program, const Arguments& args) {
  PlayerDetails details;
  details.first_name = args.Required("first", 12);
  details.surname = args.Required("surname", 18);
  details.club_member = args.Flag("club-member");
  // Each row names an option, its maximum width and the PlayerDetails string it fills. Only the
  // options that were given change their string.
  const struct {
    const char* option;
    std::size_t width;
    std::string* cell;
  } optional_fields[] = {
      {"nbo", 8, &details.nbo_number},
      {"email", 60, &details.email},
      {"tag", 4, &details.tag},
      {"county", 24, &details.county},
      {"house", 40, &details.house},
      {"postcode", 8, &details.post_code},
      {"tel-home", 16, &details.tel_home},
      {"tel-mobile", 16, &details.tel_mobile},
      {"partner", 31, &details.partner},
      {"notes", 30, &details.notes},
      {"handicap", 16, &details.handicap},
      {"strat", 1, &details.strat},
  };
  for (const auto& field : optional_fields) {
    if (auto value = Field(args, field.option, field.width)) *field.cell = *value;
  }
  // The word must match exactly, so "Never" is rejected. It is stored as the enum's int value.
  if (const auto choice = args.Optional("email-results")) {
    const std::map<std::string, EmailResultsChoice> choices = {
        {"only-if-player", EmailResultsChoice::kOnlyIfPlayer},
        {"never", EmailResultsChoice::kNever},
        {"always", EmailResultsChoice::kAlways}};
    const auto found = choices.find(*choice);
    if (found == choices.end()) {
      throw UsageError{"--email-results must be only-if-player, never or always"};
    }
    details.email_results = static_cast<int>(found->second);
  }
  // This runs whether or not --strat was given, so it also checks the default in PlayerDetails. An
  // empty strat fails, and so does any character outside ABCD. The width of 1 keeps a given value
  // to one letter.
  if (details.strat.find_first_not_of("ABCD") != std::string::npos || details.strat.empty()) {
    throw UsageError{"--strat must be A, B, C or D"};
  }

  // Refused before a number is taken for the player.
  if (const auto problem = ControlCharacterInPlayer(details)) {
    program.dialogs.Message(*problem);
    return kExitFailed;
  }

  int id = 0;
  bool saved = false;
  const bool ok = ErrorTrap(program.dialogs, kSite, [&] {
    id = NewPlayer(program);
    // A non-positive id means no number was issued. saved stays false and the command exits with
    // kExitFailed.
    if (id <= 0) return;
    details.id = std::to_string(id);
    saved = SavePlayer(program, details, false);
  });
  if (!ok || !saved) return kExitFailed;
  // On success only the new player's id is printed.
  std::cout << id << '\n';
  return kExitOk;
}

int ListCommand(Program& program, const Arguments& args) {
  // letter stays 0 when --letter is absent. Otherwise it is passed to DisplayPlayers exactly as
  // typed, in either case.
  char letter = 0;
  if (const auto value = args.Optional("letter")) {
    if (value->size() != 1 || !std::isalpha(static_cast<unsigned char>((*value)[0]))) {
      throw UsageError{"--letter must be one letter A to Z"};
    }
    letter = (*value)[0];
  }
  std::vector<PlayerListRow> rows;
  if (!ErrorTrap(program.dialogs, kSite,
                 [&] { rows = DisplayPlayers(program.paths.members_file, letter); })) {
    return kExitFailed;
  }
  // Prints one tab-separated line per row: id, first name, surname, tag, NBO number and
  // club_member. The text fields are passed through AnsiToUtf8.
  for (const PlayerListRow& row : rows) {
    std::cout << row.id << '\t' << AnsiToUtf8(row.first_name) << '\t' << AnsiToUtf8(row.surname)
              << '\t' << AnsiToUtf8(row.tag) << '\t' << AnsiToUtf8(row.nbo_number) << '\t'
              << row.club_member << '\n';
  }
  return kExitOk;
}

int ShowCommand(Program& program, const std::string& number) {
  const std::optional<int> id = ToInt(number);
  if (!id || *id < 1) throw UsageError{"the player id must be a number above 0"};
  MemberRecord record;
  // Only PlayerID is set before the call, and GetMember fills the rest of the record when it finds
  // it.
  record.PlayerID = *id;
  bool found = false;
  if (!ErrorTrap(program.dialogs, kSite,
                 [&] { found = GetMember(program.paths.members_file, record); })) {
    return kExitFailed;
  }
  // A record that is found but is not live gives the same message as a missing one.
  if (!found || !record.IsLive()) {
    std::cerr << "Player " << *id << " is not in the player database\n";
    return kExitFailed;
  }
  JsonFields fields;
  // MemberFields walks the record and calls S, U1, I2, I4 or R4 on fields once for each member
  // field.
  MemberFields(fields, record);
  // dump(2) prints the JSON with an indent of two spaces.
  std::cout << fields.json.dump(2) << '\n';
  return kExitOk;
}

}  // namespace

// Export, import and the NBO commands get the full arguments and check their own word counts.
int RunMemberCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  if (words.size() == 2 && words[1] == "add") return AddCommand(program, args);
  if (words.size() == 2 && words[1] == "list") return ListCommand(program, args);
  if (words.size() == 3 && words[1] == "show") return ShowCommand(program, words[2]);
  if (words.size() >= 2 && (words[1] == "export" || words[1] == "import")) {
    return RunMemberTransferCommand(program, args);
  }
  if (words.size() >= 2 && (words[1] == "nbo-list" || words[1] == "update-from-nbo")) {
    return RunMemberNboCommand(program, args);
  }
  throw UsageError{"unknown members command"};
}

}  // namespace pontaro
