/*
 * Writes a hand set as a pugixml tree under the caller's node: a fixed header, three legend lines
 * taken from the event, then one BOARD element for each number from first to last, each holding
 * four HAND elements.
 */
#include "deals/deal_xml.h"

#include <array>
#include <string>

#include "base/text.h"

namespace pontaro {

namespace {

// An element with its text; an empty value writes no element.
void Element(pugi::xml_node parent, const char* name, const std::string& value) {
  // Because empty values are dropped, a holding that was never supplied writes no suit element at
  // all, while a void stored as "-" is written.
  if (!value.empty()) parent.append_child(name).text().set(value.c_str());
}

// Indexed by the seat and suit numbers of deal_table.h, so the order must match kNorth to kWest
// and kSpades to kClubs.
constexpr std::array<const char*, 4> kDirections = {"North", "East", "South", "West"};
constexpr std::array<const char*, 4> kSuitElements = {"SPADES", "HEARTS", "DIAMONDS", "CLUBS"};

}  // namespace

void PrintDealXML(pugi::xml_node parent, const HandRecord& record, int first, int last,
                  const EventRecord& event) {
  pugi::xml_node set = parent.append_child("HANDSET");
  set.append_attribute("HANDSET_ID") = "Red";
  Element(set, "HEADLINE", "BLANK");
  Element(set, "STATUS", "SHOW");
  Element(set, "DUPLICATES", "1");
  Element(set, "START_BOARD_NUMBER", std::to_string(first));
  Element(set, "END_BOARD_NUMBER", std::to_string(last));
  Element(set, "NEXT_BOARD", "0");
  Element(set, "PRINTOUTS", "1");
  Element(set, "CRYPTO_KEY", "0");
  Element(set, "CHECKSUM", "6");
  pugi::xml_node legend = set.append_child("LEGEND");
  Element(legend, "LINE", Trim(event.EventName));
  Element(legend, "LINE", event.EventDate);
  Element(legend, "LINE", "Hand Set ALPHA");
  for (int board = first; board <= last; ++board) {
    pugi::xml_node board_node = set.append_child("BOARD");
    Element(board_node, "BOARD_NUMBER", std::to_string(board));
    // The range is the caller's and may reach past the table, so a number outside 1 to kDealBoards
    // counts as absent rather than being indexed.
    const bool present =
        board >= 1 && board <= kDealBoards && record.present[static_cast<std::size_t>(board)];
    for (int seat = kNorth; seat <= kWest; ++seat) {
      pugi::xml_node hand = board_node.append_child("HAND");
      Element(hand, "DIRECTION", kDirections[static_cast<std::size_t>(seat)]);
      // An absent board keeps all four HAND elements with their DIRECTION, so the board still has
      // its full shape.
      if (!present) continue;
      for (int suit = kSpades; suit <= kClubs; ++suit) {
        Element(hand, kSuitElements[static_cast<std::size_t>(suit)],
                record.deals[static_cast<std::size_t>(board)]
                            [static_cast<std::size_t>(HoldingIndex(seat, suit))]);
      }
    }
    Element(board_node, "DUPLICATES", "0");
  }
}

}  // namespace pontaro
