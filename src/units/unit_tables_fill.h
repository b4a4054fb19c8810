#pragma once

#include <string>

#include "units/unit_setup.h"

namespace pontaro {

// Fills the tables of a new database (update false) or rewrites the movement from a round
// (update true). Returns a message when the client table stops it.
std::string BMAddNewRecords(UnitContext& context, bool update, int from_round);

std::string BMSetClientsTable(UnitContext& context, bool update);
void BMSetSectionTable(UnitContext& context);
void BMSetRoundDataTable(UnitContext& context);
void BMSetTablesTable(UnitContext& context, bool update, int from_round);
void BMSetPlayerNumbersTable(UnitContext& context);
void BMSetPlayerNamesTable(UnitContext& context);
void BMSetSettingsTable(UnitContext& context);
// Round-1 line-ups as player-number rows; true when any name was written.
bool BMWriteNamesToBCS(UnitContext& context);

// Tells a running control program that the settings changed (997).
void BMUpdateSettingsTable(UnitContext& context);

}  // namespace pontaro
