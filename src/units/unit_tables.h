#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pontaro {

// The tables shared with the units' control program, as data: the database is created
// from these definitions, and readers and writers name fields from them.
//
// How the engine's types are kept in the SQLite file:
//   Long, Integer  INTEGER (auto Long: INTEGER PRIMARY KEY AUTOINCREMENT)
//   Text(n)        TEXT, at most n characters; empty text refused unless allowed
//   Yes/No         INTEGER 0 or 1 (any non-zero value reads as true)
//   Date/Time      TEXT "yyyy-mm-dd hh:mm:ss" (see UnitDateTimeText)
// Field names match without regard to case, as the engine does.

enum class UnitFieldType { kLong, kInteger, kText, kYesNo, kDateTime };

// Whether a Text field accepts the empty string.
enum class ZeroLength { kNotAllowed, kAllowed, kNoRule };

struct UnitField {
  std::string_view name;
  UnitFieldType type;
  int size = 0;  // Text only: most characters
  bool auto_increment = false;
  ZeroLength zero_length = ZeroLength::kNoRule;  // Text only
};

struct UnitTable {
  std::string_view name;
  std::span<const UnitField> fields;
};

// Size of a Text field created without one (the engine's default).
inline constexpr int kDefaultTextSize = 50;

namespace unit_fields {
using T = UnitFieldType;
using Z = ZeroLength;
inline constexpr UnitField kClients[] = {
    {"ID", T::kLong, 0, true},
    {"Computer", T::kText, 255, false, Z::kNotAllowed},
};
inline constexpr UnitField kSection[] = {
    {"ID", T::kInteger},          {"Letter", T::kText, 3, false, Z::kNotAllowed},
    {"Tables", T::kInteger},      {"Description", T::kText, 255, false, Z::kNotAllowed},
    {"MissingPair", T::kInteger}, {"EWMoveBeforePlay", T::kInteger},
    {"Session", T::kInteger},     {"Winners", T::kInteger},
    {"ScoringType", T::kInteger},
};
inline constexpr UnitField kTables[] = {
    {"Section", T::kInteger},      {"Table", T::kInteger},           {"ComputerID", T::kInteger},
    {"Status", T::kInteger},       {"LogOnOff", T::kInteger},        {"CurrentRound", T::kInteger},
    {"CurrentBoard", T::kInteger}, {"UpdateFromRound", T::kInteger}, {"Group", T::kInteger},
};
inline constexpr UnitField kRoundData[] = {
    {"Section", T::kInteger},   {"Table", T::kInteger},
    {"Round", T::kInteger},     {"NSPair", T::kInteger},
    {"EWPair", T::kInteger},    {"LowBoard", T::kInteger},
    {"HighBoard", T::kInteger}, {"CustomBoards", T::kText, 255, false, Z::kAllowed},
};
inline constexpr UnitField kReceivedData[] = {
    {"ID", T::kLong, 0, true},
    {"Section", T::kInteger},
    {"Table", T::kInteger},
    {"Round", T::kInteger},
    {"Board", T::kInteger},
    {"PairNS", T::kInteger},
    {"PairEW", T::kInteger},
    {"Declarer", T::kInteger},
    {"NS/EW", T::kText, 2, false, Z::kAllowed},
    {"Contract", T::kText, 10, false, Z::kAllowed},
    {"Result", T::kText, 10, false, Z::kAllowed},
    {"LeadCard", T::kText, 10, false, Z::kAllowed},
    {"Remarks", T::kText, 255, false, Z::kAllowed},
    {"DateLog", T::kDateTime},
    {"TimeLog", T::kDateTime},
    {"Processed", T::kYesNo},
    {"Processed1", T::kYesNo},
    {"Processed2", T::kYesNo},
    {"Processed3", T::kYesNo},
    {"Processed4", T::kYesNo},
    {"Erased", T::kYesNo},
};
inline constexpr UnitField kPlayerNumbers[] = {
    {"Section", T::kInteger},
    {"Table", T::kInteger},
    {"Direction", T::kText, 2, false, Z::kNoRule},
    {"Number", T::kText, 16, false, Z::kAllowed},
    {"TimeLog", T::kDateTime},
    {"Processed", T::kYesNo},
    {"Round", T::kInteger},
    {"Name", T::kText, 18, false, Z::kAllowed},
    {"Updated", T::kYesNo},
};
inline constexpr UnitField kPlayerNames[] = {
    {"ID", T::kLong},
    {"Name", T::kText, 18, false, Z::kAllowed},
    {"strID", T::kText, 18, false, Z::kAllowed},
};
inline constexpr UnitField kSettings[] = {
    {"ShowResults", T::kYesNo},
    {"ShowOwnResult", T::kYesNo},
    {"RepeatResults", T::kYesNo},
    {"MaximumResults", T::kInteger},
    {"ShowPercentage", T::kYesNo},
    {"GroupSections", T::kYesNo},
    {"ScorePoints", T::kInteger},
    {"EnterResultsMethod", T::kInteger},
    {"ShowPairNumbers", T::kYesNo},
    {"IntermediateResults", T::kYesNo},
    {"AutopoweroffTime", T::kInteger},
    {"VerificationTime", T::kInteger},
    {"ShowContract", T::kInteger},
    {"LeadCard", T::kYesNo},
    {"MemberNumbers", T::kYesNo},
    {"MemberNumbersNoBlankEntry", T::kYesNo},
    {"BoardOrderVerification", T::kYesNo},
    {"HandRecordValidation", T::kYesNo},
    {"AutoShutDownBPC", T::kYesNo},
    {"BM2PINcode", T::kText, kDefaultTextSize, false, Z::kNotAllowed},
    {"BM2ConfirmNP", T::kYesNo},
    {"BM2RemainingBoards", T::kYesNo},
    {"BM2NextSeatings", T::kYesNo},
    {"BM2ScoreRecap", T::kYesNo},
    {"BM2AutoShowScoreRecap", T::kYesNo},
    {"BM2ScoreCorrection", T::kYesNo},
    {"BM2AutoBoardNumber", T::kYesNo},
    {"BM2FirstBoardManually", T::kYesNo},
    {"BM2ResultsOverview", T::kInteger},
    {"BM2ShowPlayerNames", T::kInteger},
    {"BM2Ranking", T::kInteger},
    {"BM2GameSummary", T::kYesNo},
    {"BM2SummaryPoints", T::kInteger},
    {"BM2PairNumberEntry", T::kInteger},
    {"BM2ResetFunctionKey", T::kYesNo},
    {"BM2RecordBidding", T::kYesNo},
    {"BM2RecordPlay", T::kYesNo},
    {"BM2ValidateRecording", T::kYesNo},
    {"BM2ShowHands", T::kYesNo},
    {"BM2NumberValidation", T::kInteger},
    {"BM2NameSource", T::kInteger},
    {"BM2ViewHandRecord", T::kYesNo},
    {"BM2EnterHandRecord", T::kYesNo},
    {"BM2EnterHandRecordWhen", T::kInteger},
    {"BM2TextBasedNumber", T::kYesNo},
    {"BM2NumberEntryEachRound", T::kYesNo},
    {"BM2NumberEntryPreloadValues", T::kYesNo},
};
inline constexpr UnitField kBiddingData[] = {
    {"ID", T::kLong},
    {"Section", T::kInteger},
    {"Table", T::kInteger},
    {"Round", T::kInteger},
    {"Board", T::kInteger},
    {"Counter", T::kInteger},
    {"Direction", T::kText, 2, false, Z::kAllowed},
    {"Bid", T::kText, 10, false, Z::kAllowed},
    {"DateLog", T::kDateTime},
    {"TimeLog", T::kDateTime},
    {"Erased", T::kYesNo},
};
inline constexpr UnitField kPlayData[] = {
    {"ID", T::kLong},
    {"Section", T::kInteger},
    {"Table", T::kInteger},
    {"Round", T::kInteger},
    {"Board", T::kInteger},
    {"Counter", T::kInteger},
    {"Direction", T::kText, 2, false, Z::kAllowed},
    {"Card", T::kText, 10, false, Z::kAllowed},
    {"DateLog", T::kDateTime},
    {"TimeLog", T::kDateTime},
    {"Erased", T::kYesNo},
};
inline constexpr UnitField kHandRecord[] = {
    {"Section", T::kInteger},
    {"Board", T::kInteger},
    {"NorthSpades", T::kText, 13, false, Z::kAllowed},
    {"NorthHearts", T::kText, 13, false, Z::kAllowed},
    {"NorthDiamonds", T::kText, 13, false, Z::kAllowed},
    {"NorthClubs", T::kText, 13, false, Z::kAllowed},
    {"EastSpades", T::kText, 13, false, Z::kAllowed},
    {"EastHearts", T::kText, 13, false, Z::kAllowed},
    {"EastDiamonds", T::kText, 13, false, Z::kAllowed},
    {"EastClubs", T::kText, 13, false, Z::kAllowed},
    {"SouthSpades", T::kText, 13, false, Z::kAllowed},
    {"SouthHearts", T::kText, 13, false, Z::kAllowed},
    {"SouthDiamonds", T::kText, 13, false, Z::kAllowed},
    {"SouthClubs", T::kText, 13, false, Z::kAllowed},
    {"WestSpades", T::kText, 13, false, Z::kAllowed},
    {"WestHearts", T::kText, 13, false, Z::kAllowed},
    {"WestDiamonds", T::kText, 13, false, Z::kAllowed},
    {"WestClubs", T::kText, 13, false, Z::kAllowed},
};
}  // namespace unit_fields

// The eleven tables, in the order they are created.
inline constexpr UnitTable kUnitTables[] = {
    {"Clients", unit_fields::kClients},
    {"Section", unit_fields::kSection},
    {"Tables", unit_fields::kTables},
    {"RoundData", unit_fields::kRoundData},
    {"ReceivedData", unit_fields::kReceivedData},
    {"PlayerNumbers", unit_fields::kPlayerNumbers},
    {"PlayerNames", unit_fields::kPlayerNames},
    {"Settings", unit_fields::kSettings},
    {"BiddingData", unit_fields::kBiddingData},
    {"PlayData", unit_fields::kPlayData},
    {"HandRecord", unit_fields::kHandRecord},
};

// The table of that name (any case), or nullptr.
const UnitTable* FindUnitTable(std::string_view name);

// "CREATE TABLE [name] (...)" for the SQLite file, with the size and empty-text rules
// as CHECK constraints. Names are bracket-quoted: several are SQL keywords.
std::string CreateTableStatement(const UnitTable& table);

// A Date/Time field's stored text: "yyyy-mm-dd hh:mm:ss".
std::string UnitDateTimeText(int year, int month, int day, int hour, int minute, int second);

}  // namespace pontaro
