#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "store/event_store.h"

namespace pontaro {

// Where one pair of a team sat in one round of one session.
struct RoundSeat {
  std::string section_name;
  std::string direction;  // "NS" or "EW"
  int table = 0;          // 0 = did not play that round
  int opponent = 0;       // event team of the pair opposite
  int first_board = 0;
  int last_board = 0;
};

// The round tables of the current event: per event team (its session-1 position),
// session and round, where its North-South and East-West pairs sat. Lookups outside
// what the movement gives read as an empty seat (table 0).
class RoundTables {
 public:
  const RoundSeat& NS(int team, int s, int r) const { return Find(ns_, team, s, r); }
  const RoundSeat& EW(int team, int s, int r) const { return Find(ew_, team, s, r); }
  // The team's opponent in round r of session s: the one its North-South pair met,
  // else the one its East-West pair met; 0 when it did not play.
  int Opponent(int team, int s, int r) const;
  int RoundsInSession(int s) const;
  int TotalRounds() const { return total_rounds_; }

 private:
  friend RoundTables SetArrayPair(EventStore& store, int event);
  using Key = std::tuple<int, int, int>;
  static const RoundSeat& Find(const std::map<Key, RoundSeat>& table, int team, int s, int r);

  std::map<Key, RoundSeat> ns_;
  std::map<Key, RoundSeat> ew_;
  std::vector<int> rounds_in_session_;  // [s]
  int total_rounds_ = 0;
};

// Builds the round tables of an event from the movements of its sections.
RoundTables SetArrayPair(EventStore& store, int event);

}  // namespace pontaro
