/*
 * Asks whether to import carry-forward totals, then lets the scorer pick an XML file, starting in
 * the folder remembered from the last choice. It then reads that file's PARTICIPANTS into per-team
 * totals. ChooseCarryForwardFile supplies the path, and ReadCarryForwardFile takes it with the
 * team count. Both report problems through the same dialogs and give an empty result on refusal or
 * failure.
 */
#include "setup/carry_forward_xml.h"

#include <charconv>
#include <pugixml.hpp>

#include "base/settings_table.h"
#include "base/text.h"
#include "setup/properties.h"

namespace pontaro {
namespace {

// The folder of the last chosen XML file, offered as the starting folder of the next choice and
// rewritten after each successful choice.
constexpr StoredSetting kXmlFolder{"KVR", "Properties", "InitDirX", ""};

// The text is trimmed first. Text that does not start with a number gives 0, because from_chars
// leaves value unchanged when it fails.
float NumberIn(const char* text) {
  const std::string trimmed = Trim(text);
  float value = 0;
  std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  return value;
}

}  // namespace

std::filesystem::path ChooseCarryForwardFile(Program& program) {
  UserDialogs& dialogs = program.dialogs;
  if (dialogs.Ask("Use Total Scores from an XML file as Carry Forward values?", false) !=
      Answer::Yes) {
    return {};
  }
  const std::string chosen = dialogs.ChooseOpenFile("XML Files (*.xml)|*.xml|All Files (*.*)|*.*",
                                                    ReadSetting(program.settings, kXmlFolder));
  if (chosen.empty()) return {};
  const std::filesystem::path file(chosen);
  WriteSetting(program.settings, kXmlFolder, file.parent_path().string());
  return file;
}

std::vector<ImportedScore> ReadCarryForwardFile(const std::filesystem::path& file, int teams,
                                                UserDialogs& dialogs) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) {
    dialogs.Message("XML File Load failed");
    return {};
  }
  const pugi::xml_node participants = document.select_node("//PARTICIPANTS").node();
  if (!participants.first_child()) {
    dialogs.Message("Unexpected XML format - PARTICIPANTS has no child nodes");
    return {};
  }
  std::vector<ImportedScore> scores;
  for (const pugi::xml_node team : participants.children("TEAM")) {
    // The team number is the element's first attribute, whatever its name; a missing or
    // non-numeric one counts as 0 and is skipped below after its total is summed.
    const int number = ToInt(team.first_attribute().value()).value_or(0);
    if (number > teams) {
      dialogs.Message("Team Number " + std::to_string(number) + " too large");
      break;
    }
    float total = 0;
    for (const pugi::xml_node score : team.children("TOTAL_SCORE")) {
      total += NumberIn(score.text().get());
    }
    // The grid's first row holds the headings: no team writes there.
    if (number < 1) continue;
    scores.push_back({number, SingleText(total)});
  }
  return scores;
}

}  // namespace pontaro
