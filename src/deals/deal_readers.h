#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "deals/deal_table.h"

namespace pontaro {

// The four hand-record readers. Each fills the record from the file at path and sets
// its range; a fault that leaves the file unreadable throws ProgramError naming the
// file and board, with the boards read before it kept. Boards that are skipped and
// reading goes on add a line to `skipped`.

// Portable Bridge Notation: "[Board" and "[Deal" tags of each game.
void SetDealPBN(const std::filesystem::path& path, HandRecord& record,
                std::vector<std::string>& skipped);
// "Board NN=" lines of 26 letters, two cards a letter; only "From board" .. "To board".
void SetDealDLM(const std::filesystem::path& path, HandRecord& record,
                std::vector<std::string>& skipped);
// Records of 156 (or 146) characters holding the sorted hands at 80 to 146.
void SetDealDUP(const std::filesystem::path& path, HandRecord& record,
                std::vector<std::string>& skipped);
// 78 digits a board: North, East and South as card numbers; West holds the rest.
void SetDealBRI(const std::filesystem::path& path, HandRecord& record,
                std::vector<std::string>& skipped);

}  // namespace pontaro
