/*
 * Imports a results file from the club web service into a newly created event. WebsLines splits
 * the text into lines and then into fields at the separator named by the file's first line.
 * ReadHead takes the header settings up to the Position line, and ReadTeam fills team and player
 * names up to #Boardformat. ReadWebsResult turns each line under a #Board header into a result and
 * a contract in the store's tables for event n. The event is then recounted and backed up.
 */
#include "events/webs_read.h"

#include <array>
#include <cstdint>

#include "base/file_helpers.h"
#include "base/text.h"
#include "events/event_create.h"
#include "events/event_import.h"
#include "net/webs_settings.h"
#include "scoring/board_scoring.h"
#include "scoring/contract_codes.h"

namespace pontaro {
namespace {

// Split makes at most 19 cuts, so a 20th field keeps the rest of the line, separators included.
constexpr std::size_t kMaxFields = 20;
// Board numbers run 1..64 and index the counts array directly; slot 0 is unused.
constexpr int kWebsBoards = 64;
constexpr uint8_t kKindSingle = 5;

// With ',' as separator, "a,b,,c" gives a, b, an empty field and c. A line with no separator gives
// one field holding the whole line.
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() + 1 < kMaxFields) {
    const std::size_t end = line.find(separator, start);
    if (end == std::string::npos) break;
    fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Fields are numbered from 1; a number past the end gives an empty string.
std::string Field(const std::vector<std::string>& fields, std::size_t k) {
  return k <= fields.size() ? fields[k - 1] : "";
}

int Number(const std::vector<std::string>& fields, std::size_t k) {
  return ToInt(Field(fields, k)).value_or(0);
}

struct HeadResult {
  bool control_program = false;
  std::string message;
};

// Lines up to the column line: the event's details.
HeadResult ReadHead(WebsLines& lines, EventRecord& event) {
  HeadResult head;
  while (const auto fields = lines.Next()) {
    const std::string key = Field(*fields, 1);
    if (key == "Position") return head;
    const std::string value = Trim(Field(*fields, 2));
    const auto number = [&] { return ToInt(value).value_or(0); };
    if (key == "#Email") event.ContactEmail = value;
    if (key == "#Date") event.EventDate = value;
    if (key == "#Title") event.EventName = value;
    if (key == "#Director") event.Director = value;
    if (key == "#Scorer") event.Scorer = value;
    if (key == "#Boards") {
      if (number() > kWebsBoards) {
        head.message = "HighBoard > Maximum " + std::to_string(kWebsBoards);
        return head;
      }
      event.HighBoard = static_cast<int16_t>(number());
      event.LowBoard = 1;
    }
    // Settings apply in file order, so a later #Scoring overrides the 0 set here.
    if (key == "#Teams") event.ScoringMethod = 0;
    std::string setting = key;
    std::string setting_value = value;
    // The control program names itself in a comment that may carry no third field.
    if (key == "#Comment" && value.rfind("Bridge Scorer", 0) == 0) head.control_program = true;
    // A #Comment line of three or more fields carries a setting: "#Comment,#Tables,12" is read as
    // setting #Tables with value 12.
    if (key == "#Comment" && fields->size() >= 3) {
      setting = value;
      setting_value = Trim(Field(*fields, 3));
    }
    const int as_number = ToInt(setting_value).value_or(0);
    // Counts the event's tables cannot hold would be read past their ends later.
    if ((setting == "#Tables" && as_number > kMaxTeams) ||
        (setting == "#Rounds" && as_number > kMaxRounds)) {
      // substr(1) drops the '#', giving for example "Tables > Maximum " followed by the limit.
      head.message = setting.substr(1) + " > Maximum " +
                     std::to_string(setting == "#Tables" ? kMaxTeams : kMaxRounds);
      return head;
    }
    if (setting == "#Tables") event.Teams = static_cast<int16_t>(as_number);
    if (setting == "#Rounds") event.Rounds = static_cast<uint8_t>(as_number);
    // #BoardSet counts only inside a comment; #BoardsPerSet counts either way.
    if (setting == "#BoardsPerSet" || (key == "#Comment" && setting == "#BoardSet")) {
      event.BoardsPerRound = static_cast<uint8_t>(as_number);
    }
    if (setting == "#Scoring") event.ScoringMethod = static_cast<uint8_t>(as_number);
    if (setting == "#ImpScoring") event.NoVPConversion = ToBool(setting_value) ? kTrue : kFalse;
  }
  head.message = "'Position' line not found";
  return head;
}

// The team number is field 2, and lines outside 1..kMaxTeams are skipped without a message. Fields
// 4 to 11 are the eight players. For the control program, category and adjustment are set to empty
// and 0.
void ReadTeam(const std::vector<std::string>& fields, EventRecord& event, bool control_program) {
  const int t = Number(fields, 2);
  if (t < 1 || t > kMaxTeams) return;
  event.TeamNames(t) = Field(fields, 3);
  for (int player = 1; player <= 8; ++player) {
    event.PlayerNames(t, player) = Field(fields, static_cast<std::size_t>(3 + player));
  }
  event.TeamCategory(t) = control_program ? "" : Field(fields, 12);
  event.TeamAdjust(t) = control_program ? 0.0f : std::strtof(Field(fields, 13).c_str(), nullptr);
}

// "+1", "=" or "-2" for the tricks made against those the contract needs.
std::string ResultText(int tricks, const std::string& contract) {
  // contract[0] is the level digit. 3NT needs 9 tricks, so 8 tricks give "-1", 9 give "=" and 10
  // give "+1"; the caller ensures the contract is not empty.
  const int over = tricks - (contract[0] - '0' + 6);
  if (over == 0) return "=";
  return (over > 0 ? "+" : "") + std::to_string(over);
}

}  // namespace

bool ReadWebsResult(const std::vector<std::string>& fields, ResultLine& result,
                    ContractLine& contract) {
  // Layout: fields 1 and 2 are the teams, 3 and 4 the NS and EW scores, 7 the contract, 8 tricks,
  // 9 declarer and 10 lead.
  result.NSTeam = static_cast<int16_t>(Number(fields, 1));
  result.EWTeam = static_cast<int16_t>(Number(fields, 2));
  const std::string ns = Trim(Field(fields, 3));
  const std::string ew = Trim(Field(fields, 4));
  const std::string text = Trim(Field(fields, 7));
  // Wide: the file's numbers need not fit a score.
  long long score = 0;
  if (!ns.empty() && !ew.empty()) {
    // Both columns set means assigned percentages, each with its last character dropped. "60%" and
    // "40%" store 10000 + 6000 + 40 = 16040.
    const int ns_percent = ToInt(ns.substr(0, ns.size() - 1)).value_or(0);
    const int ew_percent = ToInt(ew.substr(0, ew.size() - 1)).value_or(0);
    // The East-West percentage takes the last two digits of an assigned score.
    if (ns_percent < 0 || ns_percent > 100 || ew_percent < 0 || ew_percent > 99) return false;
    score = 10000 + 100 * ns_percent + ew_percent;
  } else if (!ew.empty()) {
    // A score in the EW column only is stored negated.
    score = -static_cast<long long>(ToInt(ew).value_or(0));
  } else if (!ns.empty()) {
    score = ToInt(ns).value_or(0);
  } else if (ToUpper(text) != "PASS") {
    return false;
  }
  if (score < INT16_MIN || score > INT16_MAX) return false;
  result.Score = static_cast<int16_t>(score);
  contract.ContractCode = EncodeContract(text);
  contract.LeadCode = EncodeLead(Trim(Field(fields, 10)));
  const std::string declarer = Trim(Field(fields, 9));
  contract.Declarer = declarer.empty() ? 0 : declarer[0];
  const std::optional<int> tricks = ToInt(Field(fields, 8));
  // Passed boards score 0 and assigned percentages score 10000 or more, so only played contracts
  // get a result code.
  if (tricks && !text.empty() && score != 0 && score < 8000) {
    contract.ResultCode = EncodeResult(ResultText(*tricks, text));
  }
  return true;
}

// Lines end at '\n', with a trailing '\r' dropped; text ending in a newline adds no empty last
// line.
WebsLines::WebsLines(const std::string& text, char separator) : separator_(separator) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
    start = end + 1;
  }
}

