// details: set an event's details and scoring options as the Details screen's OK does.
#include <iostream>

#include "base/text.h"
#include "cli/command_line.h"
#include "platform/error_trap.h"
#include "setup/details_form.h"
#include "setup/details_lists.h"

namespace pontaro {
namespace {

int NumberOption(const Arguments& args, const std::string& name, int low, int high) {
  // Read as a required option at most 10 characters wide, then range-checked inclusively.
  const std::string text = args.Required(name, 10);
  const std::optional<int> value = ToInt(text);
  if (!value || *value < low || *value > high) {
    throw UsageError{"--" + name + " must be a number from " + std::to_string(low) + " to " +
                     std::to_string(high)};
  }
  return *value;
}

void TextOption(const Arguments& args, const std::string& name, std::size_t width,
                std::string& field) {
  // Set only when given; a value longer than width is a usage error, and an absent option leaves
  // the screen's value.
  if (args.Optional(name)) field = args.Required(name, width);
}

// "dd/mm/yyyy" into the three date lists; the day itself is checked by OK.
void DateOption(const Arguments& args, DetailsForm& form) {
  const std::optional<std::string> date = args.Optional("date");
  if (!date) return;
  // Only exact DD/MM/YYYY shape is split: "05/11/2024" gives 5, 11, 2024, while "5/11/2024" is
  // nine characters, gives day 0 and is rejected.
  const bool shaped = date->size() == 10 && (*date)[2] == '/' && (*date)[5] == '/';
  const int day = shaped ? ToInt(date->substr(0, 2)).value_or(0) : 0;
  const int month = shaped ? ToInt(date->substr(3, 2)).value_or(0) : 0;
  const int year = shaped ? ToInt(date->substr(6, 4)).value_or(0) : 0;
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < kFirstYear || year > kLastYear) {
    throw UsageError{"--date must be DD/MM/YYYY with a year from 2003 to 2060"};
  }
  form.day = day;
  form.month = month;
  form.year = year;
}

// Whether the code appears among the list's entries.
bool Listed(const std::vector<CodedEntry>& list, int code) {
  for (const CodedEntry& entry : list) {
    if (entry.code == code) return true;
  }
  return false;
}

// The options given, over what the screen would show.
void ApplyOptions(const Arguments& args, DetailsForm& form) {
  TextOption(args, "club", 30, form.club_name);
  TextOption(args, "name", 30, form.event_name);
  TextOption(args, "section", 30, form.section);
  DateOption(args, form);
  if (const auto session = args.Optional("session")) {
    // "multi" in any case stores 0; any other value must be a session number 1 to 30.
    form.session = ToLower(*session) == "multi" ? 0 : NumberOption(args, "session", 1, 30);
  }
  if (args.Optional("method")) {
    form.method = NumberOption(args, "method", 0, 10);
    // In range is not enough: the code must also be one the scoring-method list holds.
    if (!Listed(ScoringMethodList(), form.method)) throw UsageError{"unknown --method"};
  }
  if (args.Optional("vp-scale")) form.vp_scale = NumberOption(args, "vp-scale", 0, 10);
  // Both flags together were rejected in RunDetailsCommand, so at most one of these applies.
  if (args.Flag("convert-vps")) form.convert_vps = true;
  if (args.Flag("no-convert-vps")) form.convert_vps = false;
  if (args.Optional("boards-per-match")) {
    form.boards_per_match = NumberOption(args, "boards-per-match", 0, kMaxBoardsPerMatch);
  }
  if (args.Optional("cap-max")) {
    // The caps are checked as numbers but stored as text; cap-min allows -999 to 9999.
    form.cap_max = std::to_string(NumberOption(args, "cap-max", 0, 999));
  }
  if (args.Optional("cap-min")) {
    form.cap_min = std::to_string(NumberOption(args, "cap-min", -999, 9999));
  }
  // These flags can only switch on; when absent, the loaded value stays.
  if (args.Flag("factor-imps")) form.factor_imps = true;
  if (args.Flag("single-match")) form.single_match = true;
}

}  // namespace

int RunDetailsCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 2) throw UsageError{"details needs an event number"};
  const std::optional<int> n = ToInt(args.words[1]);
  // Same message for a missing word and a number outside 1..kMaxEvents.
  if (!n || *n < 1 || *n > kMaxEvents) throw UsageError{"details needs an event number"};
  if (args.Flag("convert-vps") && args.Flag("no-convert-vps")) {
    throw UsageError{"choose one of --convert-vps and --no-convert-vps"};
  }

  // The options are checked before anything is loaded, so a wrong one is a usage error.
  DetailsForm given;
  // Applied to a throwaway form purely so a bad option is reported before the event is loaded.
  ApplyOptions(args, given);

  bool done = false;
  const bool trapped =
      ErrorTrap(program.dialogs, {"cmdOK_Click", OwnerKind::Form, "frmDetails"}, [&] {
        program.store.LoadEvent(*n);
        if (program.store.Events(*n).SlotNumber == 0) {
          std::cerr << "Event " << *n << " is not in use\n";
          return;
        }
        DetailsForm form = LoadDetails(program, *n);
        // Applied again, this time over the event's loaded details, so options not given keep what
        // was stored.
        ApplyOptions(args, form);
        done = ApplyDetails(program, *n, form);
      });
  // On success the program's window title is printed.
  if (done) std::cout << program.window_title << '\n';
  return trapped && done ? kExitOk : kExitFailed;
}

}  // namespace pontaro
