// Scenario files for the units stand-in: one instruction a line, blank-separated,
// "#" starts a comment. S T R B are section, table, round and board numbers; DIR is N, E,
// S or W; CONTRACT is compact ("4S", "3NTx", "6Hxx", "PASS"); RESULT is "=", "+1", "-2"
// (use "-" for none); LEAD is suit then rank ("SA", "H4"), optional.
//
//   seed N                                 results of slots not named below come from N
//   result S T R B DIR CONTRACT RESULT [LEAD]     the slot's result
//   erase S T R B                          the slot's result is sent, erased, then sent
//                                          again as corrected (see "correct")
//   correct S T R B DIR CONTRACT RESULT [LEAD]    the corrected result after an erase
//   notplayed S T R B                      remarks "NOT PLAYED", no contract
//   arb S T R B                            remarks "ARB", no contract
//   percent S T R B NS EW                  remarks such as "60%-40%", no contract
//   extra S T R B NSPAIR EWPAIR DIR CONTRACT RESULT [LEAD]
//                                          one more row after the slot's own, with the
//                                          pairs given (for a result matching no line)
//   player S T DIR NUMBER                  a player number keyed in at round 1
//   hold R MS                              before round R, keep the whole file locked
//                                          for MS milliseconds (readers are refused too)

#include "scenario.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace pontaro::sim {

namespace {

SentResult Played(const std::vector<std::string>& words, std::size_t at) {
  SentResult sent;
  sent.declarer = words.at(at);
  sent.contract = DisplayContract(words.at(at + 1));
  sent.result = words.at(at + 2) == "-" ? "" : words.at(at + 2);
  if (words.size() > at + 3) sent.lead = words[at + 3];
  if (sent.contract == "PASS") sent.declarer.clear();
  return sent;
}

SentResult Remarked(const std::string& remarks) {
  SentResult sent;
  sent.remarks = remarks;
  return sent;
}

}  // namespace

std::string DisplayContract(const std::string& compact) {
  if (compact == "PASS" || compact.empty()) return compact;
  std::string text(1, compact[0]);
  std::size_t at = 1;
  std::string strain;
  if (compact.compare(at, 2, "NT") == 0) {
    strain = "NT";
    at += 2;
  } else {
    strain = compact.substr(at, 1);
    at += 1;
  }
  text += " " + strain;
  if (at < compact.size()) text += " " + compact.substr(at);
  return text;
}

SentResult SeededResult(unsigned seed, const Slot& slot) {
  const auto [section, table, round, board] = slot;
  std::seed_seq sequence{seed, static_cast<unsigned>(section), static_cast<unsigned>(table),
                         static_cast<unsigned>(round), static_cast<unsigned>(board)};
  std::mt19937 random(sequence);
  static const char* const kContracts[] = {"1 NT", "2 H", "2 S",   "3 NT",   "4 H",
                                           "4 S",  "3 C", "5 D x", "2 NT x", "PASS"};
  static const char* const kResults[] = {"-2", "-1", "=", "=", "+1", "+2"};
  static const char* const kSeats[] = {"N", "E", "S", "W"};
  static const char* const kLeads[] = {"SA", "H4", "D7", "CK", "S2", "HQ"};
  SentResult sent;
  sent.contract = kContracts[random() % 10];
  if (sent.contract == "PASS") return sent;
  sent.declarer = kSeats[random() % 4];
  sent.result = kResults[random() % 6];
  sent.lead = kLeads[random() % 6];
  return sent;
}

Scenario ReadScenario(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read scenario " + file.string());
  Scenario scenario;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream split(line);
    std::vector<std::string> words;
    for (std::string word; split >> word;) words.push_back(word);
    if (words.empty()) continue;
    try {
      const std::string& what = words[0];
      if (what == "seed") {
        scenario.seed = static_cast<unsigned>(std::stoul(words.at(1)));
        continue;
      }
      if (what == "hold") {
        scenario.holds[std::stoi(words.at(1))] = std::stoi(words.at(2));
        continue;
      }
      if (what == "player") {
        scenario.players[{std::stoi(words.at(1)), std::stoi(words.at(2)), words.at(3)}] =
            words.at(4);
        continue;
      }
      const Slot slot{std::stoi(words.at(1)), std::stoi(words.at(2)), std::stoi(words.at(3)),
                      std::stoi(words.at(4))};
      if (what == "result") {
        scenario.results[slot] = Played(words, 5);
      } else if (what == "correct") {
        scenario.corrections[slot] = Played(words, 5);
      } else if (what == "erase") {
        scenario.erased[slot] = true;
      } else if (what == "notplayed") {
        scenario.results[slot] = Remarked("NOT PLAYED");
      } else if (what == "arb") {
        scenario.results[slot] = Remarked("ARB");
      } else if (what == "percent") {
        scenario.results[slot] = Remarked(words.at(5) + "%-" + words.at(6) + "%");
      } else if (what == "extra") {
        SentResult sent = Played(words, 7);
        sent.ns = std::stoi(words.at(5));
        sent.ew = std::stoi(words.at(6));
        scenario.extra[slot].push_back(sent);
      } else {
        throw std::runtime_error("unknown instruction");
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + " line " + std::to_string(number) + ": " +
                               error.what());
    }
  }
  return scenario;
}

}  // namespace pontaro::sim
