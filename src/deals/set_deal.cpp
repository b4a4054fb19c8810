/*
 * Picks a hand-record reader by the file's ending and runs it under the error trap; kReaders ties
 * each ending to its reader and to the procedure name the trap reports.
 */
#include "deals/set_deal.h"

#include "deals/deal_readers.h"
#include "platform/error_trap.h"

namespace pontaro {

namespace {

using Reader = void (*)(const std::filesystem::path&, HandRecord&, std::vector<std::string>&);

struct ReaderEntry {
  std::string_view ending;
  std::string_view procedure;
  Reader read;
};

constexpr ReaderEntry kReaders[] = {
    {"pbn", "SetDealPBN", SetDealPBN},
    {"dlm", "SetDealDLM", SetDealDLM},
    {"dup", "SetDealDUP", SetDealDUP},
    {"bri", "SetDealBRI", SetDealBRI},
};

}  // namespace

std::filesystem::path DealsFolder(const std::filesystem::path& program_folder) {
  return program_folder / "Deals";
}

bool HasDealEnding(const std::string& name) {
  for (const ReaderEntry& reader : kReaders) {
    // The size test asks for at least one character before the dot, so ".pbn" alone is not a deal
    // file.
    if (name.size() > 4 && name.ends_with("." + std::string(reader.ending))) return true;
  }
  return false;
}

bool ReadHandRecord(const std::filesystem::path& path, HandRecord& record, UserDialogs& dialogs) {
  const std::string name = path.filename().string();
  // Only the last three characters are compared, with no dot; an unmatched ending returns true
  // with nothing read.
  const std::string ending = name.size() >= 3 ? name.substr(name.size() - 3) : std::string();
  for (const ReaderEntry& reader : kReaders) {
    if (ending != reader.ending) continue;
    std::vector<std::string> skipped;
    const bool read =
        ErrorTrap(dialogs, {std::string(reader.procedure), OwnerKind::Module, "modDeal"},
                  [&] { reader.read(path, record, skipped); });
    // Skipped-board lines are shown once the trap returns, whether or not the reader stopped on a
    // fault.
    for (const std::string& line : skipped) dialogs.Message(line);
    return read;
  }
  return true;
}

bool SetDeal(const std::filesystem::path& program_folder, const std::string& name, int low,
             int high, HandRecord& record, UserDialogs& dialogs) {
  if (!ReadHandRecord(DealsFolder(program_folder) / name, record, dialogs)) return false;
  // With low 5 and high 12 the range becomes 5 to 12 whatever the file covered; a single zero
  // keeps the file's range.
  if (low != 0 && high != 0) {
    record.first = low;
    record.last = high;
  }
  return true;
}

}  // namespace pontaro
