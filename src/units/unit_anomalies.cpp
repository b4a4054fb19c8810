/*
 * Scans the stored results of a session's receiving sections and returns text lines for results
 * worth checking. One BoardSeen per board number is shared by all sections, so the denomination
 * and big-score checks compare results of the same board across sections, and each such line is
 * written at most once per board (per denomination for the first check).
 */
#include "units/unit_anomalies.h"

#include <array>
#include <cstdlib>
#include <fstream>

#include "base/file_helpers.h"
#include "base/text.h"
#include "output/report_writer.h"
#include "platform/error_trap.h"
#include "scoring/contract_codes.h"
#include "store/boards_record.h"

namespace pontaro {
namespace {

// Side marks: kBoth stands for NS and EW together, set once the second side is seen.
constexpr int kNS = 1;
constexpr int kEW = 2;
constexpr int kBoth = 3;
constexpr std::array<char, 5> kDenominations = {'S', 'H', 'D', 'C', 'N'};
constexpr std::array<const char*, 5> kDenominationNames = {"Spades", "Hearts", "Diamonds", "Clubs",
                                                           "NT at 2+ level"};

std::string Pad(std::string text, std::size_t width) {
  // Pads with spaces on the right and never shortens longer text.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

struct BoardSeen {
  // side holds 0 (not seen), kNS, kEW or kBoth for each entry of kDenominations.
  std::array<int, 5> side{};
  bool ns_big = false;
  bool ew_big = false;
  bool big_written = false;
};

}  // namespace

std::vector<std::string> BMShowAnomalies(EventStore& store, int session) {
  std::vector<std::string> lines;
  const std::vector<int> sections = ReceivingSections(store, session);
  std::array<BoardSeen, kMaxBoards + 1> seen{};
  for (const int x : sections) {
    const EventRecord& section = store.Events(x);
    const std::string name = Pad(section.SectionName, 6);
    for (int board = 1; board <= kMaxBoards; ++board) {
      const std::string head = name + " Bd " + Pad(std::to_string(board), 2);
      const int count = std::min<int>(section.ResultsPerBoard(board), kMaxLinesPerBoard);
      for (int line = 1; line <= count; ++line) {
        const ResultLine& result = store.Boards(x).Result(board, line);
        const ContractLine& contract = store.Contracts(x).Contract(board, line);
        // Scores of 0 and 1, and those beyond 7600 either way, are not checked at all.
        if (result.Score == 0 || result.Score == 1 || std::abs(result.Score) > 7600) continue;
        const std::string teams = Pad(
            " NS" + std::to_string(result.NSTeam) + " -" + " EW" + std::to_string(result.EWTeam),
            14);
        const std::string& result_text = ResultCodes()[contract.ResultCode];
        // Only a result text that reads as a number is checked: above 4 counts as overtricks, -5
        // or lower as undertricks.
        if (const auto tricks = ToInt(result_text)) {
          if (*tricks > 4)
            lines.push_back(head + teams + " " + std::to_string(*tricks) + " overtricks");
          if (*tricks <= -5) {
            lines.push_back(head + teams + " " + std::to_string(-*tricks) + " undertricks");
          }
        }
        const std::string& contract_text = ContractCodes()[contract.ContractCode];
        if (contract.ContractCode != 0 && contract_text.size() >= 2) {
          // One no-trump is left out: only the two-level and higher show.
          const char denomination = contract_text[1];
          // Example: "1N" does not count and "2N" does; suits count at every level.
          const bool counts = denomination != 'N' || contract_text[0] > '1';
          for (std::size_t d = 0; counts && d < kDenominations.size(); ++d) {
            if (kDenominations[d] != denomination) continue;
            const int side = contract.Declarer == 'N' || contract.Declarer == 'S' ? kNS : kEW;
            int& held = seen[board].side[d];
            // The first declaring side is kept; a later declarer from the other side turns it into
            // kBoth and writes the line, after which that denomination stays silent for the board.
            if (held == 0) {
              held = side;
            } else if (held != kBoth && held != side) {
              held = kBoth;
              lines.push_back(head + " Both NS/EW play in " + kDenominationNames[d]);
            }
          }
        }
        BoardSeen& big = seen[board];
        if (!big.big_written) {
          if (result.Score >= 601) big.ns_big = true;
          // NS counts from 601 and EW below -600, so an EW score of exactly -600 does not count.
          if (result.Score < -600) big.ew_big = true;
          if (big.ns_big && big.ew_big) {
            big.big_written = true;
            lines.push_back(head + " NS & EW Score > 600");
          }
        }
      }
    }
  }
  return lines;
}

std::vector<std::string> ReceivingAnomalies(EventStore& store, const ReceiveState& state) {
  std::vector<std::string> lines = BMShowAnomalies(store, state.session);
  lines.insert(lines.end(), state.not_matched.begin(), state.not_matched.end());
  return lines;
}

std::filesystem::path WriteAnomaliesFile(Program& program, const std::vector<std::string>& lines) {
  MakeFolder(program.paths.reports_folder);
  const std::filesystem::path path = program.paths.reports_folder / "Temp.txt";
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) file << line << kLineEnd;
  file.close();
  // The stream state is checked after close, so a failed write or flush also throws.
  if (!file) throw ProgramError(kErrorFileAccess, "Path/File access error: " + path.string());
  return path;
}

}  // namespace pontaro