// Lines that are blank after trimming are skipped, and next_ moves past each line read, so no line
// is returned twice.
std::optional<std::vector<std::string>> WebsLines::Next() {
  while (next_ < lines_.size()) {
    const std::string& line = lines_[next_++];
    if (!Trim(line).empty()) return Split(line, separator_);
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> WebsLines::Find(const std::string& key) {
  while (auto fields = Next()) {
    if (fields->size() >= 2 && (*fields)[0] == key) return fields;
  }
  return std::nullopt;
}

std::string BWReadFile(Program& program, int n, const std::filesystem::path& path) {
  const std::string text = ReadWholeFile(path);
  // Index 8, the character after "#Version", is taken as the field separator, hence the
  // nine-character minimum.
  if (text.rfind("#Version", 0) != 0 || text.size() < 9) {
    return path.string() + " does not appear to be a Bridgewebs File";
  }
  WebsLines lines(text, text[8]);
  EventStore& store = program.store;
  EventRecord& event = store.Events(n);
  const HeadResult head = ReadHead(lines, event);
  if (!head.message.empty()) return head.message;

  // Whatever the header said, the event becomes one session of one component with no section, and
  // the club and code come from the settings.
  event.EventKind = kKindSingle;
  event.Sessions = 1;
  event.ComponentCount = 1;
  event.Session = 1;
  event.SectionName = "";
  event.BridgeWebsClub = Trim(ReadSetting(program.settings, kWebsClubSetting));
  event.BridgeWebsCode =
      Trim(ReadStoredPassword(program.settings, *program.secrets, kWebsPassword));

  // Every non-blank line before #Boardformat goes to ReadTeam.
  for (;;) {
    const auto fields = lines.Next();
    if (!fields) return "'Boardformat' line not found";
    if (Field(*fields, 1) == "#Boardformat") break;
    ReadTeam(*fields, event, head.control_program);
  }
  std::array<int, kWebsBoards + 1> counts{};
  // Lines between #Boardformat and the first #Board are skipped.
  auto board_line = lines.Find("#Board");
  if (!board_line) return "'Board' line not found";
  int b = 0;
  // A #Board line sets b for the lines after it. A third field above 1 stops the import.
  for (auto fields = board_line; fields; fields = lines.Next()) {
    if (Field(*fields, 1) == "#Board") {
      b = Number(*fields, 2);
      if (b > kWebsBoards || b < 1) {
        return "Board " + std::to_string(b) + " > Maximum " + std::to_string(kWebsBoards);
      }
      if (Number(*fields, 3) > 1) return "Only single events may be imported";
      continue;
    }
    // A board's results fill slots 1, 2, and so on in order, and a board repeated under a later
    // #Board header continues its count.
    const int l = ++counts[static_cast<std::size_t>(b)];
    if (l > kMaxLinesPerBoard) return "Too many results for board " + std::to_string(b);
    if (!ReadWebsResult(*fields, store.Boards(n).Result(b, l), store.Contracts(n).Contract(b, l))) {
      return "A result of board " + std::to_string(b) + " has no score";
    }
  }
  for (int board = 1; board <= kWebsBoards; ++board) {
    event.ResultsPerBoard(board) = static_cast<int16_t>(counts[static_cast<std::size_t>(board)]);
  }
  event.MPScale = "A";
  // Runs only after every board's count is stored; the event is then saved with BackupEvent.
  for (int board = 1; board <= kWebsBoards; ++board) RecountScoresEntered(store, {n}, board);
  store.BackupEvent(n);
  return "";
}

std::optional<int> ImportWebsFile(Program& program, std::optional<std::filesystem::path> file) {
  const std::optional<int> n = CreateEvent(program);
  if (!n) {
    program.dialogs.Message("Unable to create new Event for BridgeWebs File?");
    return std::nullopt;
  }
  // With no file argument the scorer picks one; a cancelled choice returns none after the event
  // was already created.
  if (!file) file = ChooseImportFile(program, "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
  if (!file) return std::nullopt;
  const std::string message = BWReadFile(program, *n, *file);
  if (!message.empty()) {
    program.dialogs.Message(message);
    return std::nullopt;
  }
  program.dialogs.Message("BridgeWebs File has been imported into Event " + std::to_string(*n));
  return n;
}

}  // namespace pontaro
