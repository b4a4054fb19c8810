/*
 * Keeps each hand-record file's double-dummy analysis in a JSON file beside it, tagged with a hash
 * of the file's bytes. DoubleDummyOf reads that cache when its tag matches the file's present
 * content; otherwise it runs the solver and writes a new cache. CachedDoubleDummy only reads.
 * AnalysisJson and AnalysisFromJson use the same seat and strain names, so a written board reads
 * back as it was.
 */
#include "deals/double_dummy_cache.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "base/file_helpers.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

constexpr const char* kSeatNames[] = {"N", "E", "S", "W"};

// FNV-1a over the file's bytes: a change of content, not a secure digest.
std::string ContentKey(const std::filesystem::path& deal_file) {
  std::uint64_t hash = 14695981039346656037ull;
  // The whole file is hashed, so any change of bytes, even outside the boards, makes the cache
  // stale.
  for (const char byte : ReadWholeFile(deal_file)) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  }
  char text[32];
  // The tag is "fnv1a64:" followed by sixteen zero-padded hex digits, so two tags compare equal
  // only when the hashes do.
  std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
  return text;
}

BoardAnalysis AnalysisFromJson(const nlohmann::json& board) {
  BoardAnalysis analysis;
  for (std::size_t seat = 0; seat < 4; ++seat) {
    for (std::size_t strain = 0; strain < kStrainNames.size(); ++strain) {
      const int tricks = board.at("dd").at(kSeatNames[seat]).at(kStrainNames[strain]).get<int>();
      // A count outside 0 to 13 throws, and the catch in ReadCache turns that into no cache.
      if (tricks < 0 || tricks > 13) throw std::out_of_range("tricks");
      analysis.tricks[seat][strain] = tricks;
    }
  }
  analysis.par_score = board.at("par").at("score").get<int>();
  analysis.par_contracts = board.at("par").at("contracts").get<std::vector<std::string>>();
  return analysis;
}

std::optional<DoubleDummySet> ReadCache(const std::filesystem::path& cache,
                                        const std::string& key) {
  if (!FileExists(cache)) return std::nullopt;
  try {
    const nlohmann::json document = nlohmann::json::parse(ReadWholeFile(cache));
    // A cache made from other content counts as missing; json's at() and get() throw on a missing
    // key or a wrong type, which the catch below also handles.
    if (document.at("content").get<std::string>() != key) return std::nullopt;
    DoubleDummySet set;
    for (const nlohmann::json& board : document.at("boards")) {
      set[board.at("board").get<int>()] = AnalysisFromJson(board);
    }
    return set;
  } catch (const std::exception&) {
    return std::nullopt;  // a damaged cache is made again
  }
}

// Written whole under another name and renamed, so a reader never sees half a cache.
void WriteCache(const std::filesystem::path& cache, const std::string& key,
                const DoubleDummySet& set) {
  nlohmann::ordered_json document = {{"content", key}, {"boards", nlohmann::ordered_json::array()}};
  for (const auto& [board, analysis] : set) {
    nlohmann::ordered_json entry = {{"board", board}};
    entry.update(AnalysisJson(analysis));
    document["boards"].push_back(entry);
  }
  std::filesystem::path partial = cache;
  partial += ".new";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << document.dump(1) << '\n';
    if (!out) return;  // a cache that cannot be kept is made again next time
  }
  std::error_code ignored;
  // A failed rename is ignored and leaves any earlier cache in place, which is checked by its tag
  // the next time.
  std::filesystem::rename(partial, cache, ignored);
}

}  // namespace

std::filesystem::path DoubleDummyCachePath(const std::filesystem::path& deal_file) {
  std::filesystem::path cache = deal_file;
  cache += ".dd.json";
  return cache;
}

std::optional<DoubleDummySet> CachedDoubleDummy(const std::filesystem::path& deal_file) {
  // A missing deal file gives nothing before ContentKey would try to read it.
  if (!FileExists(deal_file)) return std::nullopt;
  return ReadCache(DoubleDummyCachePath(deal_file), ContentKey(deal_file));
}

DoubleDummySet DoubleDummyOf(const std::filesystem::path& deal_file, const HandRecord& record) {
  const std::string key = ContentKey(deal_file);
  const std::filesystem::path cache = DoubleDummyCachePath(deal_file);
  // The key comes from the file while the analysis comes from record, so the cache matches the
  // file only when record was read from deal_file.
  if (std::optional<DoubleDummySet> kept = ReadCache(cache, key)) return *kept;
  DoubleDummySet set = AnalyseDeals(record);
  WriteCache(cache, key, set);
  return set;
}

nlohmann::ordered_json AnalysisJson(const BoardAnalysis& analysis) {
  nlohmann::ordered_json dd;
  for (std::size_t seat = 0; seat < 4; ++seat) {
    nlohmann::ordered_json strains;
    for (std::size_t strain = 0; strain < kStrainNames.size(); ++strain) {
      strains[kStrainNames[strain]] = analysis.tricks[seat][strain];
    }
    dd[kSeatNames[seat]] = strains;
  }
  return {{"dd", dd},
          {"par", {{"score", analysis.par_score}, {"contracts", analysis.par_contracts}}}};
}

}  // namespace pontaro
