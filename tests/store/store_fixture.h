#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "store/event_store.h"
#include "support/test_support.h"

namespace pontaro::testing {

// A store over the default files of a temporary folder.
struct StoreFolder {
  TempFolder folder;
  StorePaths paths{folder.path() / "TSEvents.dat", folder.path() / "TSBoards.dat",
                   folder.path() / "TSContracts.dat"};

  std::string Events() const { return ReadFileBytes(paths.events); }
  std::string Boards() const { return ReadFileBytes(paths.boards); }
  std::string Contracts() const { return ReadFileBytes(paths.contracts); }
};

// A single event in slot n as the event list creates it, dated date.
inline EventRecord SingleEvent(int n, const std::string& date = "01/01/2016") {
  EventRecord event;
  event.SlotNumber = static_cast<int16_t>(n);
  event.Components(1) = static_cast<uint8_t>(n);
  event.ComponentCount = 1;
  event.EventKind = kKindNoMovement;
  event.EventDate = date;
  event.EventName = "Event " + std::to_string(n);
  return event;
}

// A control event of kind in slot n over components.
inline EventRecord ControlEvent(int n, uint8_t kind, std::initializer_list<int> components,
                                const std::string& date = "01/01/2016") {
  EventRecord event = SingleEvent(n, date);
  event.EventKind = kind;
  event.Components(1) = 0;
  int i = 0;
  for (const int component : components) event.Components(++i) = static_cast<uint8_t>(component);
  event.ComponentCount = static_cast<uint8_t>(i);
  return event;
}

// Saves event n with results that name it: Score of board 1 line 1 is n * 100 and
// ContractCode of that line is n.
inline void SaveEvent(EventStore& store, int n, const EventRecord& event) {
  store.Events(n) = event;
  store.Boards(n).Result(1, 1).Score = static_cast<int16_t>(n * 100);
  store.Contracts(n).Contract(1, 1).ContractCode = static_cast<uint8_t>(n);
  store.BackupEvent(n);
}

// Overwrites bytes of a file in place.
inline void Patch(const std::filesystem::path& file, std::size_t offset, const std::string& bytes) {
  std::string all = ReadFileBytes(file);
  all.replace(offset, bytes.size(), bytes);
  WriteFileBytes(file, all);
}

inline void Truncate(const std::filesystem::path& file, std::size_t size) {
  std::filesystem::resize_file(file, size);
}

}  // namespace pontaro::testing
