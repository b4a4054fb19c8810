#include "store/record_journal.h"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/durable_file.h"
#include "platform/error_trap.h"
#include "platform/file_access_error.h"
#include "store/boards_record.h"
#include "store/event_record.h"
#include "store/record_file.h"

namespace pontaro {
namespace {

// The journal: "PTJ1", the body's length and checksum, then the body: the count of
// entries and each entry as file, number, length and bytes, little-endian. An entry's
// file with kRenameFlag added names a new file to rename over that file (its bytes
// the new file's path, number 0). The file is kept and written over; a cleared
// journal starts with four zero bytes.
constexpr std::array<std::uint8_t, 4> kMagic{'P', 'T', 'J', '1'};
constexpr std::size_t kHeaderLength = 12;
constexpr std::uint8_t kRenameFlag = 0x10;

// A journal entry: a record to write, or a finished new file to put in place.
struct Entry {
  StoreFile file;
  bool rename = false;
  int number = 0;
  std::vector<std::uint8_t> bytes;  // the record, or the new file's path
};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t GetU32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// FNV-1a: enough to tell a whole journal from a torn one.
std::uint32_t Checksum(const std::uint8_t* data, std::size_t length) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < length; ++i) {
    hash = (hash ^ data[i]) * 16777619u;
  }
  return hash;
}

const std::filesystem::path& PathOf(const StorePaths& paths, StoreFile file) {
  switch (file) {
    case StoreFile::kEvents:
      return paths.events;
    case StoreFile::kBoards:
      return paths.boards;
    case StoreFile::kContracts:
      break;
  }
  return paths.contracts;
}

int LengthOf(StoreFile file) {
  switch (file) {
    case StoreFile::kEvents:
      return kEventRecordLength;
    case StoreFile::kBoards:
      return kBoardsRecordLength;
    case StoreFile::kContracts:
      break;
  }
  return kContractsRecordLength;
}

std::vector<std::uint8_t> Encode(const std::vector<Entry>& entries) {
  std::vector<std::uint8_t> body;
  PutU32(body, static_cast<std::uint32_t>(entries.size()));
  for (const Entry& entry : entries) {
    body.push_back(static_cast<std::uint8_t>(entry.file) | (entry.rename ? kRenameFlag : 0));
    PutU32(body, static_cast<std::uint32_t>(entry.number));
    PutU32(body, static_cast<std::uint32_t>(entry.bytes.size()));
    body.insert(body.end(), entry.bytes.begin(), entry.bytes.end());
  }
  std::vector<std::uint8_t> journal(kMagic.begin(), kMagic.end());
  PutU32(journal, static_cast<std::uint32_t>(body.size()));
  PutU32(journal, Checksum(body.data(), body.size()));
  journal.insert(journal.end(), body.begin(), body.end());
  return journal;
}

std::vector<Entry> RecordEntries(const std::vector<RecordWrite>& writes) {
  std::vector<Entry> entries;
  for (const RecordWrite& write : writes) {
    entries.push_back({write.file, false, write.number, write.bytes});
  }
  return entries;
}

// The entries of a whole journal; none for a cleared, torn or foreign one.
std::optional<std::vector<Entry>> Decode(const std::vector<std::uint8_t>& journal) {
  if (journal.size() < kHeaderLength ||
      !std::equal(kMagic.begin(), kMagic.end(), journal.begin())) {
    return std::nullopt;
  }
  const std::size_t length = GetU32(&journal[4]);
  if (journal.size() - kHeaderLength < length) return std::nullopt;
  const std::uint8_t* body = journal.data() + kHeaderLength;
  if (Checksum(body, length) != GetU32(&journal[8]) || length < 4) return std::nullopt;

  std::vector<Entry> entries;
  std::size_t at = 4;
  for (std::uint32_t count = GetU32(body); count > 0; --count) {
    if (length - at < 9 || (body[at] & ~kRenameFlag) > 2) return std::nullopt;
    Entry entry{static_cast<StoreFile>(body[at] & ~kRenameFlag),
                (body[at] & kRenameFlag) != 0,
                static_cast<int>(GetU32(body + at + 1)),
                {}};
    const std::size_t bytes = GetU32(body + at + 5);
    at += 9;
    const bool record_fits = bytes == static_cast<std::size_t>(LengthOf(entry.file)) &&
                             entry.number >= 1 && entry.number <= kMaxEvents;
    if (length - at < bytes || (!entry.rename && !record_fits)) return std::nullopt;
    entry.bytes.assign(body + at, body + at + bytes);
    at += bytes;
    entries.push_back(std::move(entry));
  }
  return entries;
}

