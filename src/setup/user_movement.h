#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "setup/movement_editor.h"
#include "setup/movement_library_edit.h"

namespace pontaro {

inline constexpr const char* kMovementAddedText = "User Movement has been added";

// What the "New Movement" tabs hold besides the cards.
struct NewMovementText {
  std::string name;            // may start with "[reference]"
  std::string description;     // the manual text of the reference
  bool cross_section = false;  // "Team of 4 XSection Scoring": one direction is enough
};

// "Add New User Movement": stores the displayed card, checks that every team meets
// each opponent in both directions, asks, appends to the club's library and manual.
// `retrieved` is the club row selected in the list, offered for deletion once the
// new one is in. True when the movement was added.
bool AddNewUserMovement(Program& program, MovementEditor& editor, const NewMovementText& text,
                        const std::vector<CardRow>& displayed_card,
                        const std::optional<LibraryRow>& retrieved);

// "Edit Movement": after the question, the row's movement in place of the cards, and
// its set-up, name and description; none when the scorer said No. When the movement
// could not be read its message has been shown and the set-up stays as it was.
struct EditedMovement {
  bool found = true;
  MovementSetup setup;
  NewMovementText text;
};
std::optional<EditedMovement> EditLibraryMovement(Program& program, MovementEditor& editor,
                                                  const LibraryRow& row);

// "Delete  Movement": supplied rows are refused; a club row goes, with its manual
// section, after the question ("Movement Not Found" when the file no longer holds it
// there). True when the scorer confirmed: the list is to be built again.
bool DeleteLibraryMovement(Program& program, const LibraryRow& row);

}  // namespace pontaro
