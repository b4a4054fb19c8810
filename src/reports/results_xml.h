#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

// The choices of the results-file button on the Internet screen.
struct ResultsXmlOptions {
  // 0 every session; 1..Sessions that session alone; above Sessions the results only.
  int session = 0;
  bool version_12 = true;       // "Usebio V1.2"; else version 1.1
  bool section_label = false;   // "Include Section Name"
  bool prize_category = false;  // "Include Prize Category"
  bool prize_awards = false;    // "Include Prize Awards"
  bool show_summary = true;     // the summary opens in the text viewer when written
  // Where the results file goes instead of its name in the XML folder.
  std::optional<std::filesystem::path> results_file;
};

struct ResultsXmlFiles {
  std::filesystem::path results;
  std::filesystem::path summary;
  int unmatched = 0;  // players without a national number
};

// Where results files go; the program folder's "VQX" when none is chosen.
inline constexpr StoredSetting kXmlFolderSetting{"TS", "XMLFolder", "InitDirX", ""};

// The results-file button's caption for the organisation: "Create TAV DRF File", "Create
// WBU Masterpoints File", "Create SBU MEMPAD File", else "Create <code> XML File".
std::string ResultsFileCaption(const std::string& nbo);

// The session box of a multi-session event, each entry at the position VQXWriteFile takes
// as its session ("All ...", "Session 1" ..., "Results Only ..."); none for other events.
std::vector<std::string> ResultsSessionChoices(const EventRecord& event);

// "Change XML Folder": the folder chosen becomes the XML folder and is remembered; false
// when none was chosen.
bool ChangeXmlFolder(Program& program);

// "TSJan05-2010-3.xml", "-S2" before ".xml" for one session (or results only); for
// Scotland "TSXML-<club>-<yyyy>-<mm>-<dd>-<code>-<description>.xml".
std::string ResultsFileName(const Program& program, const EventRecord& event, int n, int session);
// "TSJan05-2010-3": the event's date and number, the stem of its results files.
std::string DatedFileStem(const EventRecord& event, int n);
// "TSJan05-2010-3.txt".
std::string SummaryFileName(const EventRecord& event, int n);

// Writes the results file of event n and its summary into the XML folder (made when
// missing), sets ResultsFileWritten and saves the event. Each file is written whole
// beside its name and renamed into place.
ResultsXmlFiles VQXWriteFile(Program& program, int n, const ResultsXmlOptions& options);

// True when every result the movement expects is in, or the scorer goes on without them.
bool ReceivedScoresConfirmed(Program& program, int n);

// The results-file button: the checks and questions before VQXWriteFile; none when
// one of them stops it.
std::optional<ResultsXmlFiles> CreateResultsXml(Program& program, int n,
                                                const ResultsXmlOptions& options);

}  // namespace pontaro
