/*
 * Builds the contract, result and lead code tables once each, on first use, and maps text back to
 * codes. Each Encode function strips blanks, looks the text up in a reverse dictionary of its
 * table, and gives code 0 when the text is not found. Code 0 is each table's first, blank entry,
 * and every table stays below 256 entries, so a code fits in a byte.
 */
#include "scoring/contract_codes.h"

#include <array>
#include <unordered_map>

namespace pontaro {
namespace {

constexpr std::array<const char*, 5> kStrains = {"C", "D", "H", "S", "NT"};
constexpr std::array<const char*, 4> kSuits = {"C", "D", "H", "S"};
constexpr std::array<const char*, 13> kRanks = {"2", "3",  "4", "5", "6", "7", "8",
                                                "9", "10", "J", "Q", "K", "A"};

using Dictionary = std::unordered_map<std::string, std::uint8_t>;

// The index becomes the code; emplace keeps the first code if a text repeats.
Dictionary Reverse(const std::vector<std::string>& table) {
  Dictionary dictionary;
  for (std::size_t code = 0; code < table.size(); ++code) {
    dictionary.emplace(table[code], static_cast<std::uint8_t>(code));
  }
  return dictionary;
}

std::string WithoutBlanks(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c != ' ') result.push_back(c);
  }
  return result;
}

std::uint8_t Lookup(const Dictionary& dictionary, const std::string& key) {
  const auto found = dictionary.find(key);
  return found == dictionary.end() ? 0 : found->second;
}

}  // namespace

const std::vector<std::string>& ContractCodes() {
  static const std::vector<std::string> table = [] {
    // The order fixes each code: 0 is blank, 1 is PASS, then undoubled, doubled and redoubled
    // contracts follow in 35 each; for example, "4S" is 2 + 3 × 5 + 3 = 20 and "1Cx" is 37.
    std::vector<std::string> codes = {" ", "PASS"};
    for (const char* doubling : {"", "x", "xx"}) {
      for (int level = 1; level <= 7; ++level) {
        for (const char* strain : kStrains) {
          codes.push_back(std::to_string(level) + strain + doubling);
        }
      }
    }
    return codes;
  }();
  return table;
}

const std::vector<std::string>& ResultCodes() {
  static const std::vector<std::string> table = [] {
    std::vector<std::string> codes = {""};
    // Codes 1..13 are 1..13 down, 14 is "=", and 15..20 are +1..+6.
    for (int down = 1; down <= 13; ++down) codes.push_back("-" + std::to_string(down));
    codes.push_back("=");
    for (int over = 1; over <= 6; ++over) codes.push_back("+" + std::to_string(over));
    return codes;
  }();
  return table;
}

const std::vector<std::string>& LeadCodes() {
  static const std::vector<std::string> table = [] {
    // Codes 1..52 are suit then rank ("SA"), 53..104 rank then suit ("AS"), 105..108 a suit alone,
    // then the two ten spellings.
    std::vector<std::string> codes = {" "};
    for (const char* suit : kSuits) {
      for (const char* rank : kRanks) codes.push_back(std::string(suit) + rank);
    }
    for (const char* suit : kSuits) {
      for (const char* rank : kRanks) codes.push_back(std::string(rank) + suit);
    }
    for (const char* suit : kSuits) codes.push_back(suit);
    // A ten may also be typed as "T", before or after the suit.
    for (const char* suit : kSuits) codes.push_back(std::string(suit) + "T");
    for (const char* suit : kSuits) codes.push_back(std::string("T") + suit);
    return codes;
  }();
  return table;
}

std::uint8_t EncodeContract(const std::string& text) {
  static const Dictionary dictionary = Reverse(ContractCodes());
  std::string key = WithoutBlanks(text);
  // Empty or all-blank text maps to the blank entry, code 0.
  if (key.empty()) key = " ";
  // A lone N after the level becomes NT; for example, "3 N x" becomes "3Nx" and then "3NTx".
  if (key.size() >= 2 && key[1] == 'N' && (key.size() < 3 || key[2] != 'T')) key.insert(2, "T");
  return Lookup(dictionary, key);
}

std::uint8_t EncodeResult(const std::string& text) {
  static const Dictionary dictionary = Reverse(ResultCodes());
  // The result table has no blank entry, so empty text matches the "" entry at code 0.
  return Lookup(dictionary, WithoutBlanks(text));
}

std::uint8_t EncodeLead(const std::string& text) {
  static const Dictionary dictionary = Reverse(LeadCodes());
  std::string key = WithoutBlanks(text);
  if (key.empty()) key = " ";
  return Lookup(dictionary, key);
}

}  // namespace pontaro
