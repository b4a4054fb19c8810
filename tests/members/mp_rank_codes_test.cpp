// Master-point ranks: titles, national codes and the names of codes.
#include <gtest/gtest.h>

#include "app/mp_ranks.h"
#include "members/mp_rank_codes.h"

namespace pontaro {
namespace {

// Builds the code tables that MasterPointLevel and MPLevel look titles up in; MPCode and MPLIndex
// are called without them.
CodeTables Ranks() {
  CodeTables codes;
  InitialiseMPRanks(codes);
  return codes;
}

// Picks positions whose title differs from a plain rank list, including positions past a table's
// end: these give Unranked for some organisations and an empty title for others, as TAV 49, CBF 20
// and CBAI 11 show.
TEST(MasterPointLevel, TitlesThatDifferFromTheRankLists) {
  const CodeTables codes = Ranks();
  const struct {
    const char* nbo;
    int position;
    const char* title;
  } cases[] = {
      {"TAV", 0, "Unranked"},
      {"TAV", 17, "4* Tournament Master"},
      {"TAV", 18, "5*+ Tournament Master"},
      {"WBU", 24, "5*+ Premier Master"},
      {"TAV", 25, "Premier Tournament Master"},
      {"TAV", 28, "3* Premier Tournament Master"},
      {"TAV", 30, "5*+ Premier Tournament Master"},
      {"TAV", 42, "5*+ Premier Regional Master"},
      {"TAV", 48, "Premier Grand Master"},
      {"TAV", 49, "Unranked"},
      {"CBAI", 3, "Intermediate 'B1'"},
      {"CBAI", 7, "Regional Life Master"},
      {"CBAI", 11, ""},
      {"CBF", 1, "Club"},
      {"CBF", 9, "Tornament Master"},
      {"CBF", 20, "Unranked"},
      {"FVB", 5, "Maestro"},
      {"FVB", 6, ""},
      {"FSB", 1, ""},
      {"SAF", 10, "GrandMaster"},
      {"SBU", 30, "Unranked"},
      {"ABF", 0, "Graduate"},
      {"ACBL", 14, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MasterPointLevel(codes, c.nbo, c.position), c.title) << c.nbo << " " << c.position;
  }
}

// Every TAV position from 0 to 48 must map to a code that maps back to the same position; 49 is
// past the list and codes as 0.
TEST(MPCode, RoundTripsEveryTavPosition) {
  for (int position = 0; position <= 48; ++position) {
    EXPECT_EQ(MPLIndex("TAV", MPCode("TAV", position)), position) << position;
  }
  EXPECT_EQ(MPCode("TAV", 12), "11995");
  EXPECT_EQ(MPCode("WBU", 35), "7996");
  EXPECT_EQ(MPCode("TAV", 49), "0");
  // For ACBL the code is the position written as a number, and an out-of-range position gives an
  // empty code.
  EXPECT_EQ(MPCode("ACBL", 7), "7");
  EXPECT_EQ(MPCode("ACBL", 500), "");
}

// Codes inside a star range get a star count in the title, as 11997 gives 3 * Master, while 12345
// lies in no known range and gives an empty title.
TEST(MPLevel, NamesCodesAndStarRanges) {
  const CodeTables codes = Ranks();
  const struct {
    const char* code;
    const char* title;
  } cases[] = {
      {"18000", "Unranked"},
      {"13000", "Advanced Master"},
      {"11997", "3 * Master"},
      {"9950", "50 * Tournament Master"},
      {"9396", "4 * Premier Master"},
      {"9150", "50 * Premier Tournament Master"},
      {"9300", "Premier Tournament Master"},
      {"7000", "Premier Regional"},
      {"7990", "10 * Regional Master"},
      {"5999", "1 * Premier Regional Master"},
      {"500", "Premier Grand Master"},
      {"12345", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MPLevel(codes, "TAV", c.code), c.title) << c.code;
  // The tables hold no ACBL titles, so the level is empty.
  EXPECT_EQ(MPLevel(codes, "ACBL", "7"), "");
}

}  // namespace
}  // namespace pontaro
