#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "reports/report_run.h"
#include "store/event_record.h"
#include "store/event_store.h"

namespace pontaro {

// One check box of the reports screen: its control name, its caption, the report whose
// options it belongs to, and whether it is kept in the settings between program runs.
struct ReportOptionBox {
  const char* name;
  const char* caption;
  ReportMenu report;
  bool remembered = false;
};

// Every option check box, in screen order.
const std::vector<ReportOptionBox>& ReportOptionBoxes();

// The run flag a check box sets; nullptr for an unknown name.
bool* OptionFlag(ReportRun& run, const std::string& name);
bool OptionValue(const ReportRun& run, const std::string& name);

// What the screen shows for a menu choice besides the lists every report has.
struct ShownOptions {
  std::set<std::string> boxes;  // check box names
  bool team = false;            // "Team"
  bool boards = false;          // "From Board" / "To Board"
  bool note = false;            // the note and the Category filter
};

// The options a menu choice shows. A club print shows the ranks and score-card options
// and, for each of its parts that is ticked, that part's options too. Session totals
// only in a multi-session event, stratified awards only in a stratified one.
ShownOptions OptionsShown(ReportMenu menu, const ClubPrintOptions& club_print, bool multi_session,
                          bool stratified);

// "Ranks + Masterpoints" with the event's scale: "(", the scale code, "-St" when stratified,
// "-Blue" for a blue-point event, ")".
std::string MasterpointsCaption(const EventRecord& event);

// The To Session after choosing a From Session: the From Session when the To Session was
// lower, the two compared as texts as the lists hold them.
std::string ToSessionAfterFrom(const std::string& from, const std::string& to);

// The last board the event or any of its sections and sessions plays, where the board
// lists end; the most boards an event can have when none is set yet.
int LastBoardOf(EventStore& store, int event);

// The check boxes kept under "TS" "Results" and the Butler drops position under "TS"
// "Event Details" "ButlerDrops"; the rest of run is left as it is.
void LoadRememberedOptions(SettingsStore& settings, ReportRun& run);
void SaveRememberedOptions(SettingsStore& settings, const ReportRun& run);

}  // namespace pontaro
