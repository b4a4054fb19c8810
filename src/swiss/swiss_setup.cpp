/*
 * Keeps each Swiss event's setup in a JSON file beside the event files. Integer-keyed maps are
 * stored as objects whose keys are decimal strings, read back through stoi. Draws go through the
 * NLOHMANN macros for SwissMatch and SwissDraw. On reading, any parse, type or missing-key error
 * becomes a ProgramError naming the file.
 */
#include "swiss/swiss_setup.h"

#include <nlohmann/json.hpp>
#include <string>

#include "base/whole_file.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

using Json = nlohmann::json;

template <class Value>
Json MapToJson(const std::map<int, Value>& map) {
  Json json = Json::object();
  for (const auto& [key, value] : map) json[std::to_string(key)] = value;
  return json;
}

template <class Value>
std::map<int, Value> MapFromJson(const Json& json) {
  std::map<int, Value> map;
  for (const auto& item : json.items())
    map[std::stoi(item.key())] = item.value().template get<Value>();
  return map;
}

}  // namespace

// The stored names are the members' own.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SwissMatch, table, home, away, home_place, away_place, home_vps,
                                   away_vps, why)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SwissDraw, matches, bye, bye_place, bye_why, notes, cost,
                                   top_down_cost, rematches)

std::filesystem::path SwissSetupFile(const StorePaths& paths, int event) {
  // Built from the directory of paths.events, so the file moves with the store.
  return paths.events.parent_path() / ("TSSwiss" + std::to_string(event) + ".json");
}

std::optional<SwissSetup> ReadSwissSetup(const StorePaths& paths, int event) {
  const std::filesystem::path file = SwissSetupFile(paths, event);
  const std::string text = ReadFileIfPresent(file);
  // An absent or empty file reads as no setup, which callers take to mean the event is not Swiss.
  if (text.empty()) return std::nullopt;
  try {
    const Json json = Json::parse(text);
    SwissSetup setup;
    setup.rounds = json.at("rounds").get<int>();
    setup.boards_per_round = json.at("boards_per_round").get<int>();
    // The seed is written only when set, so its absence means round 1 follows the team order.
    if (json.contains("seed")) setup.seed = json.at("seed").get<std::uint32_t>();
    setup.bye_vps = json.at("bye_vps").get<double>();
    setup.bye_average = json.at("bye_average").get<bool>();
    setup.withdrawn = MapFromJson<int>(json.at("withdrawn"));
    setup.bye_awards = MapFromJson<double>(json.at("bye_awards"));
    setup.joined = MapFromJson<int>(json.at("joined"));
    setup.late_awards = MapFromJson<double>(json.at("late_awards"));
    setup.draws = MapFromJson<SwissDraw>(json.at("draws"));
    return setup;
  } catch (const std::exception& e) {
    // Every error from parsing or a missing key ends here, with the file's path and the library's
    // message.
    throw ProgramError{75, file.string() + " is damaged: " + e.what()};
  }
}

void WriteSwissSetup(const StorePaths& paths, int event, const SwissSetup& setup) {
  Json json;
  json["rounds"] = setup.rounds;
  json["boards_per_round"] = setup.boards_per_round;
  if (setup.seed) json["seed"] = *setup.seed;
  json["bye_vps"] = setup.bye_vps;
  json["bye_average"] = setup.bye_average;
  json["withdrawn"] = MapToJson(setup.withdrawn);
  json["bye_awards"] = MapToJson(setup.bye_awards);
  json["joined"] = MapToJson(setup.joined);
  json["late_awards"] = MapToJson(setup.late_awards);
  json["draws"] = MapToJson(setup.draws);
  // The whole object is written in one go, indented by 2.
  ReplaceWholeFile(SwissSetupFile(paths, event), json.dump(2) + "\n");
}

}  // namespace pontaro
