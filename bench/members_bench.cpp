// A national member list of 20 000 players: copied into the units' national names file,
// and every player of a 20 000-player database updated from it (strat levels by rank,
// so no grade is asked for).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "members/member_file.h"
#include "members/nbo_bulk_update.h"
#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/national_names_folder.h"
#include "platform/scripted_dialogs.h"
#include "support/recording_shell.h"
#include "units/national_names_update.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Both the download list and the member file get this many players, numbered 100001 to 120000, so
// each player in the file has exactly one list row with the same number.
constexpr int kPlayers = 20000;

struct Bench {
  Bench()
      : folder(fs::temp_directory_path() / ("pontaro-members-bench-" + std::to_string(getpid()))) {
    // A folder of the same name left behind is cleared first, so no old files are read back.
    fs::remove_all(folder);
    fs::create_directories(folder / "Reports");
    program = std::make_unique<Program>(Seams{settings, dialogs, shell, clock}, folder);
    program->paths.reports_folder = folder / "Reports";
    program->paths.members_file = folder / "TSMembers.dat";
    program->paths.member_list_download = folder / "TAVMemberList.csv";
    settings.Set("KVR", "Members", "chkSetHandicaps", "0");
    // Any dialog raised while the benchmarks run is answered Ok, so they need no one at the
    // keyboard.
    dialogs.SetDefaultAnswer(Answer::Ok);

    // Binary mode keeps every line ending a bare "\n" on any platform.
    std::ofstream list(program->paths.member_list_download, std::ios::binary);
    list << "MemberNo,FirstName,Surname,County,Town,Rank\n";
    std::vector<MemberRecord> players;
    for (int i = 1; i <= kPlayers; ++i) {
      const std::string number = std::to_string(100000 + i);
      // Every row carries the same county, town and rank; only the number and names differ.
      list << number << ",First" << i << ",Surname" << i << ",KEN,Town,11000\n";
      MemberRecord player;
      InitialiseMember(player);
      player.Deleted = "N";
      player.FirstName = "First" + std::to_string(i);
      player.Surname = "Surname" + std::to_string(i);
      player.NBONumber = number;
      players.push_back(player);
    }
    WriteMemberFile(program->paths.members_file, players);

    // The national names file is found through the settings, so the folder must be set before
    // NationalNamesFile is called.
    SetNationalNamesFolder(settings, folder);
    sqlite3* db = nullptr;
    sqlite3_open(NationalNamesFile(settings).string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE PlayerNameDatabase (Id TEXT, Name TEXT, StrId TEXT)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
  }
  ~Bench() { fs::remove_all(folder); }

  fs::path folder;
  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedClock clock{{2026, 12, 14, 10, 30, 0}};
  std::unique_ptr<Program> program;
};

void BM_CopyListIntoNationalNames(benchmark::State& state) {
  // The Bench is built before the timed loop, so writing the 20 000 players and the files is not
  // measured.
  Bench bench;
  for (auto _ : state) benchmark::DoNotOptimize(SetAccessDatabase(*bench.program));
}
BENCHMARK(BM_CopyListIntoNationalNames)->Unit(benchmark::kMillisecond);

void BM_UpdateAllPlayersFromList(benchmark::State& state) {
  Bench bench;
  // Every iteration runs the update again over the same member file and list.
  for (auto _ : state) benchmark::DoNotOptimize(UpdateAllPlayers(*bench.program, "", {}));
}
BENCHMARK(BM_UpdateAllPlayersFromList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pontaro

BENCHMARK_MAIN();
