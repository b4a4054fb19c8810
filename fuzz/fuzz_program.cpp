/*
 * Sets up a throwaway program for each fuzz input. Its player file, backups and reports all live
 * inside one temporary folder, and each input is written there as a whole file before a reader is
 * pointed at it.
 */
#include "fuzz_program.h"

#include "base/whole_file.h"

namespace pontaro::fuzz {

void ReadyForInput(Program& program, ScriptedDialogs& dialogs, const std::filesystem::path& home) {
  program.paths.members_file = home / "TSMembers.dat";
  program.paths.backups_folder = home / "Backups";
  program.paths.reports_folder = home / "Reports";
  ReplaceWholeFile(program.paths.members_file, "");
  dialogs.SetDefaultAnswer(Answer::Yes);
}

FuzzProgram::FuzzProgram() {
  ReadyForInput(program, dialogs, folder.path());
}

std::filesystem::path FuzzProgram::WriteInput(const std::uint8_t* data, std::size_t size,
                                              const std::string& name) const {
  const std::filesystem::path file = folder.path() / name;
  // The string is built from a pointer and a length, so every byte is copied as it stands, zero
  // bytes included.
  ReplaceWholeFile(file, std::string(reinterpret_cast<const char*>(data), size));
  return file;
}

}  // namespace pontaro::fuzz
