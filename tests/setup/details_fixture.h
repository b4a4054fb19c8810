#pragma once

#include <gtest/gtest.h>

#include "app/event_codes.h"
#include "setup/details_form.h"
#include "support/test_support.h"

namespace pontaro {

// An event store in a temporary folder with the code tables loaded and event 1 a single
// event of 8 teams; shared by the tests of the Details screen's core.
class Details : public ::testing::Test {
 protected:
  Details() {
    program().store.SetPaths(
        {folder() / "TSEvents.dat", folder() / "TSBoards.dat", folder() / "TSContracts.dat"});
    program().paths.shared_data_folder = folder() / "KVR";
    std::filesystem::create_directories(program().paths.shared_data_folder);
    InitialiseEventCodes(program().codes, program().paths.shared_data_folder);
    Single(1, 8);
  }

  Program& program() { return t_.program; }
  const std::filesystem::path& folder() { return t_.folder.path(); }
  EventRecord& Event(int n) { return program().store.Events(n); }

  void Single(int n, int teams, int session = 1) {
    EventRecord& event = Event(n);
    event.SlotNumber = static_cast<int16_t>(n);
    event.EventKind = 5;
    event.Teams = static_cast<int16_t>(teams);
    event.Sessions = 1;
    event.Session = static_cast<int16_t>(session);
  }

  // A control event over the components given, made current.
  void Control(int n, uint8_t kind, int sessions, std::vector<int> components) {
    EventRecord& event = Event(n);
    event.SlotNumber = static_cast<int16_t>(n);
    event.EventKind = kind;
    event.Sessions = static_cast<uint8_t>(sessions);
    event.Session = 1;
    event.ComponentCount = static_cast<uint8_t>(components.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
      event.Components(static_cast<int>(i + 1)) = static_cast<uint8_t>(components[i]);
    }
    program().store.SetCurrentEvent(n);
  }

  DetailsForm Valid(int n) {
    DetailsForm form = LoadDetails(program(), n);
    form.club_name = "Hilltop BC";
    form.event_name = "Winter Teams";
    form.day = 5;
    form.month = 3;
    form.year = 2016;
    form.session = 1;
    form.convert_vps = false;
    return form;
  }

  testing::TestProgram t_;
};

}  // namespace pontaro
