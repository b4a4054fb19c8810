#pragma once

#include <filesystem>
#include <string>

#include "deals/deal_table.h"
#include "deals/double_dummy.h"
#include "output/report_writer.h"
#include "platform/user_dialogs.h"

namespace pontaro {

// Text diagrams of the boards present from first to last, boards_per_row abreast; a
// missing board leaves no gap. Wide diagrams leave room for contract columns. A board
// the analysis covers has its tricks table and par under its diagram.
void PrintDealTXT(ReportWriter& writer, const HandRecord& record, int first, int last,
                  int boards_per_row, bool wide, const DoubleDummySet* analysis = nullptr);

// The HTML diagram of one board: a table of North, West and East, South. It ends with
// "</TH></TR>", closing the heading row the caller opened for it. With an analysis, its
// par stands in the top left corner and its tricks table in the bottom right.
void PrintDealHTM(ReportWriter& writer, const HandRecord& record, int board,
                  const BoardAnalysis* analysis = nullptr);

// Reads the Deals folder's file `name` (see SetDeal) and writes its diagrams in the
// writer's mode: in HTML the first board of the range only, otherwise text diagrams.
// The boards read before a fault are printed too; returns false after a fault.
bool PrintDeal(ReportWriter& writer, const std::filesystem::path& program_folder,
               const std::string& name, int low, int high, int boards_per_row, bool wide,
               UserDialogs& dialogs, const DoubleDummySet* analysis = nullptr);

}  // namespace pontaro
