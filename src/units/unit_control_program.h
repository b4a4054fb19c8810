#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "units/unit_setup.h"

namespace pontaro {

inline constexpr const char* kUnitKinds[] = {"Bridgemate", "BridgePad", "BridgeScorer",
                                             "BridgePhone", "BridgeTablet"};

// The units' control program as stored ("KVR" "Bridgemate" "BMFile"). The default on
// Linux is the stand-in built beside this program; elsewhere the maker's usual folder.
std::string BcsProgramFile(Program& program);
void StoreBcsProgramFile(Program& program, const std::string& file);

// The unit kind ("KVR" "Bridgemate" "BridgeUnit"), "Bridgemate" when none is stored.
std::string UnitKind(Program& program);
void StoreUnitKind(Program& program, const std::string& kind);

// True when a running process's executable name contains the control program's file
// name (both upper-cased).
bool BCSRunning(Program& program);

// The control program's command line as text, and the same as an argument vector (the
// program is never started through a shell).
struct BcsCommand {
  std::string text;
  std::vector<std::string> arguments;
};
BcsCommand BcsCommandLine(const std::string& kind, const std::string& program_file,
                          const std::string& database, const std::string& switches);

// Asks and starts the control program on the database; true when it was started.
bool BMProStarted(UnitContext& context, const std::filesystem::path& database, bool reset,
                  int start_round);

// Signals a running control program to reset every unit (998), after asking.
void BMResetBridgemates(UnitContext& context);

}  // namespace pontaro
