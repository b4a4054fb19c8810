#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "deals/double_dummy.h"

namespace pontaro {

// Where the analysis of a hand-record file is kept: beside it, "<name>.dd.json".
std::filesystem::path DoubleDummyCachePath(const std::filesystem::path& deal_file);

// The kept analysis, when it was made from the file's present content; a cache that
// is missing, unreadable or from other content gives nothing.
std::optional<DoubleDummySet> CachedDoubleDummy(const std::filesystem::path& deal_file);

// The kept analysis, or the record's analysis made now and kept for the next time.
DoubleDummySet DoubleDummyOf(const std::filesystem::path& deal_file, const HandRecord& record);

// One board's {"dd": {"N": {"NT": t, ...}, ...}, "par": {"score": s, "contracts": [...]}}.
nlohmann::ordered_json AnalysisJson(const BoardAnalysis& analysis);

}  // namespace pontaro