void Clear(const StorePaths& paths) {
  static constexpr std::array<std::uint8_t, 4> kCleared{};
  // Not waited for: replaying a journal whose records are already written changes nothing.
  WriteAtStart(paths.JournalFile(), kCleared, false);
}

// Does what the entries say; doing it twice changes nothing.
void Apply(const StorePaths& paths, const std::vector<Entry>& entries) {
  for (const StoreFile file : {StoreFile::kEvents, StoreFile::kBoards, StoreFile::kContracts}) {
    const std::filesystem::path& live = PathOf(paths, file);
    bool touched = false;
    {
      std::optional<RecordFile> records;
      for (const Entry& entry : entries) {
        if (entry.file != file || entry.rename) continue;
        if (!records) records.emplace(live, LengthOf(file), RecordFile::Mode::kReadWrite);
        records->Write(entry.number, entry.bytes);
        touched = true;
      }
      if (records) records->Close();
    }
    if (touched) SyncFile(live);
    for (const Entry& entry : entries) {
      if (entry.file != file || !entry.rename) continue;
      const std::filesystem::path from(std::string(entry.bytes.begin(), entry.bytes.end()));
      std::error_code error;
      if (!std::filesystem::exists(from, error)) continue;  // renamed before the crash
      std::filesystem::rename(from, live, error);
      if (error) ThrowFileAccessError(live, error.value());
      SyncFolder(live.parent_path());
    }
  }
}

void Journal(const StorePaths& paths, const std::vector<Entry>& entries) {
  WriteAtStart(paths.JournalFile(), Encode(entries), true);
  Apply(paths, entries);
  Clear(paths);
}

}  // namespace

std::vector<std::uint8_t> EncodeJournal(const std::vector<RecordWrite>& writes) {
  return Encode(RecordEntries(writes));
}

void WriteRecordsWhole(const StorePaths& paths, const std::vector<RecordWrite>& writes) {
  if (writes.empty()) return;
  Journal(paths, RecordEntries(writes));
}

void ReplaceFilesWhole(const StorePaths& paths, const StorePaths& new_files) {
  std::vector<Entry> entries;
  for (const StoreFile file : {StoreFile::kEvents, StoreFile::kBoards, StoreFile::kContracts}) {
    const std::string from = PathOf(new_files, file).string();
    SyncFile(from);
    entries.push_back({file, true, 0, {from.begin(), from.end()}});
  }
  Journal(paths, entries);
}

bool ReplayJournal(const StorePaths& paths) {
  std::error_code ignored;
  const std::filesystem::path file = paths.JournalFile();
  if (!std::filesystem::exists(file, ignored)) return false;
  std::ifstream in(file, std::ios::binary);
  std::array<char, kMagic.size()> start{};
  // A cleared journal is the usual case: its first bytes say so.
  if (in.read(start.data(), start.size()) && start == std::array<char, kMagic.size()>{}) {
    return false;
  }
  in.clear();
  in.seekg(0);
  const std::vector<std::uint8_t> journal{std::istreambuf_iterator<char>(in), {}};
  in.close();
  const std::optional<std::vector<Entry>> entries = Decode(journal);
  if (entries) Apply(paths, *entries);
  Clear(paths);
  return entries.has_value() && !entries->empty();
}

}  // namespace pontaro
