/*
 * Saves the unit settings screen's values. SaveBSSettings writes them to the store and, when a
 * unit database path is set, rewrites its Settings and Section tables. AcceptUnitSettings, on OK,
 * may first clear member numbers for a later session of a multi-session event, then saves,
 * optionally updates a running BCS after confirmation, and only then stores the accept-only
 * options.
 */
#include "units/unit_settings_save.h"

#include "units/unit_settings.h"
#include "units/unit_tables_fill.h"

namespace pontaro {

void SaveBSSettings(UnitContext& context,
                    const std::map<std::string, std::string, std::less<>>& values) {
  Program& program = context.program;
  StoreUnitSettings(program.settings, values, false);
  if (!context.state.database_path.empty()) {
    UnitTableWork(context, "BMSetSettingsTable", [&] { BMSetSettingsTable(context); });
    UnitTableWork(context, "BMSetSectionTable", [&] { BMSetSectionTable(context); });
  }
  // Set after every save, whether or not a database exists.
  program.settings.Set("RFCM", "Settings", "OverrideDBSettings", "No");
}

bool AcceptUnitSettings(UnitContext& context,
                        std::map<std::string, std::string, std::less<>>& values, bool bcs_running) {
  Program& program = context.program;
  // On Cancel, MemberNumbers is already "0" in the caller's map, but nothing has been saved.
  if (UnitEventIsMultiSession(program) && context.state.session != 1 &&
      values["MemberNumbers"] == "1" && values["BM2NumberEntryEachRound"] != "1") {
    // Moved in whole: GCC 12 falsely warns (-Wrestrict) on copying the literal here.
    values["MemberNumbers"] = std::string("0");
    if (program.dialogs.AskOkCancel("Warning - Member Number has been unset. It is not needed "
                                    "for Multissesion 2 or later!") == Answer::Cancel) {
      return false;
    }
  }
  SaveBSSettings(context, values);
  if (bcs_running) {
    if (context.state.database_path.empty()) {
      program.dialogs.Message("BCS running but no Database exists?");
      return false;
    }
    if (program.dialogs.Ask("BCS Running - Confirm you wish to update BCS Settings?\n\n(If so, "
                            "wait for BCS screen \"REPORT\" before any further action)?") !=
        Answer::Yes) {
      return false;
    }
    BMUpdateSettingsTable(context);
  }
  // Reached only when nothing above returned false. A refused BCS update therefore leaves these
  // options unstored, although the rest were already saved.
  for (const std::string_view key : kAcceptOnlyUnitOptions) {
    const auto found = values.find(key);
    if (found != values.end()) {
      program.settings.Set(kUnitSettingsApp, kUnitSettingsSection, found->first, found->second);
    }
  }
  return true;
}

}  // namespace pontaro
