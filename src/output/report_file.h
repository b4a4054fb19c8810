#pragma once

#include <filesystem>
#include <string>

namespace pontaro {

// The four layouts a report run writes; the numbers are the layout codes.
enum class ReportLayout { Text = 1, HtmlTable = 2, Csv = 3, Scroll = 4 };

// The two mode flags a layout sets for the run; layouts 1 and 4 are text mode.
struct ReportModes {
  bool html = false;
  bool csv = false;
};
ReportModes ModesOf(ReportLayout layout);

// Name stems of the report kinds.
inline constexpr const char* kStemRanks = "Ranks";
inline constexpr const char* kStemButlerRanks = "ButlerRanks";
inline constexpr const char* kStemXImpRanks = "XImpRanks";
inline constexpr const char* kStemMatchScores = "MatchScores";
inline constexpr const char* kStemTotalImpsMatchScores = "Kf4MatchScores";
inline constexpr const char* kStemScoreCards = "ScoreCards";
inline constexpr const char* kStemTravellers = "Travellers";
inline constexpr const char* kStemCrossTable = "CrossTable";
inline constexpr const char* kStemLineUp = "LineUp";
inline constexpr const char* kStemMoveCards = "MoveCards";
inline constexpr const char* kStemTeamHistory = "TeamHistory";
inline constexpr const char* kStemVPScale = "VPScale";

// ".txt", ".htm" (".xls" for an HTML table meant for the spreadsheet), ".csv", ".htm".
std::string LayoutExtension(ReportLayout layout, bool excel = false);

// "ClubPrint2024-03-07-" for an event dated "07/03/2024"; a multi-session event adds
// "S" and the session before the last "-": "ClubPrint2024-03-07-S2-".
std::string ClubPrintStem(const std::string& event_date, bool multi_session, int session);

// "SwissDraw3-" for round 3 of a Swiss draw.
std::string SwissDrawStem(int round);

// The report file of a run: reports folder / stem + event number + extension.
std::filesystem::path ReportFilePath(const std::filesystem::path& reports_folder,
                                     const std::string& stem, int event_number, ReportLayout layout,
                                     bool excel = false);

}  // namespace pontaro
