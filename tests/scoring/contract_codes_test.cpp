/*
 * Checks the three code tables for contracts, results and leads: their sizes, that each text
 * encodes back to its own index, and that ContractCodes returns one shared object. It also pins
 * how loose spellings, case and spaces encode.
 */
#include <gtest/gtest.h>

#include "scoring/contract_codes.h"

namespace pontaro {
namespace {

TEST(ContractCodes, TablesHoldEveryTextAtItsCode) {
  const auto& contracts = ContractCodes();
  ASSERT_EQ(contracts.size(), 107u);
  const auto& results = ResultCodes();
  ASSERT_EQ(results.size(), 21u);
  const auto& leads = LeadCodes();
  ASSERT_EQ(leads.size(), 117u);

  // Every text encodes back to its own code, so no two codes share a text.
  for (std::size_t code = 1; code < contracts.size(); ++code) {
    EXPECT_EQ(EncodeContract(contracts[code]), code) << contracts[code];
  }
  for (std::size_t code = 0; code < results.size(); ++code) {
    EXPECT_EQ(EncodeResult(results[code]), code) << results[code];
  }
  for (std::size_t code = 0; code < leads.size(); ++code) {
    EXPECT_EQ(EncodeLead(leads[code]), code) << leads[code];
  }
  EXPECT_EQ(&ContractCodes(), &contracts);  // built once
}

TEST(ContractCodes, EncodeContract) {
  const struct {
    const char* text;
    int code;
  } cases[] = {
      {"", 0},       {" ", 0},       {"PASS", 1},  {"Pass", 0},  {"1C", 2},      {"1NT", 6},
      {"3NT", 16},   {"3N", 16},     {"3 N", 16},  {"7NT", 36},  {"1Cx", 37},    {"4 S x", 55},
      {"3Nx", 51},   {"3 NT x", 51}, {"7NTx", 71}, {"1Cxx", 72}, {"6 H xx", 99}, {"7NTxx", 106},
      {"7Nxx", 106}, {"4s", 0},      {"4SX", 0},   {"8C", 0},    {"N", 0},       {"3NTT", 0},
  };
  // PASS is code 1. Then come 35 undoubled contracts from 2, doubled ones from 37, and redoubled
  // ones from 72, each at base + 5 × (level - 1) + strain. For example, 4Sx is 37 + 15 + 3 = 55.
  for (const auto& c : cases) EXPECT_EQ(EncodeContract(c.text), c.code) << '"' << c.text << '"';
}

TEST(ContractCodes, EncodeResultAndLead) {
  const struct {
    const char* text;
    int code;
  } results[] = {{"", 0},    {"-1", 1}, {"- 13", 13}, {"=", 14}, {"+1", 15},
                 {"+6", 20}, {"+7", 0}, {"-14", 0},   {"1", 0},  {"+0", 0}};
  // Codes 1 to 13 are down 1 to 13, 14 is "=", and 15 to 20 are +1 to +6. Anything else is 0.
  for (const auto& c : results) EXPECT_EQ(EncodeResult(c.text), c.code) << '"' << c.text << '"';

  const struct {
    const char* text;
    int code;
  } leads[] = {{"", 0},     {"C2", 1},   {"C10", 9},  {"C 10", 9}, {"H10", 35}, {"SA", 52},
               {"2C", 53},  {"10C", 61}, {"AS", 104}, {"C", 105},  {"S", 108},  {"CT", 109},
               {"HT", 111}, {"TC", 113}, {"TS", 116}, {"sa", 0},   {"C1", 0},   {"XX", 0}};
  // Leads run suit-then-rank 1 to 52, rank-then-suit 53 to 104, a suit alone 105 to 108, then the
  // "T" forms. For example, H10 is 26 + 9 = 35.
  for (const auto& c : leads) EXPECT_EQ(EncodeLead(c.text), c.code) << '"' << c.text << '"';
}

}  // namespace
}  // namespace pontaro
